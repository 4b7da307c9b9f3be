#pragma once

#include "store/records/indexed_array.h"

namespace zephra::game {

// Per (pitcher's hand 1..2, batter's hand 1..2).
using SplitFactors = store::Array2<double, 1, 2, 1, 2>;

// A table of factors that change nothing.
template <class Table>
Table NeutralFactors() {
  Table table;
  for (double& f : table) f = 1;
  return table;
}

// League-wide values a game reads while it runs: the correction factors
// measured at game start (1 when not measured) and the league's size,
// games played and scoring.
struct LeagueBalance {
  // The league whose players the factors of this game were measured on
  // (1 or 2), 0 when they were not measured.
  int ScanLeague = 0;
  double SacHitFactor = 1;
  double SacFlyFactor = 1;
  double DoublePlayFactor = 1;
  store::Array1<double, 7, 9> OutfieldChanceFactors = NeutralFactors<store::Array1<double, 7, 9>>();
  store::Array1<double, 1, 9> FielderFactors = NeutralFactors<store::Array1<double, 1, 9>>();
  // The fielder factors have been sharpened for the era of the game.
  bool FielderFactorsSharpened = false;
  store::Array1<double, 1, 9> DoublePlayTurnFactors = NeutralFactors<store::Array1<double, 1, 9>>();
  double StealSuccessFactor = 1;
  double StealAttemptFactor = 1;
  SplitFactors HitRateFactors = NeutralFactors<SplitFactors>();
  SplitFactors WalkRateFactors = NeutralFactors<SplitFactors>();
  SplitFactors StrikeoutRateFactors = NeutralFactors<SplitFactors>();
  SplitFactors DoubleShareFactors = NeutralFactors<SplitFactors>();
  SplitFactors TripleShareFactors = NeutralFactors<SplitFactors>();
  SplitFactors HomeRunShareFactors = NeutralFactors<SplitFactors>();
  SplitFactors HitByPitchRateFactors = NeutralFactors<SplitFactors>();

  int LeagueTeamCount = 0;       // teams in the league
  double LeagueGamesPlayed = 0;  // half the league's wins plus losses
  double LeagueFlyOutShare = 0;  // fly outs among outs in the air and on the ground
  int LeagueScoringLevel = 0;    // 1..5 when set
};

}  // namespace zephra::game

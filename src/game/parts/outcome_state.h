#pragma once

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The seven chances of the current batter against the current pitcher, per
// 1000 plate appearances. Per event while they are built; cumulative
// thresholds once the plate appearance is about to be drawn.
struct ChanceTable {
  double HitChance = 0;  // all hits
  double DoubleChance = 0;
  double TripleChance = 0;
  double HomeRunChance = 0;
  double WalkChance = 0;
  double HitByPitchChance = 0;
  double StrikeoutChance = 0;
  bool operator==(const ChanceTable&) const = default;
};

// The counting line a chance is built from: a player's real line against
// the opponent's hand, or both hands together. At-bats are at least 1.
struct MatchupLine {
  double AtBats = 1;
  double Hits = 0;
  double HomeRuns = 0;
  double Doubles = 0;
  double Triples = 0;
  double Walks = 0;
  double HitByPitch = 0;
  double Strikeouts = 0;
  double SacrificeFlies = 0;
  double SacrificeHits = 0;
  double IntentionalWalks = 0;
  bool operator==(const MatchupLine&) const = default;
};

// What the count model decided about the pitch about to be thrown.
struct PitchApproach {
  double StrikeChance = 0;
  double InPlayChance = 0;
  int BallInPlayNow = 0;
  double BaseStrikeChance = 0;
  double BatterKWRatio = 0;
  double PitcherKWRatio = 0;
  double BatterEraKWRatio = 0;
  double PitcherEraKWRatio = 0;
  double BatterEraPitchesPerPA = 0;
  double PitcherEraPitchesPerPA = 0;
  double GameEraPitchesPerPA = 0;
  double MatchupPitchesPerPA = 0;
  int HitAndRunMissChance = 0;
  bool operator==(const PitchApproach&) const = default;
};

// The outcome model's state of the current matchup, rebuilt at every decision.
struct OutcomeState {
  ChanceTable Chances;
  // The table a chance analysis computed; the game's table stays as it was.
  ChanceTable AnalysisChances;
  // From the analysed table in a game: the chance in per cent that each
  // runner, lead runner first, and then the batter scores (slots 1..4), and
  // their sum, at most 100.
  store::Array1<double, 1, 4> RunValues{};
  double RunProductionPercent = 0;

  int BatterHand = 1;  // 1 left, 2 right
  int PitcherHand = 1;
  FixedLine<2> PlatoonCode;  // the batter's effective letter and the pitcher's ("LR")
  // The seasons and leagues of the era norms.
  int BatterEraSeason = 0;
  int BatterEraLeague = 1;
  int EraSeason = 0;  // the pitcher's
  int EraLeague = 1;
  int GameEraSeason = 0;
  int GameEraLeague = 1;
  int BatterParkNumber = 1;
  int PitcherParkNumber = 1;

  MatchupLine BatterMatchupLine;
  MatchupLine PitcherMatchupLine;
  // The batter's real plate appearances over both hands.
  double BatterSplitPlateAppearances = 0;
  double BatterRatePA = 1;
  double PitcherRatePA = 1;
  double BatterEraDenominator = 0;
  double PitcherEraDenominator = 0;

  LineupKind Lineup = LineupKind::Pro;
  int LopsidedScore = 0;
  int TiedGameEdgeSide = 0;  // the side favoured in a tied game late: 1, 2, or 0 none
  int BatterUsagePenalized = 0;
  int PitcherUsagePenalized = 0;
  int PlayoffUsage = 0;
  // The batter's real on-base and slugging: 1 against left-handers, 2 against right-handers, 3 both.
  store::Array1<FixedLine<5>, 1, 3> OnBaseTexts{};
  store::Array1<FixedLine<5>, 1, 3> SluggingTexts{};

  PitchApproach Pitch;

  // The width of the balls in play and of the singles the chances leave;
  // a single's grade reads the singles' width.
  double InPlayWidth = 0;
  double SinglesWidth = 0;
  bool operator==(const OutcomeState&) const = default;
};

}  // namespace zephra::game

#pragma once

#include <array>

namespace zephra::store {

// What the game injury values read of one player, his team and the rules.
struct InjuryInputs {
  int Durability = 0;
  int AltDurability = 0;
  int UniversalDurability = 0;  // 0 real ratings, 1..10 everyone rated so
  bool AlternateReality = false;
  int MaximumInjury = 0;        // 0 = no limit
  int RulesSeasonGames = 0;
  double EraSeasonGames = 0;    // games of his era's season
  double SeasonShare = 0;       // share of the league's season his team has played, at most 1
  int TeamGamesPlayed = 0;      // wins + losses
  std::array<int, 10> FieldingGames{};  // real games by position 1..9
  int RealBattingGames = 0;
  int RealPitchingGames = 0;
  int RealStarts = 0;
  int SeasonPlateAppearances = 0;  // real at-bats, walks and hit-by-pitch
  int ReplayBattingGames = 0;
  int ReplayPitchingGames = 0;
};

struct InjuryValues {
  int PlayerDurability = 0;
  bool InjuryEligible = false;
  double InjuryLengthDays = 0;
  double GamesMissedSoFar = 0;
  double ExpectedGamesMissed = 0;
  double GamesLeftToMiss = 0;
};

// Draws whether the player may be hurt in today's game and how long an
// injury would keep him out, so that over a season he misses about as many
// games as in his real one.
InjuryValues PrepareInjury(const InjuryInputs& in);

// The share of the league's season a team has played, at most 1.
double SeasonShareOf(int teamGamesPlayed, int rulesSeasonGames);

}  // namespace zephra::store

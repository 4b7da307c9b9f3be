#pragma once

// One pitcher's weights for the roles of the default pitching depth chart,
// before they are evened out across the staff.
namespace zephra::manager {

// What the weights are worked out from: his real-season pitching line.
struct PitcherFacts {
  int Games = 0;
  int Starts = 0;  // never more than Games
  int Saves = 0;
  int EarnedRuns = 0;
  int Outs = 0;
  double EarnedRunAverage = 0;  // as his pitching line shows it; 0 without outs
  int SeasonGames = 0;          // games of his real season
  char Throws = 'R';
};

// Whole numbers 0..255.
struct PitcherRoleWeights {
  int CloserVsLeft = 0;  // against left-handed batters
  int CloserVsRight = 0;
  int SetupVsLeft = 0;
  int SetupVsRight = 0;
  int Starter = 0;
  int LongRelief = 0;
  int MopUp = 0;
};

// `handShare` is the share of his work against left-handed batters (0.4 for
// a left-hander, 0.3 for a right-hander); `playerQuality` picks the "Player
// Quality" formulas over "Real Life Usage"; `teamSeason` is the season year
// of his team.
PitcherRoleWeights WeighPitcherRoles(const PitcherFacts& p, double handShare, bool playerQuality, int teamSeason);

}  // namespace zephra::manager

#pragma once

// The relief score of one bullpen man of the fielding side, for the choice
// of a reliever: his role fit, the common rules and the final adjustments.
// Reads `Relief()` as the last `AssessReliefSituation` left it. Draws, and
// allocates nothing.
namespace zephra::manager {

struct ReliefScoring {
  int side = 0;
  int team = 0;
  bool secondPass = false;
  bool manyRelievers = false;  // more than one reliever is available
  int inningClass = 0;
  int scoreClass = 0;
};

double ScoreReliever(const ReliefScoring& scoring, int slot);

// Whether the team's daily lineups name the man in `slot` of `side` the
// pitcher of a game today or of the next few days.
bool ScheduledStarter(int side, int team, int slot);

}  // namespace zephra::manager

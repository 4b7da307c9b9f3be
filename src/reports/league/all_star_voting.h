#pragma once

#include <vector>

#include "store/records/indexed_array.h"

// The all-star voting over the replay season: the ten best candidates at
// each position and the voting report.
namespace zephra::reports {

// The season's pitching award, as the voting report and the opening screen name it.
inline constexpr char kPitchingAwardName[] = "Quillon Award";

struct AllStarVotingState {
  // Per league 1..2: the league takes part.
  store::Array1<bool, 1, 2> AllStarLeagues{true, true};
  // 10 prints the designated hitters too (a league using the DH).
  int AllStarPositionCount = 9;
  // Fills the ballots and writes no report.
  bool AllStarBallotOnly = false;
  // The all-star team builder is open: every chosen team takes part.
  bool BuilderVisible = false;

  // (rank 1..10, position 1..10): player numbers, 0 an empty place; and
  // each place's team.
  store::Array2<int, 1, 10, 1, 10> AllStarBallot{};
  store::Array2<int, 1, 10, 1, 10> AllStarBallotTeams{};
  // Per player number (entry 0 unused): the whole award score.
  std::vector<long long> AwardScores;
};

AllStarVotingState& AllStarVotes();

// The voting position of league player `player`: the position 1..9 with
// the most replay games (the first on a tie), 10 with none or when those
// games are fewer than a fifth of his replay games.
int AllStarPosition(int player);

// `AllStarVoting`: ranks the players of the teams marked in
// `TeamSelectFlags` into the ballots and, unless `AllStarBallotOnly`,
// replaces the report file with the voting report. Leaves `StatSet` 2. No
// team record changes: league membership comes from the team number.
void AllStarVoting();

}  // namespace zephra::reports

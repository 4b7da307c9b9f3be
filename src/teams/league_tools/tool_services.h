#pragma once

#include "store/records/indexed_array.h"

// What the league tools ask of the areas above them, and the tools' own
// program-wide flags. Start-up fills the services (shell::InstallServices);
// until then nothing is copied into an encyclopedia and every ballot is empty.
namespace zephra::teams {

// One league's all-star voting over the replay season.
struct AllStarBallot {
  // (rank 1..10, position 1..10): the voted player's number in the league's
  // "BBPLAYER"; 0 for an empty place. Position 10 is the designated hitter.
  store::Array2<int, 1, 10, 1, 10> AllStarChoices{};
  // The voting score of each place.
  store::Array2<double, 1, 10, 1, 10> AwardScores{};
};

struct LeagueToolServices {
  // entries: 2
  // Appends the open league's players to the current encyclopedia before
  // the replay statistics are zeroed.
  void (*AddLeagueToEncyclopedia)() = [] {};
  // The voting of league 1 or 2 of the loaded players and teams; its report
  // replaces "ZVQ.txt" in the league folder.
  AllStarBallot (*AllStarVoting)(int league) = [](int) { return AllStarBallot{}; };
};

LeagueToolServices& LeagueToolServiceTable();

struct LeagueToolsState {
  // True while the league reset tools window is shown: the computer manager
  // then counts every player available.
  bool ResetToolsVisible = false;
};

LeagueToolsState& LeagueTools();

}  // namespace zephra::teams

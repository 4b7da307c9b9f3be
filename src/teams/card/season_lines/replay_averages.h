#pragma once

// The replay season's league averages that the opening screen keeps, which
// the card's adjusted ratings compare a player with. The opening screen's
// tables stand above the card, so start-up installs the reader
// (shell::InstallServices); until then every average is 0 and the replay
// ratings stay empty.
namespace zephra::teams {

struct ReplayLeagueAverages {
  double Average = 0;
  double OnBase = 0;
  double Slugging = 0;
  double EarnedRunAverage = 0;
};

struct ReplayAverageServices {
  // entries: 1
  // The averages of replay league 1 or 2.
  ReplayLeagueAverages (*ReplayAverages)(int league) = [](int) { return ReplayLeagueAverages{}; };
};

ReplayAverageServices& ReplayAverageServiceTable();

}  // namespace zephra::teams

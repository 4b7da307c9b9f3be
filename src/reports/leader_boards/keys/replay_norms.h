#pragma once

// The replay season's league averages the index keys measure a player
// against. The opening screen keeps them, above this area, so start-up
// installs the reader (shell::InstallServices); until then every average is
// 0 and the replay index keys give no number.
namespace zephra::reports {

struct ReplayNorms {
  double Average = 0;
  double OnBase = 0;
  double Slugging = 0;
  double EarnedRunAverage = 0;
};

struct ReplayNormServices {
  // entries: 1
  // The averages of replay league 1 or 2.
  ReplayNorms (*LeagueNorms)(int league) = [](int) { return ReplayNorms{}; };
};

ReplayNormServices& ReplayNormServiceTable();

// Replay league 2 for a team number 41..80 or 141..180, else 1.
int ReplayLeagueIndex(int team);

}  // namespace zephra::reports

#pragma once

#include <array>
#include <string>
#include <vector>

// The standings panel under the scheduled-games screen's tiles: one small
// table per division in use, and the upcoming games when few divisions are.
namespace zephra::season {

inline constexpr int kPanelDivisions = 12;

struct PanelRow {
  std::string Name, Wins, Losses, GamesBehind;
};

struct DivisionPanel {
  int Division = 0;  // 1..12
  std::string Title;
  std::vector<PanelRow> Rows;
};

struct StandingsPanel {
  std::vector<DivisionPanel> Divisions;  // those in use, by division number
  bool Abbreviated = false;              // nine or more divisions
  bool ShowUpcoming = false;             // five or fewer divisions
  std::vector<std::array<std::string, 2>> Upcoming;
  bool SeasonComplete = false;
};

// Division of team t: 1..8 for teams 1..80, 9..12 for teams 201..240.
int PanelDivision(int team);

// The panel from the teams in memory (the caller reloads them first).
StandingsPanel BuildStandingsPanel();

// Games behind the leader as the panel shows them: "      - " for none,
// else "##.0" and a blank.
std::string GamesBehindText(int leaderWins, int leaderLosses, int wins, int losses);

}  // namespace zephra::season

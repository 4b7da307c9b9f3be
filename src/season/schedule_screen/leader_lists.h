#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/records/league/leader_tables_record.h"

// The short leader lists of the scheduled-games screen's Leaders, Batting
// and Pitching tabs: players from the league's leader table, teams from
// the team records.
namespace zephra::season {

using LeaderRow = std::array<std::string, 3>;  // name, team, value

struct LeaderList {
  int Grid = 0;  // `LeaderGrid` index
  std::string Header;
  std::vector<LeaderRow> Rows;  // empty rows where a rank has no leader
};

enum class LeaderTabKind { Leaders = 0, Batting = 1, Pitching = 2 };

// The lists of a tab. The categories the Batting and Pitching tabs draw
// come from the display generator; the ticker hides every name and value.
std::vector<LeaderList> BuildLeaderLists(LeaderTabKind tab, const store::LeadersRecord& leaders, bool ticker);

// A player list of category `category` with `ranks` rows.
LeaderList PlayerLeaderList(const store::LeadersRecord& leaders, int category, int ranks, bool pitchingTab,
                            bool ticker);

enum class TeamListKind { Scoring, Batting, Era };
LeaderList TeamLeaderList(TeamListKind kind, bool ticker);

}  // namespace zephra::season

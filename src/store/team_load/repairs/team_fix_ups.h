#pragma once

#include <string_view>
#include <vector>

#include "store/team_load/repairs/fix_up_rows.h"

// The built-in corrections of team and manager records, each applying the
// rows of its kind in `FixUps()`.
namespace zephra::store {

struct ManagerRecord;
struct TeamRecord;

// The home park of a team or player of `season` after the park renames.
int RenamedPark(int season, int park);

// A real record stored wrongly gets the row's; true when one changed.
bool FixRealRecord(TeamRecord& team, const std::vector<RealRecordRow>& rows);

// Roster slot 100 of a team numbered above 40 gets its missing player.
void FixRosterSlot(TeamRecord& team, int teamNumber);

// Whether the player in roster entry `rosterEntry` is the missing player of
// a team numbered above 40 of that season and city, who joins it.
bool JoinsByRosterSlotRow(int season, std::string_view city, int teamNumber, int rosterEntry);

// The manager's name corrected by the three kinds of manager rows, in order.
void FixManagerName(TeamRecord& team, int teamNumber);

// A player missing from the roster goes into its first empty entry.
void FixRosterAddition(TeamRecord& team, int teamNumber);

// Whether the road uniform image is one whose names are to be made again.
bool OutdatedRoadUniform(const ManagerRecord& manager);

// Whether a row asks for the team's colours to be set again.
bool TeamColorsRedone(const TeamRecord& team, int teamNumber);

}  // namespace zephra::store

/*
 * Corrects known errors in team records by comparing them with rows of built-in data, picked by
 * season together with a city, team number or park name. The functions that change a record do so
 * in place and test its present value first, so an entry that is already filled or a name that
 * does not fit is left alone. The others only answer a question about a park, roster entry,
 * uniform or colour set and leave the change to the caller.
 */
#include "store/team_load/repairs/team_fix_ups.h"

#include <algorithm>
#include <string>

#include "store/basics/numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "store/team_load/repairs/fix_up_keys.h"

namespace zephra::store {

namespace {

// Parks a rename may lead to.
constexpr int kLastRenamedPark = 700;

}  // namespace

// A park number outside the table comes back unchanged before Parks is indexed with it. When a row
// fits but no park bears its new name, the search goes on with the next row.
int RenamedPark(int season, int park) {
  if (park < 1 || park > kParkCount) return park;
  for (const ParkRenameRow& row : FixUps().ParkRenames) {
    if (season != row.Season || !SamePrefix(Parks(park).ParkName.Raw(), row.OldPrefix, 8)) continue;
    // Searching downward makes the highest number win: if parks 120 and 640 both start with the
    // new name, 640 is returned.
    for (int candidate = kLastRenamedPark; candidate >= 1; --candidate) {
      if (Parks(candidate).ParkName.Str().starts_with(row.NewPrefix)) return candidate;
    }
  }
  return park;
}

bool FixRealRecord(TeamRecord& team, const std::vector<RealRecordRow>& rows) {
  bool changed = false;
  for (const RealRecordRow& row : rows) {
    // The stored wins must still be the wrong ones. With a row that turns 80 wins into 82, a
    // record that already has 82 is not touched by it again.
    if (team.Season != row.Season || !SameText(team.City.Raw(), row.City) || team.RealWins != row.StoredWins) {
      continue;
    }
    team.RealWins = ClampToInt16(row.Wins);
    // A row without losses corrects the wins alone.
    if (row.Losses) team.RealLosses = ClampToInt16(*row.Losses);
    changed = true;
  }
  return changed;
}

void FixRosterSlot(TeamRecord& team, int teamNumber) {
  for (const RosterSlotRow& row : FixUps().RosterSlots) {
    // Entry 100 must be empty, so a player already there is never replaced, and once one row has
    // filled it later rows find it taken.
    if (team.Season == row.Season && SamePrefix(team.City.Raw(), row.CityPrefix, 11) && teamNumber > 40 &&
        team.Roster[100] == 0) {
      team.Roster[100] = ClampToInt16(row.Player);
    }
  }
}

// The season, city and team number tests are those of FixRosterSlot and have to stay in step with
// them, or a player could be put on the roster without being recognised here.
bool JoinsByRosterSlotRow(int season, std::string_view city, int teamNumber, int rosterEntry) {
  return std::ranges::any_of(FixUps().RosterSlots, [&](const RosterSlotRow& row) {
    return season == row.Season && SamePrefix(city, row.CityPrefix, 11) && teamNumber > 40 &&
           rosterEntry == row.Player;
  });
}

// Each row reads the name as earlier rows left it, so the order counts: a name set by a team row
// can be respelled by the second loop and then matched by its first five letters in the third.
void FixManagerName(TeamRecord& team, int teamNumber) {
  const FixUpRows& rows = FixUps();
  for (const ManagerOfTeamRow& row : rows.ManagersOfTeams) {
    if (team.Season == row.Season && teamNumber == row.Team && team.ManagerName.Str() == row.Name) {
      team.ManagerName = row.NewName;
    }
  }
  for (const ManagerSpellingRow& row : rows.ManagerSpellings) {
    if (team.ManagerName.Str() == row.Name) team.ManagerName = row.NewName;
  }
  for (const ManagerOfCityRow& row : rows.ManagersOfCities) {
    if (team.Season == row.Season && SamePrefix(team.City.Raw(), row.CityPrefix, 8) &&
        team.ManagerName.Str().substr(0, 5) == row.NamePrefix) {
      team.ManagerName = row.NewName;
    }
  }
}

void FixRosterAddition(TeamRecord& team, int teamNumber) {
  for (const RosterAdditionRow& row : FixUps().RosterAdditions) {
    if (team.Season != row.Season || teamNumber != row.Team || !SameText(team.City.Raw(), row.City)) continue;
    // Entry 0 is passed over, as roster slots count from 1.
    const auto first = team.Roster.begin() + 1;
    // A player already listed is not added twice, which lets the same row run on every load.
    if (std::find(first, team.Roster.end(), row.Player) != team.Roster.end()) continue;
    const auto empty = std::find(first, team.Roster.end(), 0);
    // A full roster stays as it is. With entries 12, 40, 0, 7 the player goes into the third.
    if (empty != team.Roster.end()) *empty = ClampToInt16(row.Player);
  }
}

bool OutdatedRoadUniform(const ManagerRecord& manager) {
  // The stored name is put in capitals and then compared exactly, so the rows must hold capitals
  // too.
  const std::string road = UpperText(manager.UniformFiles[1].Str());
  return std::ranges::find(FixUps().OutdatedRoadUniforms, road) != FixUps().OutdatedRoadUniforms.end();
}

bool TeamColorsRedone(const TeamRecord& team, int teamNumber) {
  // Teams numbered from 41 and seasons from 1987 are ruled out before a row is read, whatever
  // their abbreviation.
  if (teamNumber >= 41 || team.Season >= 1987) return false;
  return std::ranges::any_of(FixUps().TeamColors,
                             [&](const TeamColorRow& row) { return SameText(team.Abbreviation.Raw(), row.Abbreviation); });
}

}  // namespace zephra::store

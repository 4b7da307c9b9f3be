/*
 * Repairs the side being loaded by walking correction rows and applying those whose season and
 * city fit the team at the cursor. Both entry points take team and side from Cursor() and search
 * the side's player slots from 1 to kRosterSlots, with slot 0 meaning that none was found.
 * AddMissingPlayers fills a slot, its roster entry and the cursor before it hands over to
 * playerMade, while FixDailyLineups only writes slot numbers and marks into the lineup entries.
 */
#include "store/team_load/repairs/side_fix_ups.h"

#include <string>

#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "store/team_load/repairs/fix_up_keys.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::store {

namespace {

// One game batted or pitched is enough to keep a player; a slot with neither may be overwritten by
// AddMissingPlayers.
bool HasRealGames(const PlayerRecord& player) { return player.BattingExtra[1].G > 0 || player.Pitching[1].G > 0; }

bool Matches(const PlayerRecord& player, const DailyLineupRow& row) {
  switch (row.Key) {
    case LineupPlayerKey::ShortName:
      return SameText(player.ShortName.Raw(), row.Name);
    case LineupPlayerKey::LastName:
      return SameText(player.LastName.Raw(), row.Name);
    case LineupPlayerKey::LastAndFirstName:
      return SameText(player.LastName.Raw(), row.Name) && SameText(player.FirstName.Raw(), row.FirstName);
  }
  // A key outside the three cases matches nobody.
  return false;
}

// The player of a row becomes the slot's; the rest of the reused record
// stays. His team is stored in both its forms, so that the next read keeps
// him on the team whatever record the slot held.
void MakeNewPlayer(PlayerRecord& player, const NewPlayerRow& row, const TeamRecord& team, int number) {
  // The caller puts the same number into the roster entry, so the entry and the player's own id
  // agree.
  player.PlayerId = ClampToInt16(number);
  player.DisplayWithPitchers = 1;
  player.FirstName = row.FirstName;
  player.LastName = row.LastName;
  player.ShortName = row.LastName;
  player.Bats = "R";
  player.Throws = "R";
  player.Age = ClampToByte(row.Age);
  player.Team = ClampToInt16(Cursor().CurrentTeam);
  player.TeamMigrated = 251;
  if (player.Team < 99) player.OldTeamNumber = ClampToByte(player.Team);
  player.HomePark = team.HomePark;
  player.League = team.League;
  player.Season = team.Season;
  player.Durability = 10;
  player.BaseRun = 2;
  player.HoldRunners = 3;
}

}  // namespace

void AddMissingPlayers(const std::filesystem::path& folder, PlayerMade playerMade) {
  const int side = Cursor().CurrentSide;
  if (!IsGameSide(side)) return;
  const int teamNumber = Cursor().CurrentTeam;
  TeamRecord& team = Teams(teamNumber);
  for (const NewPlayerRow& row : FixUps().NewPlayers) {
    if (team.Season != row.Season || !SameText(team.City.Raw(), row.City)) continue;
    const std::string name = row.FirstName + row.LastName;
    int slot = 0;
    bool present = false;
    // The loop goes on after a free slot is found, because the player may still turn up in a later
    // slot, and then nothing must be added.
    for (int s = 1; s <= kRosterSlots; ++s) {
      const PlayerRecord& player = Sides().SidePlayers(side, s);
      if (player.FirstName.Str() + player.LastName.Str() == name) present = true;
      if (slot == 0 && !HasRealGames(player)) slot = s;
    }
    // With every slot holding a player who played, there is no room for him.
    if (present || slot == 0) continue;
    // The length is measured again for each row, since playerMade writes the side to the folder
    // and a second new player must be numbered after the first.
    const RecordFile players(folder / kPlayerFile, kPlayerRecordLength);
    // A file of ten whole records gives 10.7, cut to 10, so the new player is number 11. The 0.7
    // also counts a partly written last record once about a third of it is there: 10.4 records
    // give 11.1 and number 12.
    const int number = static_cast<int>(Int(static_cast<double>(players.ByteLength()) / kPlayerRecordLength + 0.7)) + 1;
    team.Roster[slot] = ClampToInt16(number);
    MakeNewPlayer(Sides().SidePlayers(side, slot), row, team, number);
    // Set before the callback, which works on the player at the cursor.
    Cursor().PlayerSlot = slot;
    playerMade(folder, teamNumber, side);
  }
}

void FixDailyLineups() {
  const int teamNumber = Cursor().CurrentTeam;
  const int side = Cursor().CurrentSide;
  const TeamRecord& team = Teams(teamNumber);
  for (const DailyLineupRow& row : FixUps().DailyLineups) {
    if (teamNumber != row.Team || !SameText(team.City.Raw(), row.City) || team.Season != row.Season) continue;
    int slot = 0;
    for (int s = 1; s <= kRosterSlots; ++s) {
      // There is no early exit, so the highest slot wins when several players match: with matches
      // in slots 4 and 17 the entries get 17.
      if (Matches(Sides().SidePlayers(side, s), row)) slot = s;
    }
    // A short-name row without a match goes on with slot 0 and so empties its entries; a row of
    // the other two kinds leaves them as they are.
    if (slot == 0 && row.Key != LineupPlayerKey::ShortName) continue;
    for (const DailyLineupEntry& e : row.Entries) {
      ManagerRecord& manager = Managers(teamNumber);
      TeamLineupRecord& lineups = TeamLineups(teamNumber);
      DailyLineupSlot(manager, lineups, e.Month, e.Day, e.Entry, e.Game) = ClampToByte(slot);
      if (row.Key == LineupPlayerKey::LastAndFirstName) DailyLineupMark(manager, lineups, e.Month, e.Day, e.Entry, e.Game) = 1;
    }
  }
}

}  // namespace zephra::store

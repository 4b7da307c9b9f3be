/*
 * Deletes, copies and creates players on the roster screen's team. A player lives in three places
 * that must agree: the team's roster entry holding his number, the side's records in that slot,
 * and his record in the player file. Deleting and creating first save and reload the team, so
 * their checks see current data. Creating reloads once more at the end, and FinishCreatePlayer
 * does so again after the editor.
 */
#include <string>

#include "store/state/cursors.h"
#include "loading/team_load.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/move_steps.h"
#include "teams/player_moves/player_moves.h"
#include "teams/roster/roster_tabs.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

namespace {

// The roster screen's team, in its side.
void SaveAndReload() {
  const int team = store::Cursor().CurrentTeam;
  const int side = store::Cursor().CurrentSide;
  // The side is saved only while it holds the current team; the load follows in either case and
  // replaces what the side held.
  if (store::Sides().SideTeam[side] == team) loading::SaveTeam(side);
  loading::LoadTeam(team, side);
}

// A slot takes a new player when it is empty or holds nobody whose
// statistics must stay with the team.
bool SlotHasRoom(int side, int slot) {
  const int team = store::Cursor().CurrentTeam;
  if (store::Teams(team).Roster[slot] == 0) return true;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (p.Team == team) return false;
  // A number of team + 100 marks a former player. For team 12, a player with Team 112 and 30
  // replay games blocks the slot; with no games he gives way, as does a player with any other team
  // number.
  return p.Team != team + 100 || ReplayGames(p) == 0;
}

}  // namespace

bool DeletePlayerCommand() {
  if (!store::WarnRosterChange()) return false;
  const int slot = PickedSlotTo(" to delete");
  if (slot == 0) return false;
  // Reloading comes before the games check, which reads the side's record.
  SaveAndReload();
  const int side = store::Cursor().CurrentSide;
  if (ReplayGames(store::Sides().SidePlayers(side, slot)) > 0) {
    const std::string name = ShownName(side, slot);
    Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return false;
  }
  if (!Ask("Delete " + FirstAndLast(side, slot) + "?")) return false;
  const int team = store::Cursor().CurrentTeam;
  // Taken before the roster entry is emptied, since it is needed below to write the record.
  const int number = store::Teams(team).Roster[slot];
  store::Teams(team).Roster[slot] = 0;
  ZeroPlayer(side, slot, 1);
  ZeroPlayer(side, slot, 2);
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // The record is not removed from the file: it is written back under its own number with no team,
  // so the numbers of other players stay valid.
  p.Team = store::kNoTeam;
  p.BattingExtra[1].G = 0;
  p.Pitching[1].G = 0;
  ClearManagerSettings(p);
  RemoveFromDailyLineups(team, slot);
  // A number below 1 means the slot had no record in the file to update.
  if (number >= 1) store::WritePlayer(number, p);
  ClearPick();
  return true;
}

bool CopyPlayerCommand() {
  if (!store::WarnRosterChange()) return false;
  const int slot = PickedSlotTo(" to copy");
  if (slot == 0) return false;
  const int side = store::Cursor().CurrentSide;
  if (!Ask("Copy " + FirstAndLast(side, slot) + "?")) return false;
  const int team = store::Cursor().CurrentTeam;
  store::TeamRecord& record = store::Teams(team);
  const int number = NextPlayerNumber();
  int target = 0;
  // Counting down leaves the lowest empty slot: with 20 and 27 empty, the target ends as 20.
  for (int s = store::kRosterSlots; s >= 1; --s) {
    if (record.Roster[s] == 0) target = s;
  }
  if (target == 0) {
    Tell("This team is full!");
    return false;
  }
  store::PlayerRecord copy = store::ReadPlayer(record.Roster[slot]);
  record.Roster[target] = static_cast<std::int16_t>(number);
  copy.ShortName.Set(copy.ShortName.Str() + "(2)");
  copy.LastName.Set(copy.LastName.Str() + "(2)");
  copy.Team = static_cast<std::int16_t>(team);
  // The copy needs its own number, or it would share the source player's identity; the file record
  // and the roster entry use the same one.
  copy.PlayerId = static_cast<std::int16_t>(number);
  store::Sides().SidePlayers(side, target) = copy;
  store::Sides().SidePlayers2(side, target) = store::Sides().SidePlayers2(side, slot);
  store::WritePlayer(number, copy);
  return true;
}

bool CreatePlayerCommand(int tab) {
  if (!store::WarnRosterChange()) return false;
  SaveAndReload();
  const int side = store::Cursor().CurrentSide;
  const int team = store::Cursor().CurrentTeam;
  int slot = 0;
  for (int s = store::kRosterSlots; s >= 1; --s) {
    // Again the lowest suitable slot wins, because the loop counts down.
    if (SlotHasRoom(side, s)) slot = s;
  }
  if (slot == 0) {
    Tell("This Team Is Full!", "Warning!");
    return false;
  }
  // The slot may still hold a former player's figures, and SetUpNewPlayer does not clear them all.
  ZeroPlayer(side, slot, 1);
  ZeroPlayer(side, slot, 2);
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  SetUpNewPlayer(p, team);
  // On any tab other than these two, both flags are 0.
  p.DisplayWithBatters = tab == kBattersTab ? 1 : 0;
  p.DisplayWithPitchers = tab == kPitchersTab ? 1 : 0;
  const int number = NextPlayerNumber();
  p.PlayerId = static_cast<std::int16_t>(number);
  store::WritePlayer(number, p);
  store::Teams(team).Roster[slot] = static_cast<std::int16_t>(number);
  // His lists were chosen by the tab: the load's one-time derivation of
  // them from his pitching lines is marked done, so it cannot move him.
  store::PlayerRecord2& extended = store::Sides().SidePlayers2(side, slot);
  // Drops everything the slot's previous holder left in the extended record.
  extended = store::PlayerRecord2{};
  extended.Stamp4222 = 99;
  // The file record, roster entry and stamp must all be set by now, because the load fills the
  // side anew.
  SaveAndReload();
  // The load walks the slots: the editor that follows takes the new one.
  store::Cursor().PlayerSlot = slot;
  return true;
}

void FinishCreatePlayer() { SaveAndReload(); }

}  // namespace zephra::teams

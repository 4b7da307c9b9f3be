/*
 * Holds one copy of the loaded team in a function-local static and writes it back into the store's
 * tables in separate pieces, so a caller can leave out the records its input supplies.
 * KeepLoadedTeam must have run first; a later call replaces the copy. The restores of slot data
 * reach the roster slots that were filled at that time and leave the others alone.
 */
#include "fuzz/harness/loaded_team.h"

#include <string>
#include <vector>

#include "fuzz/harness/program_steps.h"
#include "store/state/state.h"

namespace zephra::fuzz {

namespace {

constexpr int kSide = 1;

// One roster slot's records and side-table entries.
struct KeptSlot {
  int Slot = 0;
  store::PlayerRecord Player;
  store::PlayerRecord2 Player2;
  std::string Nickname;
  std::int32_t UsedInGame = 0;
  std::int32_t Availability = 0;
  std::int32_t Fatigue = 0;
  int SeasonGames = 0;
};

struct KeptTeam {
  store::TeamRecord Team;
  store::ManagerRecord Manager;
  store::TeamLineupRecord Lineups;
  store::TeamSoundsRecord Sounds;
  std::vector<KeptSlot> Slots;
  // Takes its type from the store's field, so the copy follows a change there.
  decltype(store::LoadedSides::TeamPlayedOn) PlayedOn;
};

KeptTeam& Kept() {
  static KeptTeam kept;
  return kept;
}

}  // namespace

void KeepLoadedTeam() {
  KeptTeam& kept = Kept();
  store::LoadedSides& sides = store::Sides();
  kept.Team = store::Teams(kLoadedTeam);
  kept.Manager = store::Managers(kLoadedTeam);
  kept.Lineups = store::TeamLineups(kLoadedTeam);
  kept.Sounds = store::TeamSounds(kLoadedTeam);
  kept.PlayedOn = sides.TeamPlayedOn;
  // The copy outlives the call: without this, the second call that SettledStart makes after
  // FirstStart's would list the slots twice.
  kept.Slots.clear();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // A roster entry is a player's record number; below 1 the slot is empty.
    if (kept.Team.Roster[slot] < 1) continue;
    kept.Slots.push_back({.Slot = slot,
                          .Player = sides.SidePlayers(kSide, slot),
                          .Player2 = sides.SidePlayers2(kSide, slot),
                          .Nickname = sides.PlayerNicknames(kSide, slot),
                          .UsedInGame = sides.UsedInGame(kSide, slot),
                          .Availability = sides.PlayerAvailability(kSide, slot),
                          .Fatigue = sides.PlayerFatigue(kSide, slot),
                          .SeasonGames = store::UsageTables().SideSeasonGames(kSide, slot)});
  }
}

void RestoreTeamRecords() {
  const KeptTeam& kept = Kept();
  store::LoadedSides& sides = store::Sides();
  store::Teams(kLoadedTeam) = kept.Team;
  store::Managers(kLoadedTeam) = kept.Manager;
  store::TeamLineups(kLoadedTeam) = kept.Lineups;
  store::TeamSounds(kLoadedTeam) = kept.Sounds;
  sides.TeamPlayedOn = kept.PlayedOn;
  for (const KeptSlot& k : kept.Slots) {
    sides.PlayerNicknames(kSide, k.Slot) = k.Nickname;
    sides.UsedInGame(kSide, k.Slot) = k.UsedInGame;
    sides.PlayerAvailability(kSide, k.Slot) = k.Availability;
    sides.PlayerFatigue(kSide, k.Slot) = k.Fatigue;
    store::UsageTables().SideSeasonGames(kSide, k.Slot) = k.SeasonGames;
  }
  // Steps that use the current team and side find side 1 selected, whatever the input before left
  // there.
  store::Cursor().CurrentTeam = kLoadedTeam;
  store::Cursor().CurrentSide = kSide;
  sides.SideTeam[kSide] = kLoadedTeam;
}

void RestorePlayers() {
  for (const KeptSlot& k : Kept().Slots) store::Sides().SidePlayers(kSide, k.Slot) = k.Player;
}

void RestorePlayers2() {
  for (const KeptSlot& k : Kept().Slots) store::Sides().SidePlayers2(kSide, k.Slot) = k.Player2;
}

// With records = 3, a slot holding record 7 gets roster entry 0, and its player on side 1 gets
// team 0. The kept copy stays whole, so the next restore brings the player back; a restore run
// after this would undo it.
void KeepInputPlayersOnly(int records) {
  store::TeamRecord& team = store::Teams(kLoadedTeam);
  for (const KeptSlot& k : Kept().Slots) {
    if (team.Roster[k.Slot] <= records) continue;
    team.Roster[k.Slot] = 0;
    store::Sides().SidePlayers(kSide, k.Slot).Team = 0;
  }
}

}  // namespace zephra::fuzz

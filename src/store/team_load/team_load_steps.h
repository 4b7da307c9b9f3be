#pragma once

#include <string>

#include "store/team_load/player_record_repairs.h"

// The steps of LoadTeam in the groups it runs them, in order. Each works on
// the team `CurrentTeam` and the side `CurrentSide`.
namespace zephra::store {

struct TeamRecord;

// Team record and sounds: read, repairs and the team-level services.
void LoadTeamRecordSteps();
// Its "BBTeamSounds" part: the team's record read, its default sounds
// filled once on a game side.
void ReadTeamSoundsAtLoad();
// Player records: reads, repairs, availability, played dates, pitch counts,
// photos, fatigue and consecutive days.
void LoadPlayerSteps();

// The parts of LoadPlayerSteps, in the order it runs them between the team
// totals it keeps itself; a fuzz target runs the part that reads its file.
// "BBPLAYER-Playoff" of the roster, negative roster entries made 0 before and after.
void ReadRosterPlayoffStats(TeamRecord& team);
// "BBPLAYER" of the roster, each slot repaired as read, with its availability.
void ReadRosterPlayers(TeamRecord& team, const PlayerRepairContext& context);
// "BBPlayer2" of the roster and each team player's extended-record upgrades.
void ReadRosterPlayers2(const TeamRecord& team, const PlayerRepairContext& context);
// "BBPlayer3" of the roster, the opponent tables checked and built again where needed.
void ReadRosterPlayers3(const TeamRecord& team);
// The played games brought up to date and the dates the team played marked.
void MarkTeamPlayedDates(int team);
// "BBPitchCounts" of the roster, cleared where outdated or the team did not play.
void ReadRosterPitchCounts(const TeamRecord& team);
// Photo names, the real record, exhibition bytes, each team player's
// repairs and his durability.
void RepairRosterPlayers(TeamRecord& team, const PlayerRepairContext& context);
// Pitch-count data, recent dates, fatigue, injury values, tired catchers and
// consecutive days.
void SetRosterFatigue(const TeamRecord& team);
// Manager and lineup records: read, upgrades, checks, short names and
// saved-lineup clean-up.
void LoadManagerSteps();
// Ratings, roles, nicknames, uniforms, form factors and the closing checks.
void FinishTeamLoad();

// Sides 1 and 2 hold the teams of a game.
bool IsGameSide(int side);

// What the player repairs know of the team being loaded, from the team
// record, the game state and the league rules.
PlayerRepairContext TeamRepairContext();

// The league folder's own name in capitals.
std::string LeagueFolderNameUpper();

// Calls `step` with `PlayerSlot` set to each slot 1..100 of side
// `CurrentSide` whose player's team is `CurrentTeam`.
template <class Step>
void ForEachTeamPlayer(Step&& step);

// Calls `step` with `PlayerSlot` set to each slot 1..100 of side `CurrentSide`.
template <class Step>
void ForEverySlot(Step&& step);

}  // namespace zephra::store

#include "store/sides.h"
#include "store/state.h"

namespace zephra::store {

template <class Step>
void ForEverySlot(Step&& step) {
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    Cursor().PlayerSlot = slot;
    step(Sides().SidePlayers(Cursor().CurrentSide, slot));
  }
}

template <class Step>
void ForEachTeamPlayer(Step&& step) {
  const int team = Cursor().CurrentTeam;
  ForEverySlot([&](PlayerRecord& player) {
    if (player.Team == team) step(player);
  });
}

}  // namespace zephra::store

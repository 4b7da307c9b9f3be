#pragma once

#include <filesystem>
#include <string>

#include "store/team_load/repairs/player_record_repairs.h"

// The record steps of the team load (loading/team_load.h runs them), in the
// order it runs them. Each works on the team `CurrentTeam` and the side
// `CurrentSide`, with the files of the league folder the load reads.
namespace zephra::store {

struct TeamRecord;
struct FatigueFacts;

// The player records' steps, in the order the load runs them; a fuzz target
// runs the part that reads its file.
// "BBPLAYER-Playoff" of the roster, negative roster entries made 0 before and after.
void ReadRosterPlayoffStats(TeamRecord& team, const std::filesystem::path& folder);
// "BBPLAYER" of the roster, each slot repaired as read, with its availability.
void ReadRosterPlayers(TeamRecord& team, const PlayerRepairContext& context);
// "BBPlayer2" of the roster and each team player's extended-record upgrades.
void ReadRosterPlayers2(const TeamRecord& team, const PlayerRepairContext& context);
// "BBPlayer3" of the roster, the opponent tables checked and built again where needed.
void ReadRosterPlayers3(const TeamRecord& team, const std::filesystem::path& folder);
// The played games brought up to date and the dates the team played marked;
// another league's played games are read for the dates alone.
void MarkTeamPlayedDates(int team, const std::filesystem::path& folder);
// "BBPitchCounts" of the roster, cleared where outdated or the team did not play.
void ReadRosterPitchCounts(const TeamRecord& team, const std::filesystem::path& folder);
// The reads after the playoff records, in order: the three player files,
// the team's complete games floored, original teams, played dates, pitch
// counts.
void ReadRosterRecords(TeamRecord& team, const PlayerRepairContext& context);
// Photo names, the real record, exhibition bytes and each team player's repairs.
void RepairRosterRecords(TeamRecord& team, const PlayerRepairContext& context);
// After the pitch-count data: recent dates, fatigue, injury values, tired
// catchers and consecutive days.
void SetRosterFatigueValues(const TeamRecord& team, const FatigueFacts& facts);

// Sides 1 and 2 hold the teams of a game.
bool IsGameSide(int side);

// What the player repairs know of the team being loaded from folder, from
// the team record, the game state and the league rules.
PlayerRepairContext TeamRepairContext(const std::filesystem::path& folder);

// A league folder's own name in capitals.
std::string LeagueFolderNameUpper(const std::filesystem::path& folder);

// Calls `step` with `PlayerSlot` set to each slot 1..100 of side
// `CurrentSide` whose player's team is `CurrentTeam`.
template <class Step>
void ForEachTeamPlayer(Step&& step);

// Calls `step` with `PlayerSlot` set to each slot 1..100 of side `CurrentSide`.
template <class Step>
void ForEverySlot(Step&& step);

}  // namespace zephra::store

#include "store/state/sides.h"
#include "store/state/state.h"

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

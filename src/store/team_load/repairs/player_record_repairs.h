#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/team_load/upkeep/player_availability.h"

namespace zephra::store {

struct PlayerRecord;
struct PlayerRecord2;
struct PlayerRecord3;
struct PitchCountRecord;
struct PlayoffStatsRecord;

// The rating and reference services a repair calls on the `PlayerSlot`
// player of side `CurrentSide`; the team load passes the real ones, and
// without them each does nothing.
struct PlayerRepairServices {
  // entries: 4
  // Every default rating of the player, in the one-player mode.
  void (*DefaultRatingsForPlayer)() = [] {};
  void (*EstimateBatterSplits)() = [] {};
  // The home park of a player of a season whose park the files got wrong, 0 = keep.
  int (*CorrectPlayerHomePark)(std::string_view playerName, int yearKey) = [](std::string_view, int) { return 0; };
  void (*ApplyPlayerNotes)() = [] {};
};

// What the player repairs know of the team being loaded.
struct PlayerRepairContext {
  // The league folder the team is read from.
  std::filesystem::path LeagueFolder;
  int TeamNumber = 0;
  int SideTeam = 0;
  int TeamSeason = 0;
  int TeamLeague = 0;
  int TeamHomePark = 0;
  std::string TeamCity;           // as stored
  bool TeamHasPlayed = false;     // wins or losses above 0
  bool ProjectionLeague = false;  // the league folder's name ends with "PROJECTION"
  // The record is the side's player at (CurrentSide, PlayerSlot), so the
  // routines that work on the cursor slot may run for it.
  bool AtCursorSlot = false;
  AvailabilityRules Rules;
  PlayerRepairServices Services;
};

// The one-byte team number of older editions copied once into `Team`,
// marked in `TeamMigrated`. True when the record changed.
bool MigrateTeamNumber(PlayerRecord& player);

// Repairs a slot's player as the loader reads him: team migration and
// membership, ranges, ids and dates. `rosterEntry` is the slot's roster
// entry, set to 0 when the player leaves the roster.
void RepairPlayerAtRead(PlayerRecord& player, std::int16_t& rosterEntry, const PlayerRepairContext& context);

// Checks run on every slot after the read, whatever the slot holds, ending
// with the availability decision of the slot.
void RepairPlayerAfterRead(PlayerRecord& player, std::int16_t& rosterEntry, const PlayerRepairContext& context,
                           SlotAvailability& slot);

// Divides a season total between the two hand lines by the share against
// left-handers, when the lines do not already add up to it.
void SplitSeasonTotal(int total, double leftShare, std::uint8_t& left, std::uint8_t& right);

// One-time upgrades and checks of a team player's extended record.
void RepairPlayerRecord2(PlayerRecord& player, PlayerRecord2& extended, const PlayerRepairContext& context);

// Checks a player's per-opponent tables against the older tables of his
// extended record and stamps them; true when they must be built again.
bool CheckOpponentTables(const PlayerRecord2& extended, PlayerRecord3& tables);

// Clears an outdated pitch-count table and the days the team did not play.
void RepairPitchCounts(const PlayerRecord& player, const PlayoffStatsRecord& playoffs, PitchCountRecord& counts);

// Name, role, rating and default checks of a team player after the pitch counts.
void RepairTeamPlayer(PlayerRecord& player, const PlayerRepairContext& context);

// The pitcher type derived from the extra-base hits he allowed against the era.
std::uint8_t DerivedPitcherType(const PlayerRecord& player);

// The bunting rating of a pitcher who pitched but never bunted, set once
// from his hitting and marked in his extended record.
void DerivePitchersBuntSac(PlayerRecord& player, PlayerRecord2& extended);

// `Regular` and `Fringe` from his playing time.
void DeriveRegularAndFringe(PlayerRecord& player);

// Whether his pitching record says he should not be pulled for a closer.
bool StaysInForCloser(const PlayerRecord& player);

// The uniform number step: an unmarked player has no number (101), unless he
// got one from the built-in table in this load.
void MarkUniform(PlayerRecord& player, bool numberedFromTable);

}  // namespace zephra::store

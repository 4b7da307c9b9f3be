#pragma once

#include <cstdint>

#include "store/team_load/upkeep/availability_dates.h"

namespace zephra::store {

struct PlayerRecord;

// What decides availability besides the player's own dates: the game date
// and kind, the league rules and the data tools' rebuild runs.
struct AvailabilityRules {
  SeasonDay Today;
  bool InGame = false;
  bool Exhibition = false;  // an exhibition game in progress
  bool UseTransactionDates = false;
  bool NoAdditionalTransactionDates = false;
  bool ExhibitionRosterRules = false;
  bool TransactionStatsRun = false;
  bool TransactionImportRun = false;
};

// A period with any of its four bytes 0 is cleared whole.
void CheckInactivePeriods(PlayerRecord& player);

// Clears a return date that has passed and consecutive days that cannot be.
void UpdateReturnDate(PlayerRecord& player, const AvailabilityRules& rules);

// The side-table answers for one slot: 1 = may not be used in the game, and
// 1 = not available on the game date.
struct SlotAvailability {
  std::int32_t UsedInGame = 0;
  std::int32_t PlayerAvailability = 0;
};

// Decides whether the player may take part today. `slot` holds the values
// of the previous load, kept when the data tools skip the date rules.
void DecideAvailability(PlayerRecord& player, const AvailabilityRules& rules, SlotAvailability& slot);

// Makes the active dates valid for every later user.
void RepairAvailabilityDates(PlayerRecord& player);

// Exhibition games start every team player fresh: no recent pitches and no return date.
void ClearExhibitionBytes(PlayerRecord& player);

// Default active dates of a team player, and the exhibition clean slate again.
void DefaultAvailabilityDates(PlayerRecord& player, const AvailabilityRules& rules);

// Releases held-out players of side `CurrentSide` who stand in today's actual
// daily lineup of the side's team for the scheduled game of the day.
void ReleaseDailyLineupPlayers();

}  // namespace zephra::store

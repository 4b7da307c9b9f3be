/*
 * Copies players' check boxes between a side's extended records and the lineup record, in both
 * directions through one list of field pairs.
 */
#include "store/team_load/upkeep/manager_flag_tables.h"

#include "store/state/state.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kFlagTablesValid = 123;

// Each player flag with its table; the at-bats and innings boxes have a
// table each, so both survive a round trip through a manager file.
struct FlagTable {
  // Pointers to members let one list serve both copies: a new row in it is exported and imported
  // without further code.
  std::uint8_t PlayerRecord2::*flag;
  SlotBytesFromZero TeamLineupRecord::*table;
};
constexpr FlagTable kFlagTables[] = {
    {&PlayerRecord2::DeactivateOverTargetAB, &TeamLineupRecord::DeactivateOverTargetAB},
    {&PlayerRecord2::DeactivateOverTargetIP, &TeamLineupRecord::DeactivateOverTargetIP},
    {&PlayerRecord2::ConservativeBaseRunning, &TeamLineupRecord::ConservativeBaseRunning},
    {&PlayerRecord2::InjuryExempt, &TeamLineupRecord::InjuryExempt},
    {&PlayerRecord2::NoComputerGMActivate, &TeamLineupRecord::NoComputerGMActivate},
};

}  // namespace

void ExportPlayerFlags(int side, TeamLineupRecord& lineups) {
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const PlayerRecord2& player = Sides().SidePlayers2(side, slot);
    for (const FlagTable& f : kFlagTables) (lineups.*f.table)[slot] = player.*f.flag;
  }
  lineups.FlagTablesStamp = kFlagTablesValid;
}

void ImportPlayerFlags(const TeamLineupRecord& lineups, int side) {
  const bool valid = lineups.FlagTablesStamp == kFlagTablesValid;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    PlayerRecord2& player = Sides().SidePlayers2(side, slot);
    // Without the valid mark the table bytes are ignored and the boxes become 0, so values that no
    // export wrote do not reach the players.
    for (const FlagTable& f : kFlagTables) player.*f.flag = valid ? (lineups.*f.table)[slot] : 0;
  }
}

}  // namespace zephra::store

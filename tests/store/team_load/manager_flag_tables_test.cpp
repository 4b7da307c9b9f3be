/*
 * Checks the copying of five per-player boxes between a side's PlayerRecord2 slots and the flag
 * tables of a TeamLineupRecord. One test exports side 1, inspects the encoded bytes and imports
 * the same record into side 2. The other imports a record whose tables are not marked valid. The
 * slot number is the index into the tables in both directions.
 */
#include <gtest/gtest.h>

#include "store/team_load/upkeep/manager_flag_tables.h"
#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

using ManagerFlagTablesTest = test::StoreTest;

// The tests fill this by position, so the order of the members matters: {0, 0, 1, 0, 0} sets the
// innings box alone.
struct Flags {
  std::uint8_t injuryExempt, overTargetAB, overTargetIP, noGMActivate, conservative;
};

void SetFlags(PlayerRecord2& p, const Flags& f) {
  p.InjuryExempt = f.injuryExempt;
  p.DeactivateOverTargetAB = f.overTargetAB;
  p.DeactivateOverTargetIP = f.overTargetIP;
  p.NoComputerGMActivate = f.noGMActivate;
  p.ConservativeBaseRunning = f.conservative;
}

// Each slot's five boxes, with the at-bats and innings boxes set apart.
const std::pair<int, Flags> kSlots[] = {
    {1, {0, 0, 1, 0, 0}},
    {2, {0, 1, 0, 0, 0}},
    {3, {1, 0, 0, 1, 1}},
    {100, {1, 1, 1, 1, 1}},
};

TEST_F(ManagerFlagTablesTest, EveryBoxSurvivesExportAndImport) {
  for (const auto& [slot, flags] : kSlots) SetFlags(Sides().SidePlayers2(1, slot), flags);
  TeamLineupRecord lineups{};
  ExportPlayerFlags(1, lineups);

  // The manager file's tables hold the boxes at entry slot of each table.
  const auto bytes = EncodeRecord(lineups);
  // This byte stands right before entry 0 of the first table. The five tables lie 101 bytes apart,
  // so slot 1 of the first is byte 9819 and slot 100 of the last is byte 10322.
  EXPECT_EQ(bytes[9817], 123);
  for (const auto& [slot, flags] : kSlots) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(bytes[9818 + slot], flags.overTargetAB);
    EXPECT_EQ(bytes[9919 + slot], flags.overTargetIP);
    EXPECT_EQ(bytes[10020 + slot], flags.conservative);
    EXPECT_EQ(bytes[10121 + slot], flags.injuryExempt);
    EXPECT_EQ(bytes[10222 + slot], flags.noGMActivate);
  }

  // Side 2 starts with the boxes set, so the import has to write zeros over ones; an import that
  // merely turned boxes on would fail.
  for (const auto& [slot, flags] : kSlots) SetFlags(Sides().SidePlayers2(2, slot), {1, 1, 1, 1, 1});
  ImportPlayerFlags(lineups, 2);
  for (const auto& [slot, flags] : kSlots) {
    SCOPED_TRACE(slot);
    const PlayerRecord2& p = Sides().SidePlayers2(2, slot);
    EXPECT_EQ(p.InjuryExempt, flags.injuryExempt);
    EXPECT_EQ(p.DeactivateOverTargetAB, flags.overTargetAB);
    EXPECT_EQ(p.DeactivateOverTargetIP, flags.overTargetIP);
    EXPECT_EQ(p.NoComputerGMActivate, flags.noGMActivate);
    EXPECT_EQ(p.ConservativeBaseRunning, flags.conservative);
  }
}

TEST_F(ManagerFlagTablesTest, TablesNotMarkedValidClearTheBoxes) {
  // The record is all zero but for one innings entry. The import must ignore that entry and still
  // clear the five boxes set below.
  TeamLineupRecord lineups{};
  lineups.DeactivateOverTargetIP[1] = 1;
  SetFlags(Sides().SidePlayers2(1, 1), {1, 1, 1, 1, 1});
  ImportPlayerFlags(lineups, 1);
  const PlayerRecord2& p = Sides().SidePlayers2(1, 1);
  EXPECT_EQ(p.InjuryExempt + p.DeactivateOverTargetAB + p.DeactivateOverTargetIP + p.NoComputerGMActivate +
                p.ConservativeBaseRunning,
            0);
}

}  // namespace
}  // namespace zephra::store

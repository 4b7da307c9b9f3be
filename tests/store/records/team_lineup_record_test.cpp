/*
 * Pins the packed layout of the team lineup and team sounds records, and the rule that spreads
 * daily lineups over two records. Layout tables pair a setter with the offset and bytes it must
 * produce. The daily lineup tests go through DailyLineupSlot and DailyLineupMark, which take both
 * records and pick one by month, then encode both to see which bytes changed. The offsets depend
 * on one another, so widening one field moves everything stored after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/records/teams/manager_record.h"
#include "store/records/record_codec.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_sounds_record.h"
#include "support/files/record_layout.h"

namespace zephra::store {
namespace {

using test::Bytes;
using test::Int16Bytes;
using test::Int32Bytes;
using test::TextBytes;

TEST(TeamLineupRecordTest, UsesTheBytesItsLayoutGives) {
  // The last field starts at 10323 and takes 9000 bytes, which gives 19323. The record may be
  // shorter than kManagerRecordLength but not longer.
  EXPECT_EQ(PackedSize<TeamLineupRecord>(), 19323u);
  EXPECT_LE(PackedSize<TeamLineupRecord>(), static_cast<std::size_t>(kManagerRecordLength));
}

TEST(TeamLineupRecordTest, FieldsLieAtTheirOffsets) {
  using R = TeamLineupRecord;
  // Rows for the first and last element of an array fix its width and lower bound: TargetAtBats
  // runs from 701 to 899 over 99 steps, so two bytes each. The flag tables after FlagTablesStamp
  // also have an element 0 and take 101 bytes each, which leads from 9919 to 10020 and 10121. The
  // bytes from 1204 up to LineupNamesStamp at 6164 hold the winter daily lineups, which
  // DailyLineupTest covers.
  test::ExpectLayout<R>({
      {"VsRightSpecialist(1)", 0, [](R& r) { r.VsRightSpecialist[1] = 1; }, {1}},
      {"VsLeftSpecialist(1)", 100, [](R& r) { r.VsLeftSpecialist[1] = 1; }, {1}},
      {"Field200", 200, [](R& r) { r.Field200.Set("s"); }, TextBytes("s", 300)},
      {"TargetGames(1)", 500, [](R& r) { r.TargetGames[1] = 120; }, {120}},
      {"TargetStarts(100)", 699, [](R& r) { r.TargetStarts[100] = 33; }, {33}},
      {"TargetsStamp", 700, [](R& r) { r.TargetsStamp = 99; }, {99}},
      {"TargetAtBats(1)", 701, [](R& r) { r.TargetAtBats[1] = 600; }, Int16Bytes(600)},
      {"TargetAtBats(100)", 899, [](R& r) { r.TargetAtBats[100] = 450; }, Int16Bytes(450)},
      {"TargetInnings(1)", 901, [](R& r) { r.TargetInnings[1] = 255; }, {255}},
      {"RegularFringeStamp", 1001, [](R& r) { r.RegularFringeStamp = 77; }, {77}},
      {"Regular(1)", 1002, [](R& r) { r.Regular[1] = 1; }, {1}},
      {"Fringe(1)", 1102, [](R& r) { r.Fringe[1] = 1; }, {1}},
      {"WinterLineupStamp", 1202, [](R& r) { r.WinterLineupStamp = 4326; }, Int16Bytes(4326)},
      {"LineupNamesStamp", 6164, [](R& r) { r.LineupNamesStamp = 222; }, {222}},
      {"LineupNames(1)", 6165, [](R& r) { r.LineupNames[1].Set("Vs LHP 1"); }, TextBytes("Vs LHP 1", 15)},
      {"LineupNames(10)", 6300, [](R& r) { r.LineupNames[10].Set("Vs RHP 5"); }, TextBytes("Vs RHP 5", 15)},
      {"VsPitcherIds(1)", 6315, [](R& r) { r.VsPitcherIds[1] = 31000; }, Int16Bytes(31000)},
      {"VsPitcherIds(1000)", 8313, [](R& r) { r.VsPitcherIds[1000] = 12; }, Int16Bytes(12)},
      {"VsPitcherLineup(1)", 8315, [](R& r) { r.VsPitcherLineup[1] = 7; }, {7}},
      {"VsPitcherLineup(1000)", 9314, [](R& r) { r.VsPitcherLineup[1000] = 10; }, {10}},
      {"OpponentWinsStamp", 9315, [](R& r) { r.OpponentWinsStamp = 99; }, {99}},
      {"OpponentWins(1)", 9316, [](R& r) { r.OpponentWins[1] = 9; }, {9}},
      {"OpponentWins(240)", 9555, [](R& r) { r.OpponentWins[240] = 3; }, {3}},
      {"ColorCopyStamp", 9556, [](R& r) { r.ColorCopyStamp = 99; }, {99}},
      {"HomeForeColorCopy", 9557, [](R& r) { r.HomeForeColorCopy = 1; }, Int32Bytes(1)},
      {"HomeBackColorCopy", 9561, [](R& r) { r.HomeBackColorCopy = 2; }, Int32Bytes(2)},
      {"RoadForeColorCopy", 9565, [](R& r) { r.RoadForeColorCopy = 3; }, Int32Bytes(3)},
      {"RoadBackColorCopy", 9569, [](R& r) { r.RoadBackColorCopy = 4; }, Int32Bytes(4)},
      {"LogoFileCopy", 9573, [](R& r) { r.LogoFileCopy.Set("logo.jpg"); }, TextBytes("logo.jpg", 20)},
      {"AlternateNicknameStamp", 9593, [](R& r) { r.AlternateNicknameStamp = 22; }, {22}},
      {"AlternateNickname", 9594, [](R& r) { r.AlternateNickname.Set("Bums"); }, TextBytes("Bums", 20)},
      {"PermanentEPCStamp", 9614, [](R& r) { r.PermanentEPCStamp = 99; }, {99}},
      {"PermanentEPC(0)", 9615, [](R& r) { r.PermanentEPC[0] = 1; }, Int16Bytes(1)},
      {"PermanentEPC(100)", 9815, [](R& r) { r.PermanentEPC[100] = 95; }, Int16Bytes(95)},
      {"FlagTablesStamp", 9817, [](R& r) { r.FlagTablesStamp = 123; }, {123}},
      {"DeactivateOverTargetAB(1)", 9819, [](R& r) { r.DeactivateOverTargetAB[1] = 1; }, {1}},
      {"DeactivateOverTargetIP(0)", 9919, [](R& r) { r.DeactivateOverTargetIP[0] = 1; }, {1}},
      {"ConservativeBaseRunning(0)", 10020, [](R& r) { r.ConservativeBaseRunning[0] = 1; }, {1}},
      {"InjuryExempt(0)", 10121, [](R& r) { r.InjuryExempt[0] = 1; }, {1}},
      {"NoComputerGMActivate(100)", 10322, [](R& r) { r.NoComputerGMActivate[100] = 1; }, {1}},
      {"Field10323", 10323, [](R& r) { r.Field10323.Set("t"); }, TextBytes("t", 9000)},
  });
}

TEST(TeamLineupRecordTest, ArbitraryBytesRoundTrip) { test::ExpectBytesRoundTrip<TeamLineupRecord>(); }

// Daily lineups live in the manager record from March to October and in the
// lineup record in the winter months, month fastest, then day, entry, game.
TEST(DailyLineupTest, EntriesLieAtTheirOffsets) {
  // The two offsets count within the packed record that inManager selects; the other record must
  // stay empty.
  struct Case {
    int month, day, entry, game;
    bool inManager;
    std::size_t slotOffset, markOffset;
  };
  // In the manager record the steps are 1 per month from March, 8 per day, 248 per entry and 2480
  // per game, so all slots take 4960 bytes and each mark lies that far after its slot. The winter
  // blocks hold two months each, January with February and November with December. Their steps are
  // 1, 2, 62 and 620, and marks follow 1240 bytes after slots: December 2 is 3684 + 1 + 2 = 3687,
  // its mark 4927.
  const Case cases[] = {
      {6, 15, 3, 2, true, 3838, 3838 + 4960},  // 747 + 3 + 112 + 496 + 2480
      {3, 1, 1, 1, true, 747, 5707},
      {10, 31, 10, 2, true, 5706, 10666},
      {1, 1, 1, 1, false, 1204, 2444},
      {2, 31, 10, 2, false, 2443, 3683},
      {11, 1, 1, 1, false, 3684, 4924},
      {12, 2, 1, 1, false, 3687, 4927},
      {12, 31, 10, 2, false, 4923, 6163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << " entry " << c.entry << " game " << c.game);
    ManagerRecord manager{};
    TeamLineupRecord lineups{};
    DailyLineupSlot(manager, lineups, c.month, c.day, c.entry, c.game) = 17;
    DailyLineupMark(manager, lineups, c.month, c.day, c.entry, c.game) = 1;
    const Bytes packed = c.inManager ? EncodeRecord(manager) : EncodeRecord(lineups);
    const Bytes other = c.inManager ? EncodeRecord(lineups) : EncodeRecord(manager);
    EXPECT_EQ(packed[c.slotOffset], 17);
    EXPECT_EQ(packed[c.markOffset], 1);
    // Exactly two nonzero bytes may exist, so a write that spills into a neighbouring cell fails
    // even when both expected bytes are right.
    EXPECT_EQ(std::count(packed.begin(), packed.end(), 0), static_cast<long>(packed.size()) - 2);
    EXPECT_EQ(std::count(other.begin(), other.end(), 0), static_cast<long>(other.size()));
  }
}

// Days are bounded by 31 and not by the calendar, since the cases above store an entry for day 31
// of February. Each argument needs its own check: entry 11 of game 1 would otherwise land 2480
// bytes on, in the cell of entry 1 of game 2.
TEST(DailyLineupTest, DatesAndEntriesOutsideTheirRangesAreRefused) {
  ManagerRecord manager;
  TeamLineupRecord lineups;
  EXPECT_THROW(DailyLineupSlot(manager, lineups, 13, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(DailyLineupSlot(manager, lineups, 0, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(DailyLineupSlot(manager, lineups, 5, 32, 1, 1), std::out_of_range);
  EXPECT_THROW(DailyLineupMark(manager, lineups, 5, 1, 11, 1), std::out_of_range);
  EXPECT_THROW(DailyLineupMark(manager, lineups, 5, 1, 1, 3), std::out_of_range);
}

TEST(TeamSoundsRecordTest, SoundKindsAndVariantsLieAtTheirOffsets) {
  EXPECT_EQ(PackedSize<TeamSoundsRecord>(), 15501u);
  EXPECT_LE(PackedSize<TeamSoundsRecord>(), static_cast<std::size_t>(kTeamSoundsRecordLength));
  using R = TeamSoundsRecord;
  // After the stamp byte come names of 50 bytes, kind fastest, with 31 kinds to a variant. Kind 4
  // of variant 2 has 66 names before it and starts at 3301; kind 30 of variant 9 has 309 and
  // starts at 15451, so it ends exactly at the packed size of 15501.
  test::ExpectLayout<R>({
      {"Stamp", 0, [](R& r) { r.Stamp = 155; }, {155}},
      {"kind 0, variant 0", 1, [](R& r) { r.Sounds(0, 0).Set("stretch.wav"); }, TextBytes("stretch.wav", 50)},
      {"kind 30, variant 0", 1501, [](R& r) { r.Sounds(30, 0).Set("a.wav"); }, TextBytes("a.wav", 50)},
      {"kind 0, variant 1", 1551, [](R& r) { r.Sounds(0, 1).Set("b.wav"); }, TextBytes("b.wav", 50)},
      {"kind 4, variant 2", 1 + (2 * 31 + 4) * 50, [](R& r) { r.Sounds(4, 2).Set("rally.wav"); },
       TextBytes("rally.wav", 50)},
      {"kind 30, variant 9", 15451, [](R& r) { r.Sounds(30, 9).Set("c.wav"); }, TextBytes("c.wav", 50)},
  });
  test::ExpectBytesRoundTrip<TeamSoundsRecord>();
}

}  // namespace
}  // namespace zephra::store

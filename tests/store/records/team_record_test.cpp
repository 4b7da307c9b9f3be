/*
 * Pins the binary layout of the team record, the byte form in which a team is stored. A size check
 * covers the nested blocks and the whole record, a table sets fields one at a time and compares
 * the bytes at a fixed offset, and a round trip starts from the bytes instead. The last test
 * covers the two accessors that pick a batting block by split and set. Together they mean that a
 * field moved, resized or reordered shows up as a failure at a known offset.
 */
#include <gtest/gtest.h>

#include "store/records/teams/team_record.h"
#include "support/files/record_layout.h"

namespace zephra::store {
namespace {

using test::Bytes;
using test::Int16Bytes;
using test::Int32Bytes;
using test::LayoutCase;
using test::TextBytes;

// The nested blocks are measured on their own because each one is repeated inside the record, so a
// wrong size in one shifts all that follows it.
TEST(TeamRecordTest, FillsItsRecordLengthExactly) {
  // 24 bytes are twelve 16-bit counts, which is why neighbouring batting lines in the table below
  // start 24 apart.
  EXPECT_EQ(PackedSize<TeamBattingLine>(), 24u);
  // The odd sizes, 19 here and 13 for fielding, hold only without alignment padding: the second
  // batting block starts at 517 + 19 = 536, an odd distance from the first.
  EXPECT_EQ(PackedSize<TeamBattingTotals>(), 19u);
  EXPECT_EQ(PackedSize<TeamPitchingTotals>(), 48u);
  EXPECT_EQ(PackedSize<TeamFieldingTotals>(), 13u);
  EXPECT_EQ(PackedSize<TeamRecord>(), static_cast<std::size_t>(kTeamRecordLength));
}

// Offsets count from 0 at the start of the record. Names with a number in brackets give the index
// used in the code, and most of those arrays start at 1; Roster and Field651 are also used at
// index 0.
TEST(TeamRecordTest, FieldsLieAtTheirOffsets) {
  using R = TeamRecord;
  // Each row holds a name, an offset, a setter and the bytes expected there. Block rows also prove
  // the stride: batting lines start at 301 + 48 * (split - 1) + 24 * (set - 1), so split 1, set 2
  // starts at 325 and its HR, 2 bytes in, lies at 327. Split 2, set 2 starts at 373, and SF, its
  // last count, lies at 395, right before HomeBatting at 397. Roster entry i lies at 99 + 2 * i,
  // so entry 100 ends at 300. A new field needs a row here, and rows after it must keep their
  // offsets.
  test::ExpectLayout<R>({
      {"City", 0, [](R& r) { r.City.Set("Boston"); }, TextBytes("Boston", 15)},
      {"Nickname", 15, [](R& r) { r.Nickname.Set("Braves"); }, TextBytes("Braves", 15)},
      {"ManagerName", 30, [](R& r) { r.ManagerName.Set("Casey"); }, TextBytes("Casey", 20)},
      {"Season", 50, [](R& r) { r.Season = 1999; }, Int16Bytes(1999)},
      {"League", 52, [](R& r) { r.League = 7; }, {7}},
      {"HomePark", 53, [](R& r) { r.HomePark = 301; }, Int16Bytes(301)},
      {"InLeague", 55, [](R& r) { r.InLeague = 1; }, {1}},
      {"HomeForeColor", 56, [](R& r) { r.HomeForeColor = 0xFFFFFF; }, Int32Bytes(0xFFFFFF)},
      {"HomeBackColor", 60, [](R& r) { r.HomeBackColor = 0x123456; }, Int32Bytes(0x123456)},
      {"Abbreviation", 64, [](R& r) { r.Abbreviation.Set("BOS"); }, TextBytes("BOS", 3)},
      {"LogoFile", 67, [](R& r) { r.LogoFile.Set("bos.jpg"); }, TextBytes("bos.jpg", 20)},
      {"Field87", 87, [](R& r) { r.Field87.Set("Q"); }, {'Q'}},
      {"Field88", 88, [](R& r) { r.Field88 = 251; }, {251}},
      {"Wins", 89, [](R& r) { r.Wins = 98; }, Int16Bytes(98)},
      {"Losses", 91, [](R& r) { r.Losses = 64; }, Int16Bytes(64)},
      {"HomeWins", 93, [](R& r) { r.HomeWins = 50; }, {50}},
      {"HomeLosses", 94, [](R& r) { r.HomeLosses = 31; }, {31}},
      {"Streak", 95, [](R& r) { r.Streak = -3; }, Int16Bytes(-3)},
      {"DivisionWins", 97, [](R& r) { r.DivisionWins = 12; }, {12}},
      {"DivisionLosses", 98, [](R& r) { r.DivisionLosses = 13; }, {13}},
      {"Roster(0)", 99, [](R& r) { r.Roster[0] = 5; }, Int16Bytes(5)},
      {"Roster(1)", 101, [](R& r) { r.Roster[1] = 4321; }, Int16Bytes(4321)},
      {"Roster(100)", 299, [](R& r) { r.Roster[100] = 777; }, Int16Bytes(777)},
      {"Batting vs left, set 1: AB", 301, [](R& r) { TeamBatting(r, 1, 1).AB = 600; }, Int16Bytes(600)},
      {"Batting vs left, set 2: HR", 327, [](R& r) { TeamBatting(r, 1, 2).HR = 40; }, Int16Bytes(40)},
      {"Batting vs right, set 1: Triples", 353, [](R& r) { TeamBatting(r, 2, 1).Triples = 9; }, Int16Bytes(9)},
      {"Batting vs right, set 2: SF", 395, [](R& r) { TeamBatting(r, 2, 2).SF = 11; }, Int16Bytes(11)},
      {"HomeBatting.AB", 397, [](R& r) { r.HomeBatting.AB = 2700; }, Int16Bytes(2700)},
      {"Field421", 421, [](R& r) { r.Field421.AB = 1; }, Int16Bytes(1)},
      {"ClutchBatting.H", 445 + 8, [](R& r) { r.ClutchBatting.H = 77; }, Int16Bytes(77)},
      {"PinchBatting.AB", 469, [](R& r) { r.PinchBatting.AB = 180; }, Int16Bytes(180)},
      {"Field493", 493 + 22, [](R& r) { r.Field493.SF = 2; }, Int16Bytes(2)},
      {"BattingTotals(1).G", 517, [](R& r) { r.BattingTotals[1].G = 162; }, Int16Bytes(162)},
      {"BattingTotals(1).Field8", 525, [](R& r) { r.BattingTotals[1].Field8.Set("abcd"); }, TextBytes("abcd", 4)},
      {"BattingTotals(2).GrandSlams", 548, [](R& r) { r.BattingTotals[2].GrandSlams = 6; }, Int16Bytes(6)},
      {"BattingTotals(2).GIDP", 550, [](R& r) { r.BattingTotals[2].GIDP = 120; }, Int16Bytes(120)},
      {"BattingTotals(2).Field16", 552, [](R& r) { r.BattingTotals[2].Field16.Set("xyz"); }, TextBytes("xyz", 3)},
      {"Opponents vs right, set 1: AB", 603, [](R& r) { TeamOpponentBatting(r, 2, 1).AB = 5500; },
       Int16Bytes(5500)},
      {"Field651", 651, [](R& r) { r.Field651[0].AB = 3; }, Int16Bytes(3)},
      {"PitchingTotals(1).G", 747, [](R& r) { r.PitchingTotals[1].G = 162; }, Int16Bytes(162)},
      {"PitchingTotals(1).Field7", 761, [](R& r) { r.PitchingTotals[1].Field7 = 4; }, Int16Bytes(4)},
      {"PitchingTotals(1).Outs", 779, [](R& r) { r.PitchingTotals[1].Outs = 4350; }, Int16Bytes(4350)},
      {"PitchingTotals(1).StarterReliefStamp", 781, [](R& r) { r.PitchingTotals[1].StarterReliefStamp = 99; },
       {99}},
      {"PitchingTotals(1).RelieverER", 788, [](R& r) { r.PitchingTotals[1].RelieverER = 210; },
       Int16Bytes(210)},
      {"PitchingTotals(1).LoadStamp", 790, [](R& r) { r.PitchingTotals[1].LoadStamp = 99; }, {99}},
      {"PitchingTotals(2).PoorPlays", 839, [](R& r) { r.PitchingTotals[2].PoorPlays = 8; }, Int16Bytes(8)},
      {"FieldingTotals(1).G", 843, [](R& r) { r.FieldingTotals[1].G = 1400; }, Int16Bytes(1400)},
      {"FieldingTotals(1).TP", 853, [](R& r) { r.FieldingTotals[1].TP = 2; }, {2}},
      {"FieldingTotals(2).GreatPlays", 867, [](R& r) { r.FieldingTotals[2].GreatPlays = 31; }, Int16Bytes(31)},
      {"RealWins", 869, [](R& r) { r.RealWins = 91; }, Int16Bytes(91)},
      {"RealLosses", 871, [](R& r) { r.RealLosses = 71; }, Int16Bytes(71)},
      {"OutfieldAssists(1)", 873, [](R& r) { r.OutfieldAssists[1] = 30; }, Int16Bytes(30)},
      {"StolenBasesAllowed(2)", 879, [](R& r) { r.StolenBasesAllowed[2] = 90; }, Int16Bytes(90)},
      {"CaughtStealing(1)", 881, [](R& r) { r.CaughtStealing[1] = 40; }, Int16Bytes(40)},
      {"PassedBalls(2)", 887, [](R& r) { r.PassedBalls[2] = 9; }, Int16Bytes(9)},
      {"OpponentWinsOld(1)", 889, [](R& r) { r.OpponentWinsOld[1] = 10; }, {10}},
      {"OpponentWinsOld(80)", 968, [](R& r) { r.OpponentWinsOld[80] = 11; }, {11}},
      {"DoublePlays(1)", 969, [](R& r) { r.DoublePlays[1] = 150; }, Int16Bytes(150)},
      {"TriplePlays(2)", 975, [](R& r) { r.TriplePlays[2] = 1; }, Int16Bytes(1)},
      {"LeftOnBase(1)", 977, [](R& r) { r.LeftOnBase[1] = 1100; }, Int16Bytes(1100)},
      {"RoadForeColor", 981, [](R& r) { r.RoadForeColor = 0xFF; }, Int32Bytes(0xFF)},
      {"RoadBackColor", 985, [](R& r) { r.RoadBackColor = 0xFFFFFF; }, Int32Bytes(0xFFFFFF)},
      {"ColorStamp", 989, [](R& r) { r.ColorStamp = 7; }, {7}},
      {"LastTen(1)", 990, [](R& r) { r.LastTen[1] = 2; }, {2}},
      {"LastTen(10)", 999, [](R& r) { r.LastTen[10] = 1; }, {1}},
  });
}

// Goes the other way from the table: it begins with bytes, not field values, so it also covers
// bytes that no setter above would produce.
TEST(TeamRecordTest, ArbitraryBytesRoundTrip) { test::ExpectBytesRoundTrip<TeamRecord>(); }

// The accessors take split and set from 1 to 2, and anything else must throw, because a plain
// offset calculation would land on other valid bytes of the record.
TEST(TeamRecordTest, SplitIndexesOutsideTheTwoSetsAreRefused) {
  TeamRecord team;
  // Set 3 of split 1 would work out to 301 + 48 = 349, which is split 2, set 1: a wrong but
  // plausible line.
  EXPECT_THROW(TeamBatting(team, 1, 3), std::out_of_range);
  // Zero is refused as well, since both indexes count from 1; split 0 would fall at 253, inside
  // the roster.
  EXPECT_THROW(TeamBatting(team, 0, 1), std::out_of_range);
  EXPECT_THROW(TeamOpponentBatting(team, 3, 2), std::out_of_range);
}

}  // namespace
}  // namespace zephra::store

/*
 * Fixes where the fields of the manager record lie in its packed bytes, and which indexes its
 * table helpers accept. A long list of cases pairs a setter with an offset and the bytes expected
 * there, and a round trip of arbitrary bytes reaches the stretches that the list passes over.
 * DepthChartRank and PreferredReliever hand out references into tables with several indexes, so
 * they are tried both at the corners of their tables and just outside them. The offsets are plain
 * numbers, independent of the record's own field list, so a change in that list shows up here.
 */
#include <gtest/gtest.h>

#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "support/files/record_layout.h"

namespace zephra::store {
namespace {

using test::Int16Bytes;
using test::Int32Bytes;
using test::TextBytes;

// The last field, Field19870, starts at 19870 and is 114 bytes wide, and 19870 + 114 gives the
// 19984 expected here. Inserting or widening a field anywhere before it therefore breaks this
// total as well as the offsets behind the change.
TEST(ManagerRecordTest, UsesTheBytesItsLayoutGives) {
  EXPECT_EQ(PackedSize<ManagerRecord>(), 19984u);
  // The packed bytes may be fewer than the record length but must not exceed it, or a record would
  // run past the space set aside for it. The cast makes both sides std::size_t, so no signed value
  // is compared with an unsigned one.
  EXPECT_LE(PackedSize<ManagerRecord>(), static_cast<std::size_t>(kManagerRecordLength));
}

// In the tables with two or three indexes the slot varies fastest, 100 slots to a block, and the
// hand or lineup slowest. Depth ranks start at position 2, so a hand takes 9 * 100 bytes: hand 2,
// position 10, slot 100 is at 11367 + 900 + 800 + 99 = 13166. SavedLineupSpot for slot 2, lineup 3
// is 201 bytes into its table, at 15168 + 200 + 1 = 15369. Changing the order of the indexes would
// still pass at a table's first entry, which is why later entries are listed too.
TEST(ManagerRecordTest, FieldsLieAtTheirOffsets) {
  using R = ManagerRecord;
  // A case gives a label, an offset from the record's start, a setter and the expected bytes. The
  // number after a text is the field's width, and widths and offsets have to agree: Field46 is 155
  // wide, and 46 + 155 = 201 is where AkaStamp lies. Single-index tables count from 1 except
  // Tendencies, which counts from 0. Preferred relievers have 7 * 7 = 49 entries to a choice, with
  // the choice counted from 1 and the other two indexes from 0: choice 3, 6, 6 is at 19375 + 98 +
  // 42 + 6 = 19521.
  test::ExpectLayout<R>({
      {"Field0", 0, [](R& r) { r.Field0.Set("x"); }, TextBytes("x", 46)},
      {"Field46", 46, [](R& r) { r.Field46.Set("y"); }, TextBytes("y", 155)},
      {"AkaStamp", 201, [](R& r) { r.AkaStamp = 199; }, {199}},
      {"Aka(1)", 202, [](R& r) { r.Aka[1].Set("BSN"); }, TextBytes("BSN", 3)},
      {"Aka(6)", 217, [](R& r) { r.Aka[6].Set("MLN"); }, TextBytes("MLN", 3)},
      {"FontStamp", 220, [](R& r) { r.FontStamp = 99; }, {99}},
      {"TeamFont", 221, [](R& r) { r.TeamFont.Set("Arial"); }, TextBytes("Arial", 30)},
      {"SeasonRepairStamp", 251, [](R& r) { r.SeasonRepairStamp = 99; }, {99}},
      {"VictorySongStamp", 252, [](R& r) { r.VictorySongStamp = 99; }, {99}},
      {"VictorySong", 253, [](R& r) { r.VictorySong.Set("win.wav"); }, TextBytes("win.wav", 40)},
      {"DHRuleStamp", 293, [](R& r) { r.DHRuleStamp = 99; }, {99}},
      {"DHRule", 294, [](R& r) { r.DHRule = 2; }, {2}},
      {"OpenerPullChoice(1)", 295, [](R& r) { r.OpenerPullChoice[1] = 4; }, {4}},
      {"OpenerPullChoice(100)", 394, [](R& r) { r.OpenerPullChoice[100] = 13; }, {13}},
      {"RosterPreferencesStamp", 395, [](R& r) { r.RosterPreferencesStamp = 33; }, {33}},
      {"GMRosterPreferences(1)", 396, [](R& r) { r.GMRosterPreferences[1] = 12; }, {12}},
      {"GMRosterPreferences(5)", 400, [](R& r) { r.GMRosterPreferences[5] = 6; }, {6}},
      {"NextLineupRepairStamp", 401, [](R& r) { r.NextLineupRepairStamp = 99; }, {99}},
      {"AdvanceNextLineupStamp", 402, [](R& r) { r.AdvanceNextLineupStamp = 99; }, {99}},
      {"AdvanceNextLineup", 403, [](R& r) { r.AdvanceNextLineup = 1; }, {1}},
      {"EarlySplitEstimateStamp", 404, [](R& r) { r.EarlySplitEstimateStamp = 22; }, {22}},
      {"ClearedTextsStamp", 405, [](R& r) { r.ClearedTextsStamp = 99; }, {99}},
      {"ClearedTexts(1)", 406, [](R& r) { r.ClearedTexts[1].Set("abc"); }, TextBytes("abc", 3)},
      {"SavedLineupClearStamp", 415, [](R& r) { r.SavedLineupClearStamp = 123; }, {123}},
      {"WorkhorseDefaultStamp", 416, [](R& r) { r.WorkhorseDefaultStamp = 99; }, {99}},
      {"PlayoffWins", 417, [](R& r) { r.PlayoffWins = 11; }, Int16Bytes(11)},
      {"PlayoffLosses", 419, [](R& r) { r.PlayoffLosses = 4; }, Int16Bytes(4)},
      {"PullStarterChoice(1)", 421, [](R& r) { r.PullStarterChoice[1] = 5; }, {5}},
      {"PullRelieverChoice(1)", 521, [](R& r) { r.PullRelieverChoice[1] = 3; }, {3}},
      {"Field621", 621, [](R& r) { r.Field621.Set("z"); }, TextBytes("z", 12)},
      {"EraClass", 633, [](R& r) { r.EraClass = 3; }, {3}},
      {"EraClass2", 634, [](R& r) { r.EraClass2 = 2; }, {2}},
      {"Tendencies(0)", 635, [](R& r) { r.Tendencies[0] = 1; }, {1}},
      {"Tendencies(9)", 644, [](R& r) { r.Tendencies[9] = 2; }, {2}},
      {"Tendencies(100)", 735, [](R& r) { r.Tendencies[100] = 3; }, {3}},
      {"Field736", 736, [](R& r) { r.Field736.Set("w"); }, TextBytes("w", 11)},
      {"BullpenSpot(1)", 10667, [](R& r) { r.BullpenSpot[1] = 1; }, {1}},
      {"LongRelief(1)", 10767, [](R& r) { r.LongRelief[1] = 1; }, {1}},
      {"MopUp(100)", 10966, [](R& r) { r.MopUp[100] = 1; }, {1}},
      {"SetupRank(slot 1, hand 1)", 10967, [](R& r) { r.SetupRank(1, 1) = 2; }, {2}},
      {"SetupRank(slot 100, hand 2)", 11166, [](R& r) { r.SetupRank(100, 2) = 3; }, {3}},
      {"CloserRank(slot 1, hand 2)", 11267, [](R& r) { r.CloserRank(1, 2) = 1; }, {1}},
      {"Depth rank: hand 1, position 2, slot 1", 11367, [](R& r) { DepthChartRank(r, 1, 2, 1) = 1; }, {1}},
      {"Depth rank: hand 1, position 6, slot 3", 11769, [](R& r) { DepthChartRank(r, 1, 6, 3) = 2; }, {2}},
      {"Depth rank: hand 2, position 10, slot 100", 13166, [](R& r) { DepthChartRank(r, 2, 10, 100) = 4; },
       {4}},
      {"Field13167", 13167, [](R& r) { r.Field13167.Set("q"); }, TextBytes("q", 800)},
      {"PinchHitRank(slot 1, hand 1)", 13967, [](R& r) { r.PinchHitRank(1, 1) = 5; }, {5}},
      {"ManagerTeamNumber", 14167, [](R& r) { r.ManagerTeamNumber = 12; }, {12}},
      {"SavedLineupPosition(slot 1, lineup 1)", 14168, [](R& r) { r.SavedLineupPosition(1, 1) = 8; }, {8}},
      {"SavedLineupPosition(slot 100, lineup 10)", 15167, [](R& r) { r.SavedLineupPosition(100, 10) = 9; },
       {9}},
      {"SavedLineupSpot(slot 2, lineup 3)", 15369, [](R& r) { r.SavedLineupSpot(2, 3) = 4; }, {4}},
      {"Inactive(1)", 16168, [](R& r) { r.Inactive[1] = 1; }, {1}},
      {"CurrentMonth", 16268, [](R& r) { r.CurrentMonth = 6; }, {6}},
      {"CurrentDay", 16269, [](R& r) { r.CurrentDay = 1; }, {1}},
      {"ManagerDefaultsStamp", 16270, [](R& r) { r.ManagerDefaultsStamp = 55; }, {55}},
      {"PitchOnlyInBlowouts(1)", 16271, [](R& r) { r.PitchOnlyInBlowouts[1] = 1; }, {1}},
      {"DontPitchInBlowouts(1)", 16371, [](R& r) { r.DontPitchInBlowouts[1] = 1; }, {1}},
      {"TimesDeactivated(1)", 16671, [](R& r) { r.TimesDeactivated[1] = 2; }, {2}},
      {"PullForLateDefensiveSub(100)", 17470, [](R& r) { r.PullForLateDefensiveSub[100] = 1; }, {1}},
      {"PreferredBatSpot(slot 1, 2)", 17571, [](R& r) { r.PreferredBatSpot(1, 2) = 3; }, {3}},
      {"PinchHitForWhen(slot 1, 4)", 17971, [](R& r) { r.PinchHitForWhen(1, 4) = 1; }, {1}},
      {"PullWhenTired(1)", 18071, [](R& r) { r.PullWhenTired[1] = 1; }, {1}},
      {"PullForCloser(1)", 18171, [](R& r) { r.PullForCloser[1] = 1; }, {1}},
      {"DontPitchInRelief(1)", 18271, [](R& r) { r.DontPitchInRelief[1] = 1; }, {1}},
      {"DontPitchAsStarter(1)", 18371, [](R& r) { r.DontPitchAsStarter[1] = 1; }, {1}},
      {"UseAsPinchRunner(1)", 18471, [](R& r) { r.UseAsPinchRunner[1] = 1; }, {1}},
      {"DontPullForLateDefensiveSub(1)", 18571, [](R& r) { r.DontPullForLateDefensiveSub[1] = 1; }, {1}},
      {"PullForPinchRunners(1)", 18671, [](R& r) { r.PullForPinchRunners[1] = 1; }, {1}},
      {"NeverPullForPinchRunners(1)", 18771, [](R& r) { r.NeverPullForPinchRunners[1] = 1; }, {1}},
      {"NeverPullForPinchHitter(1)", 18871, [](R& r) { r.NeverPullForPinchHitter[1] = 1; }, {1}},
      {"SubForPaceOverRealUsage", 18971, [](R& r) { r.SubForPaceOverRealUsage = 1; }, {1}},
      {"NextLineupVsLeft", 18972, [](R& r) { r.NextLineupVsLeft = 5; }, {5}},
      {"NextLineupVsRight", 18973, [](R& r) { r.NextLineupVsRight = 6; }, {6}},
      {"RoadColorStamp", 18974, [](R& r) { r.RoadColorStamp = 6; }, {6}},
      {"StarterDontPitchPast(slot 1, 1)", 18975, [](R& r) { r.StarterDontPitchPast(1, 1) = 7; }, {7}},
      {"StarterDontPitchPast(slot 100, 4)", 19374, [](R& r) { r.StarterDontPitchPast(100, 4) = 8; }, {8}},
      {"Preferred reliever: choice 1, behind 4+, 1st-4th", 19375,
       [](R& r) { PreferredReliever(r, 1, 0, 0) = 11; }, {11}},
      {"Preferred reliever: choice 2, tied, 9th", 19375 + 49 + 21 + 5,
       [](R& r) { PreferredReliever(r, 2, 3, 5) = 12; }, {12}},
      {"Preferred reliever: choice 3, lead 4+, 10th on", 19521,
       [](R& r) { PreferredReliever(r, 3, 6, 6) = 13; }, {13}},
      {"PreferredRelieversStamp", 19522, [](R& r) { r.PreferredRelieversStamp = 99; }, {99}},
      {"DontPitchWhenBehind(1)", 19523, [](R& r) { r.DontPitchWhenBehind[1] = 1; }, {1}},
      {"DontPitchWhenLeading(100)", 19722, [](R& r) { r.DontPitchWhenLeading[100] = 1; }, {1}},
      {"ColorStamp", 19723, [](R& r) { r.ColorStamp = 4; }, {4}},
      {"ThirdColor", 19724, [](R& r) { r.ThirdColor = 0x00FF00; }, Int32Bytes(0x00FF00)},
      {"PitcherRolesStamp", 19728, [](R& r) { r.PitcherRolesStamp = 55; }, {55}},
      {"WinsVsLeftStarters", 19729, [](R& r) { r.WinsVsLeftStarters = 30; }, Int16Bytes(30)},
      {"LossesVsLeftStarters", 19731, [](R& r) { r.LossesVsLeftStarters = 20; }, Int16Bytes(20)},
      {"OneRunWins", 19733, [](R& r) { r.OneRunWins = 25; }, {25}},
      {"OneRunLosses", 19734, [](R& r) { r.OneRunLosses = 19; }, {19}},
      {"ExtraInningWins", 19735, [](R& r) { r.ExtraInningWins = 8; }, {8}},
      {"ExtraInningLosses", 19736, [](R& r) { r.ExtraInningLosses = 7; }, {7}},
      {"WinsVsRightStarters", 19737, [](R& r) { r.WinsVsRightStarters = 60; }, Int16Bytes(60)},
      {"LossesVsRightStarters", 19739, [](R& r) { r.LossesVsRightStarters = 52; }, Int16Bytes(52)},
      {"EarlyStrikeoutStamp", 19741, [](R& r) { r.EarlyStrikeoutStamp = 99; }, {99}},
      {"Field19742", 19742, [](R& r) { r.Field19742 = 1; }, {1}},
      {"PullForCloserStamp", 19743, [](R& r) { r.PullForCloserStamp = 22; }, {22}},
      {"SaveStamp", 19744, [](R& r) { r.SaveStamp = 33; }, {33}},
      {"Field19745", 19745, [](R& r) { r.Field19745 = 1; }, {1}},
      {"TimeZoneStamp", 19746, [](R& r) { r.TimeZoneStamp = 55; }, {55}},
      {"TimeZone", 19747, [](R& r) { r.TimeZone = 3; }, {3}},
      {"UniformStamp", 19748, [](R& r) { r.UniformStamp = 99; }, {99}},
      {"UniformFiles(1)", 19749, [](R& r) { r.UniformFiles[1].Set("road.png"); }, TextBytes("road.png", 30)},
      {"UniformFiles(2)", 19779, [](R& r) { r.UniformFiles[2].Set("home.png"); }, TextBytes("home.png", 30)},
      {"ManagerPhotoStamp", 19809, [](R& r) { r.ManagerPhotoStamp = 99; }, {99}},
      {"ManagerPhoto", 19810, [](R& r) { r.ManagerPhoto.Set("mgr.jpg"); }, TextBytes("mgr.jpg", 30)},
      {"ImportMark", 19840, [](R& r) { r.ImportMark = '7'; }, {'7'}},
      {"PitcherPickoffStamp", 19841, [](R& r) { r.PitcherPickoffStamp = 99; }, {99}},
      {"CatcherPickoffStamp", 19842, [](R& r) { r.CatcherPickoffStamp = 99; }, {99}},
      {"LineupOptionsStamp", 19843, [](R& r) { r.LineupOptionsStamp = 11; }, {11}},
      {"PresetLineupMinimum", 19844, [](R& r) { r.PresetLineupMinimum = 7; }, {7}},
      {"RealPALimit", 19845, [](R& r) { r.RealPALimit = 19; }, {19}},
      {"SubForTiredPlayers", 19846, [](R& r) { r.SubForTiredPlayers = 1; }, {1}},
      {"NeverAlterPresetLineups", 19847, [](R& r) { r.NeverAlterPresetLineups = 1; }, {1}},
      {"Field19848", 19848, [](R& r) { r.Field19848 = 1; }, {1}},
      {"ThinDepthMark", 19849, [](R& r) { r.ThinDepthMark = 99; }, {99}},
      {"ManagerSeason", 19850, [](R& r) { r.ManagerSeason = 2026; }, Int16Bytes(2026)},
      {"BattingOrderStamp", 19852, [](R& r) { r.BattingOrderStamp = 123; }, {123}},
      {"Stamp19853", 19853, [](R& r) { r.Stamp19853 = 99; }, {99}},
      {"ComputerGM", 19854, [](R& r) { r.ComputerGM = 1; }, {1}},
      {"UsagePreferenceStamp", 19855, [](R& r) { r.UsagePreferenceStamp = 177; }, {177}},
      {"UsagePreference", 19856, [](R& r) { r.UsagePreference = 1; }, {1}},
      {"UsageLimits2020Stamp", 19857, [](R& r) { r.UsageLimits2020Stamp = 99; }, {99}},
      {"PinchRunStamp", 19858, [](R& r) { r.PinchRunStamp = 99; }, {99}},
      {"NicknameRepairStamp", 19859, [](R& r) { r.NicknameRepairStamp = 99; }, {99}},
      {"DailyLineupStamp", 19860, [](R& r) { r.DailyLineupStamp = 199; }, {199}},
      {"PlatoonsStamp", 19861, [](R& r) { r.PlatoonsStamp = 133; }, {133}},
      {"LineupRebuildStamp", 19862, [](R& r) { r.LineupRebuildStamp = 144; }, {144}},
      {"Defaults1968Stamp", 19863, [](R& r) { r.Defaults1968Stamp = 199; }, {199}},
      {"Field19864", 19864, [](R& r) { r.Field19864 = 1; }, {1}},
      {"ManagerControlStamp", 19865, [](R& r) { r.ManagerControlStamp = 199; }, {199}},
      {"ManagerControl", 19866, [](R& r) { r.ManagerControl = 1; }, {1}},
      {"ResetRequest", 19867, [](R& r) { r.ResetRequest = 1; }, {1}},
      {"LegacyGMStamp", 19868, [](R& r) { r.LegacyGMStamp = 123; }, {123}},
      {"CloserDepthStamp", 19869, [](R& r) { r.CloserDepthStamp = 123; }, {123}},
      {"Field19870", 19870, [](R& r) { r.Field19870.Set("end"); }, TextBytes("end", 114)},
  });
}

// The cases above leave long stretches untouched, such as bytes 747 to 10666, between the end of
// Field736 and BullpenSpot. Arbitrary bytes come back unchanged only if a field carries each of
// them and none is adjusted on reading, so a field that tidied up its value while decoding would
// break this test.
TEST(ManagerRecordTest, ArbitraryBytesRoundTrip) { test::ExpectBytesRoundTrip<ManagerRecord>(); }

// With plain arithmetic, most of these indexes would land on another field or on another entry of
// the same table, so a wrong index would quietly read or overwrite good data. The checks accept
// std::out_of_range and no other exception. The examples below work out where each index would
// lead by the offsets tested above.
TEST(ManagerRecordTest, IndexesOutsideTheirTablesAreRefused) {
  ManagerRecord manager;
  // Position 1 has no depth rank, as the table begins at position 2. Counted on from there it
  // would fall 100 bytes before the table, at 11267, which is CloserRank for slot 1, hand 2.
  EXPECT_THROW(DepthChartRank(manager, 1, 1, 1), std::out_of_range);
  // There are two hands. A third would begin at 11367 + 2 * 900 = 13167, the first byte of
  // Field13167.
  EXPECT_THROW(DepthChartRank(manager, 3, 2, 1), std::out_of_range);
  // Slot 101 of position 2 would be slot 1 of position 3, at 11467. That is still inside the
  // table, so checking the final index alone would not catch it; each index needs its own range.
  EXPECT_THROW(DepthChartRank(manager, 1, 2, 101), std::out_of_range);
  // Choice 4 would begin right behind the table, at 19375 + 3 * 49 = 19522, on
  // PreferredRelieversStamp.
  EXPECT_THROW(PreferredReliever(manager, 4, 0, 0), std::out_of_range);
  // The second index ends at 6. A 7 would run on into choice 2, at 19375 + 49 = 19424, again
  // without leaving the table.
  EXPECT_THROW(PreferredReliever(manager, 1, 7, 0), std::out_of_range);
  // A negative index has to be refused as well: -1 would point at 19374, the last byte of
  // StarterDontPitchPast. Converting it to an unsigned type would still be caught by an upper
  // bound, but adding it to the other indexes first would not.
  EXPECT_THROW(PreferredReliever(manager, 1, 0, -1), std::out_of_range);
}

}  // namespace
}  // namespace zephra::store

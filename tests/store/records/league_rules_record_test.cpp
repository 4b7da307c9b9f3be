/*
 * Pins the byte layout of the league rules, draft log and draft preference records, and checks the
 * helpers that work on them. The layout tests set fields on a fresh record, encode it and compare
 * bytes at fixed offsets, while the round-trip test goes from bytes to fields and back. The
 * remaining tests call ClearEmptySlots, PhotoHeightRatioOf, PitchPenaltiesActiveIn and
 * UpgradeDraftLog directly. UpgradeDraftLog runs twice on the same two records, because its second
 * call must respect the marks the first one left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "store/records/league/draft_log_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

// A field added, dropped or widened moves everything behind it, and the total shows that even
// where no offset case looks.
TEST(LeagueRulesRecordTest, RecordsHaveTheirFileSizes) {
  EXPECT_EQ(PackedSize<LeagueRulesRecord>(), 3922u);
  EXPECT_EQ(PackedSize<DraftLogRecord>(), 22732u);
  EXPECT_EQ(PackedSize<DraftPreferences>(), 21842u);
}

struct OffsetCase {
  const char* field;
  std::function<void(LeagueRulesRecord&)> set;
  std::size_t offset;
  // May be shorter than the field. For League2Name three bytes are enough, as the space after NL
  // already shows the padding.
  std::vector<std::uint8_t> bytes;
};

TEST(LeagueRulesRecordTest, FieldsLieAtTheirOffsets) {
  // Numbers lie low byte first: 0x0102 gives 2, 1 and -2 gives 0xFE, 0xFF. A penalty row holds
  // levels 0 to 300, so row 1 of the bat table starts 301 bytes after row 0, at 2061 + 301 = 2362.
  const std::vector<OffsetCase> cases = {
      {"League2Name", [](auto& r) { r.League2Name.Set("NL"); }, 20, {'N', 'L', ' '}},
      {"LeagueZipName", [](auto& r) { r.LeagueZipName.Set("Z"); }, 59, {'Z'}},
      {"ProjectionSeasonYear", [](auto& r) { r.ProjectionSeasonYear = 0x0102; }, 154, {2, 1}},
      {"RulesSeasonGames", [](auto& r) { r.RulesSeasonGames = 162; }, 163, {162, 0}},
      {"UseDHByLeague 2", [](auto& r) { r.UseDHByLeague[2] = 1; }, 213, {1}},
      {"OldDivisionNames 2", [](auto& r) { r.OldDivisionNames[2].Set("E"); }, 242, {'E'}},
      {"RulesGameEra", [](auto& r) { r.RulesGameEra = 3; }, 383, {3, 0}},
      {"RulesScheduleName", [](auto& r) { r.RulesScheduleName.Set("A.SKD"); }, 388, {'A', '.'}},
      {"RosterLimitsMarker", [](auto& r) { r.RosterLimitsMarker = 97; }, 426, {97}},
      {"UsageExceptionIP", [](auto& r) { r.UsageExceptionIP = -2; }, 442, {0xFE, 0xFF}},
      {"RulesInnings", [](auto& r) { r.RulesInnings = 7; }, 463, {7}},
      {"HighlightAllTeams", [](auto& r) { r.HighlightAllTeams = 1; }, 568, {1}},
      {"ScheduleSeasonYear", [](auto& r) { r.ScheduleSeasonYear = 1950; }, 583, {0x9E, 0x07}},
      {"NoPitchIBB", [](auto& r) { r.NoPitchIBB = 1; }, 755, {1}},
      {"PauseScoreWithin 5", [](auto& r) { r.PauseScoreWithin[5] = 4; }, 845, {4}},
      {"BatterMilestonePauses 50", [](auto& r) { r.BatterMilestonePauses[50] = 1; }, 908, {1}},
      {"DraftEligibilityLimits 8", [](auto& r) { r.DraftEligibilityLimits[8] = 9999; }, 979, {0x0F, 0x27}},
      {"TravelPattern9", [](auto& r) { r.TravelPattern9 = 1; }, 991, {1}},
      {"LeagueLogoFile", [](auto& r) { r.LeagueLogoFile.Set("L"); }, 1005, {'L'}},
      {"PitcherMaxPlayoffs", [](auto& r) { r.PitcherMaxPlayoffs = 13; }, 1076, {13}},
      {"PauseTeamFlags 240", [](auto& r) { r.PauseTeamFlags[240] = 255; }, 1493, {255}},
      {"DivisionNames 12", [](auto& r) { r.DivisionNames[12].Set("W"); }, 1755, {'W'}},
      {"FavoriteTeamFlags 1", [](auto& r) { r.FavoriteTeamFlags[1] = 1; }, 1777, {1}},
      {"GidpEstimateCount", [](auto& r) { r.GidpEstimateCount = 1001; }, 2017, {0xE9, 0x03, 0, 0}},
      {"DuplicateCheckCount", [](auto& r) { r.DuplicateCheckCount = 4; }, 2021, {4, 0, 0, 0}},
      {"FreeAgentFieldingCount", [](auto& r) { r.FreeAgentFieldingCount = 0x0102; }, 2025, {2, 1, 0, 0}},
      {"FreeAgentPoolFlag", [](auto& r) { r.FreeAgentPoolFlag = 153; }, 2029, {153}},
      {"RookiePotentialFlag", [](auto& r) { r.RookiePotentialFlag = 121; }, 2033, {121}},
      {"RosterWarningSeason", [](auto& r) { r.RosterWarningSeason = 2026; }, 2054, {0xEA, 0x07}},
      {"Bat penalty row 1 level 0", [](auto& r) { Penalty(r.BatUsagePenalties, 1, 0) = 7; }, 2061 + 301, {7}},
      {"Start penalty row 1 level 300", [](auto& r) { Penalty(r.StartUsagePenalties, 1, 300) = 9; }, 3866, {9}},
      {"UsageExceptionWHIP", [](auto& r) { r.UsageExceptionWHIP = 2.0; }, 3879, {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {"ValueMinimum", [](auto& r) { r.ValueMinimum = 76; }, 3898, {76, 0, 0, 0}},
      {"LegacySeasonNumber", [](auto& r) { r.LegacySeasonNumber = 3; }, 3917, {3, 0}},
      {"LegacyRostersChanged", [](auto& r) { r.LegacyRostersChanged = 1; }, 3920, {1}},
      {"TeamsResavedMark", [](auto& r) { r.TeamsResavedMark = 99; }, 3921, {99}},
  };
  for (const OffsetCase& c : cases) {
    // A new record for each case keeps a value set by one case from hiding a wrong offset in
    // another.
    LeagueRulesRecord rules;
    c.set(rules);
    const std::vector<std::uint8_t> bytes = EncodeRecord(rules);
    for (std::size_t i = 0; i < c.bytes.size(); ++i) {
      EXPECT_EQ(bytes[c.offset + i], c.bytes[i]) << c.field << " byte " << i;
    }
  }
}

TEST(LeagueRulesRecordTest, ArbitraryBytesRoundTrip) {
  std::vector<std::uint8_t> bytes(3922);
  // 37 is odd, so the pattern runs through all 256 byte values before it repeats.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  LeagueRulesRecord rules;
  DecodeRecord(bytes.data(), bytes.size(), rules);
  // Holds only if some field carries each of the 3922 bytes and no field changes its value on the
  // way through.
  EXPECT_EQ(EncodeRecord(rules), bytes);
}

TEST(LeagueRulesRecordTest, EmptySlotsAreClearedForWriting) {
  // The fill has no zero byte, so a zero in the written bytes can only come from the clearing.
  std::vector<std::uint8_t> bytes(3922, 0xAB);
  LeagueRulesRecord rules;
  DecodeRecord(bytes.data(), bytes.size(), rules);
  ClearEmptySlots(rules);
  const std::vector<std::uint8_t> written = EncodeRecord(rules);
  int zeros = 0;
  for (std::uint8_t b : written) zeros += b == 0;
  // The total guards against clearing too much, which the four sampled offsets below could not
  // show.
  EXPECT_EQ(zeros, 204);
  for (std::size_t offset : {168u, 211u, 594u, 753u}) EXPECT_EQ(written[offset], 0) << offset;
  // The byte right after the cleared 211 keeps its value, which fixes the end of that slot.
  EXPECT_EQ(written[212], 0xAB);
}

TEST(LeagueRulesRecordTest, PhotoHeightRatioByChoice) {
  // Choice 7 gives back the second argument, here 0.9, while choices 0 to 6 have fixed ratios.
  // Choice 6 is the inverse of the 1.4 that choices 1 and 4 give.
  const std::vector<std::pair<int, double>> cases = {
      {0, 1.1}, {1, 1.4}, {2, 1.0}, {3, 1.25}, {4, 1.4}, {5, 1.5}, {6, 1.0 / 1.4}, {7, 0.9}};
  for (const auto& [choice, ratio] : cases) {
    EXPECT_DOUBLE_EQ(PhotoHeightRatioOf(choice, 0.9), ratio) << choice;
  }
}

TEST(LeagueRulesRecordTest, PitchPenaltiesActiveOnlyFromLowLevelsOfRowZero) {
  LeagueRulesRecord rules;
  EXPECT_FALSE(PitchPenaltiesActiveIn(rules));
  // Neither entry counts: the first lies in row 1, the second in row 0 but at level 40, one past
  // the levels looked at.
  Penalty(rules.PitchUsagePenalties, 1, 10) = 3;
  Penalty(rules.PitchUsagePenalties, 0, 40) = 3;
  EXPECT_FALSE(PitchPenaltiesActiveIn(rules));
  // Level 39 is the last that counts, and the smallest penalty, 1, is enough.
  Penalty(rules.PitchUsagePenalties, 0, 39) = 1;
  EXPECT_TRUE(PitchPenaltiesActiveIn(rules));
}

TEST(DraftLogRecordTest, TablesLieAtTheirOffsets) {
  DraftLogRecord log;
  log.Rounds = 5;
  log.LegacyOrder(2, 3) = 7;  // round 2, position 3
  log.ConversionMark = 199;
  log.DraftOrder(40, 240) = 9;
  log.GMKind[240] = 1;
  const std::vector<std::uint8_t> bytes = EncodeRecord(log);
  EXPECT_EQ(bytes[6], 5);
  // The round varies fastest, with 50 rounds to a position: 11 + 2 * 50 + 1 = 112.
  EXPECT_EQ(bytes[11 + (3 - 1) * 50 + (2 - 1)], 7);
  EXPECT_EQ(bytes[12891], 199);
  EXPECT_EQ(bytes[12892 + 239 * 40 + 39], 9);
  EXPECT_EQ(bytes[22731], 1);

  DraftPreferences prefs;
  prefs.Preferences(240, 6) = 10;  // team 240, kind 6
  prefs.DraftPicks(1, 2) = 0x0304;  // round 1, position 2
  prefs.PreferencesMark = 123;
  const std::vector<std::uint8_t> second = EncodeRecord(prefs);
  // Here the team varies fastest, 240 to a kind, so team 240 of kind 6 is at 5 * 240 + 239 = 1439.
  EXPECT_EQ(second[5 * 240 + 239], 10);
  // Picks take two bytes and 40 rounds make up a position, so position 2 starts 80 bytes into the
  // table.
  EXPECT_EQ(second[2400 + 40 * 2], 4);
  EXPECT_EQ(second[2400 + 40 * 2 + 1], 3);
  EXPECT_EQ(second[21841], 123);
}

TEST(DraftLogRecordTest, FormerTablesConvertOnceAndAgePreferencesStart) {
  DraftLogRecord log;
  DraftPreferences prefs;
  log.Rounds = 50;
  log.LegacyOrder(1, 80) = 12;
  log.LegacyOrder(41, 1) = 13;  // beyond the 40 rounds kept
  log.LegacyPicks(40, 5) = 321;
  log.LegacyGMKind[80] = 1;
  log.LegacyPreferences(4, 3) = 8;
  log.DraftOrder(1, 201) = 55;
  log.DraftOrder(1, 100) = 66;
  // Moves the former tables into both records, which is why it takes the pair. Rounds is cut from
  // 50 to 40, and of the two DraftOrder entries set beforehand, the one at position 201 is zeroed
  // while the one at 100 stays.
  UpgradeDraftLog(log, prefs);
  EXPECT_EQ(log.Rounds, 40);
  EXPECT_EQ(log.ConversionMark, 199);
  EXPECT_EQ(log.DraftOrder(1, 80), 12);
  EXPECT_EQ(prefs.DraftPicks(40, 5), 321);
  EXPECT_EQ(log.GMKind[80], 1);
  EXPECT_EQ(prefs.Preferences(4, 3), 8);
  EXPECT_EQ(log.DraftOrder(1, 201), 0);
  EXPECT_EQ(log.DraftOrder(1, 100), 66);
  EXPECT_EQ(prefs.AgePrefMark, 111);
  EXPECT_EQ(prefs.DraftAgePreference[1], 1);
  EXPECT_EQ(prefs.DraftAgePreference[240], 1);

  // Once converted, later edits stay.
  log.DraftOrder(1, 80) = 3;
  // Starting the age preferences again would put 1 over this 2, so the second call has to see the
  // mark 111.
  prefs.DraftAgePreference[7] = 2;
  UpgradeDraftLog(log, prefs);
  EXPECT_EQ(log.DraftOrder(1, 80), 3);
  EXPECT_EQ(prefs.DraftAgePreference[7], 2);
}

}  // namespace
}  // namespace zephra::store

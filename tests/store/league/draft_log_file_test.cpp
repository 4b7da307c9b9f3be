/*
 * Checks the draft log on disk against the tables in League(). Record 1 holds the log with its
 * conversion mark, record 2 the draft preferences with a mark of their own, each in a slot of
 * kDraftLogRecordLength bytes. The tests call ReadDraftLog before StartDraftPreferences, which
 * works on what was read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class DraftLogFileTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }

  std::filesystem::path LogPath() const { return folder_ / kDraftLogFile; }
  static std::uint8_t Byte(const std::string& bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes.at(at)); }
};

TEST_F(DraftLogFileTest, APickWrittenFromMemoryLiesAtItsOffsetAndReadsBack) {
  ReadDraftLog();
  StartDraftPreferences();
  const int round = 3;
  const int position = 7;
  League().DraftPrefs.DraftPicks(round, position) = 1234;
  WriteDraftLog();

  const std::string bytes = test::ReadRaw(LogPath());
  const std::size_t record2 = kDraftLogRecordLength;
  // Picks are two-byte numbers, low byte first, from byte 2400 of record 2, with 40 rounds to a
  // position. Round 3 of position 7 is cell 6 * 40 + 2 = 242, so it lies at 2400 + 484 = 2884.
  const std::size_t pick = record2 + 2400 + 2 * ((position - 1) * 40 + round - 1);
  EXPECT_EQ(Byte(bytes, 12891), 199);
  EXPECT_EQ(Byte(bytes, pick) + 256 * Byte(bytes, pick + 1), 1234);
  EXPECT_EQ(Byte(bytes, record2 + 21600), 111);
  EXPECT_EQ(Byte(bytes, record2 + 21841), 123);

  // Emptying the table proves that the 1234 below comes from the file.
  League().DraftPrefs = DraftPreferences{};
  ReadDraftLog();
  EXPECT_EQ(League().DraftPrefs.DraftPicks(round, position), 1234);
}

TEST_F(DraftLogFileTest, AFormerLogOpensWithFortyRounds) {
  DraftLogRecord former;
  former.Rounds = 50;
  RecordFile(LogPath(), kDraftLogRecordLength).Write(1, former);
  ReadDraftLog();
  EXPECT_EQ(League().DraftLog.Rounds, 40);
}

TEST_F(DraftLogFileTest, TheDraftStartsThePreferencesNormalOnce) {
  struct Case {
    std::uint8_t mark;
    int preference;
  };
  // With mark 0 the stored 7 is reset to 0; with mark 123 the preferences count as started and the
  // 7 stays.
  for (const Case c : {Case{0, 0}, Case{123, 7}}) {
    DraftLogRecord converted;
    converted.ConversionMark = 199;
    DraftPreferences preferences;
    preferences.PreferencesMark = c.mark;
    preferences.Preferences(230, 3) = 7;
    RecordFile file(LogPath(), kDraftLogRecordLength);
    file.Write(1, converted);
    file.Write(2, preferences);
    ReadDraftLog();
    StartDraftPreferences();
    EXPECT_EQ(League().DraftPrefs.Preferences(230, 3), c.preference) << int{c.mark};
    // WriteDraftLog is not called here, so the mark and the value must have been saved by the
    // calls above.
    const DraftPreferences written = file.Read<DraftPreferences>(2);
    EXPECT_EQ(written.PreferencesMark, 123);
    EXPECT_EQ(written.Preferences(230, 3), c.preference);
  }
}

}  // namespace
}  // namespace zephra::store

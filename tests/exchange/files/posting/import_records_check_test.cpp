/*
 * Tests how an imported game enters the record books. The fixture builds a box with one visiting
 * batter who hit three home runs, and keeps the league and all-time books in separate folders.
 * Each test calls ImportRecordsCheck and then reads the book files' raw bytes, the books in memory
 * or the player's game line.
 */
#include "exchange/files/posting/import_records_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state.h"
#include "narration/vocabulary/stat_names.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr int kHomeRuns = 9;
constexpr int kSlot = 4;

class ImportRecordsCheckTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    narration::LoadRecordStatNames();
    ClearGameLines();
    allTime_ = folder_.Path() / "alltime";
    fs::create_directory(allTime_);
    // A data root apart from the league folder gives the all-time book its own file, so each book
    // can be checked without the other.
    store::Folders().DataRoot = allTime_;
    box_.Header.SideTeam[1] = kVisitors;
    box_.Header.SideTeam[2] = kHome;
    box_.Header.Year = 2025;
    box_.Header.Month = 5;
    box_.Header.Day = 3;
    const int k = postgame::BoxEntry(1, 1);
    // This number ties the box entry to the player in roster slot 4, whose game line the tests
    // read afterwards.
    box_.Game.PlayerNumbers[k] = static_cast<std::int16_t>(PlayerNumber(1, kSlot));
    box_.Game.BattingExtra[k].G = 1;
    box_.Game.Batting(k, 2).AB = 4;
    box_.Game.Batting(k, 2).H = 3;
    box_.Game.Batting(k, 2).HR = 3;
    box_.Game.Fielding(k, 9).G = 1;
    box_.Game.Fielding(k, 9).TP = 2;  // the pitcher's double plays induced
  }

  // The game home runs of book 2's first place in the book of `folder`.
  static int GameHomeRunRecord(const fs::path& folder) {
    const std::string file = test::ReadRaw(folder / store::kRecordBookFile);
    // The file holds 300-byte records, two books for each statistic. Book 2 of statistic 9 has 17
    // records before it, so it starts at byte 5100.
    const std::size_t at = ((kHomeRuns - 1) * 2 + 2 - 1) * 300;
    // A missing or too short file gives -1, which differs from a stored record of 0.
    if (file.size() < at + 2) return -1;
    // The value is stored as two bytes, the low one first.
    return static_cast<std::int16_t>(static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8);
  }

  postgame::BoxScoreRecord box_;
  fs::path allTime_;
};

TEST_F(ImportRecordsCheckTest, TheEntrysGameLineEntersTheLeagueBookAndTheAllTimeBookWhenAsked) {
  struct Case {
    int allTime;
    int leagueRecord;
    int allTimeRecord;
  };
  for (const Case c : {Case{0, 3, -1}, Case{1, 3, 3}}) {
    fs::remove(folder_.Path() / store::kRecordBookFile);
    fs::remove(allTime_ / store::kRecordBookFile);
    // The books in memory are cleared along with the files; otherwise the first case's record
    // would already stand when the second one is checked.
    store::RecordBooks() = {};
    store::League().LeagueRules.ApplyAllTimeRecords = static_cast<std::uint8_t>(c.allTime);
    ImportRecordsCheck(1, box_, false);
    EXPECT_EQ(GameHomeRunRecord(folder_.Path()), c.leagueRecord) << c.allTime;
    EXPECT_EQ(GameHomeRunRecord(allTime_), c.allTimeRecord) << c.allTime;
  }
  EXPECT_EQ(store::RecordBooks().RecordBook(2, kHomeRuns).Dates[1].Str(), "5/3/2025");
  const store::PlayerRecord& p = Player(1, kSlot);
  // Two calls have run by now, and the line holds 3, not 6: each call fills it afresh instead of
  // adding to it.
  EXPECT_EQ(p.Batting(3, 2).HR, 3);
  // Cell 5 at position 9 is the pitcher's double plays induced, never triple plays.
  EXPECT_EQ(p.Fielding(9, 3).TP, 0);
  EXPECT_EQ(p.Pitching[3].GIDPInduced, 2);
}

TEST_F(ImportRecordsCheckTest, APlayoffGameChangesNoBookNorTheDate) {
  store::League().LeagueRules.ApplyAllTimeRecords = 1;
  // This year differs from the box's 2025, so any change of the date would show.
  game::Game().Records.CurrentYear = 2019;
  ImportRecordsCheck(1, box_, true);
  EXPECT_FALSE(fs::exists(folder_.Path() / store::kRecordBookFile));
  EXPECT_FALSE(fs::exists(allTime_ / store::kRecordBookFile));
  EXPECT_EQ(game::Game().Records.CurrentYear, 2019);
  EXPECT_EQ(Player(1, kSlot).Batting(3, 2).HR, 0);
}

TEST_F(ImportRecordsCheckTest, AFormerTeamRecordTakesNoPartInTheChecks) {
  // A number 100 above the team's own marks a former-team record, although the box entry still
  // points to this player.
  Player(1, kSlot).Team = kVisitors + 100;
  ImportRecordsCheck(1, box_, false);
  EXPECT_EQ(Player(1, kSlot).Batting(3, 2).HR, 0);
  // Only the absence of the three home runs is required here; whether a book file gets written is
  // left open.
  EXPECT_NE(GameHomeRunRecord(folder_.Path()), 3);
}

}  // namespace
}  // namespace zephra::exchange::files

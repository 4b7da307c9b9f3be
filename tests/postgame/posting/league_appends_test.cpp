/*
 * Checks how posting adds records to the played-games file and the win-loss log. The next record
 * number comes from the file's length, and the record is written at that place and filled with
 * zeros to the end of its slot. An appended game also goes into the league's table in memory,
 * which later team loads may reuse as long as it counts as current. The fixture points the league
 * folder at a test folder, so the tests can prepare files of a chosen length and compare the bytes
 * afterwards.
 */
#include <gtest/gtest.h>

#include "postgame/posting/append_record.h"
#include "postgame/posting/game_score_append.h"
#include "postgame/posting/win_loss_log.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/team_load/played_games_cache.h"
#include "support/files/raw_file.h"
#include "store/records/record_codec.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

class LeagueAppendsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
  }
};

TEST(AppendRecord, AShortLastRecordStillCounts) {
  // The results fit the whole part of length / recordLength + fraction, plus 1. For 56744 that is
  // 56.744 + 0.99 = 57.734, so 57 records are there and 58 is next; a plain division would give 57
  // and overwrite the short last record.
  const struct {
    std::uint64_t length;
    int recordLength;
    double fraction;
    int next;
  } cases[] = {{0, 1000, 0.99, 1}, {57000, 1000, 0.99, 58}, {56744, 1000, 0.99, 58}, {72, 40, 0.8, 3},
               {80, 40, 0.8, 3}, {100, 100, 0.9, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(NextAppendRecord(c.length, c.recordLength, c.fraction), c.next) << c.length;
  }
}

TEST_F(LeagueAppendsTest, APlayedGameTakesTheNextRecordAndWrites744Bytes) {
  test::WriteRaw(folder_.Path() / "BBSCORES", std::string(57000, 'x'));
  // Asking for the number reserves nothing: the append below gets the same 58.
  EXPECT_EQ(NextPlayedGameNumber(), 58);
  store::GameScoreRecord score;
  score.Game.ResultFormatYear = 2004;
  score.Game.BoxFile = "BOX58";
  score.ClearedMarker = 99;
  EXPECT_EQ(AppendGameScore(score), 58);
  const std::string bytes = test::ReadRaw(folder_.Path() / "BBSCORES");
  // The record's 744 bytes, then zeros to the end of its slot.
  ASSERT_EQ(bytes.size(), 57000u + 1000u);
  EXPECT_EQ(bytes.substr(57000 + 744), std::string(1000 - 744, '\0'));
  // 2004 is 0x07D4, stored low byte first.
  EXPECT_EQ(bytes.substr(57000 + 10, 2), std::string("\xD4\x07", 2));
  EXPECT_EQ(bytes.substr(57000 + 92, 11), "BOX58      ");
  EXPECT_EQ(static_cast<unsigned char>(bytes[57000 + 200]), 99);
  EXPECT_EQ(store::League().GameScoreCount, 58);
  // Record numbers start at 1 and the vector at 0, so record 58 is element 57. The table grows to
  // full length although this test loaded none of the 57 games before it.
  ASSERT_EQ(store::League().GameScores.size(), 58u);
  EXPECT_EQ(store::League().GameScores[57].Game.BoxFile.Str(), "BOX58");
}

// The loader's played games, current before a game is appended, stay
// current after it and hold what reading the file again gives, so the next
// team load does not read the whole file again.
TEST_F(LeagueAppendsTest, AnAppendedGameKeepsTheLoadersPlayedGamesCurrent) {
  // No game has been appended yet, and a refresh at this point still counts as current; without it
  // the appends would have no current table to keep up.
  store::RefreshGameScores();
  ASSERT_TRUE(store::GameScoresCurrent());
  store::GameScoreRecord score;
  score.Game.Year = 2004;
  score.ClearedMarker = 99;
  // This text lies past the 744 bytes that reach the file, so reading the file again cannot bring
  // it back, and the kept record must match what is read.
  score.Reserved744.Set("not written");
  for (const char* box : {"BOX1", "BOX2"}) {
    score.Game.BoxFile = box;
    AppendGameScore(score);
  }
  EXPECT_TRUE(store::GameScoresCurrent());
  // A copy is needed because the load below refills the same table.
  const std::vector<store::GameScoreRecord> kept = store::League().GameScores;
  store::LoadGameScores();
  ASSERT_EQ(store::League().GameScores.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(store::EncodeRecord(kept[i]), store::EncodeRecord(store::League().GameScores[i])) << i;
  }
}

TEST_F(LeagueAppendsTest, AnAppendLeavesTablesNotReadFromTheFilesToBeRead) {
  store::GameScoreRecord score;
  score.ClearedMarker = 99;
  AppendGameScore(score);
  EXPECT_FALSE(store::GameScoresCurrent()) << "never read";
  // Reading first separates this case from the one above, where the table had never been read.
  store::RefreshGameScores();
  store::League().PlayoffsActive = true;
  AppendGameScore(score);
  EXPECT_FALSE(store::GameScoresCurrent()) << "a playoff game is marked by the reading";
}

TEST_F(LeagueAppendsTest, TheWinLossLogAppendsVisitorsThenHome) {
  test::WriteRaw(folder_.Path() / "BBWL", std::string(72, '\0'));
  store::Sides().SideTeam[1] = 7;
  store::Sides().SideTeam[2] = 45;
  store::Teams(7).Wins = 12;
  store::Teams(7).Streak = -2;
  store::Teams(45).Losses = 300;
  store::Teams(45).LastTen[1] = 2;
  // 72 bytes are one full slot of 40 and a short record of 32, so the visitors take record 3 at
  // byte 80 and the home side record 4 at byte 120. The number returned is the visitors'.
  EXPECT_EQ(AppendWinLossRecords(6, 14), 3);
  const std::string bytes = test::ReadRaw(folder_.Path() / "BBWL");
  ASSERT_EQ(bytes.size(), 80u + 80u);
  // The home record's 32 bytes end at 152, and zeros fill the rest of its slot.
  EXPECT_EQ(bytes.substr(152), std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(80, 8), std::string("\x06\x0E\x07\x00\x0C\x00\x00\x00", 8));
  EXPECT_EQ(bytes.substr(88, 2), std::string("\xFE\xFF", 2));
  EXPECT_EQ(bytes.substr(120, 2), std::string("\x06\x0E", 2));
  // 300 losses are 0x012C, low byte first; a one-byte count could not hold them.
  EXPECT_EQ(bytes.substr(126, 2), std::string("\x2C\x01", 2));
  EXPECT_EQ(static_cast<unsigned char>(bytes[120 + 22]), 2);
}

TEST(WinLossRecord, PacksTo32Bytes) { EXPECT_EQ(store::PackedSize<WinLossRecord>(), 32u); }

}  // namespace
}  // namespace zephra::postgame

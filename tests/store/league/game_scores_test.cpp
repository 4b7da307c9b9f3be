/*
 * Checks how LoadGameScores fills League() from the score file BBSCORES and the playoff file
 * BBPLAYOFFS, and what it writes back. A test first puts its files and schedule in place, then
 * loads and looks at the tables, and in some cases at the file again. With a bracket present, the
 * schedule and the dates decide whether a game is marked P for playoff or L for league.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/schedule/game_scores.h"
#include "store/records/record_file.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class GameScoresTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    // Team 3 is the one team set up as being in a league; its 1977 is the year expected in a score
    // stored without one.
    teams_.Teams[3].Season = 1977;
    teams_.Teams[3].InLeague = true;
  }

  static ScheduleRecord Game(int visitor, int home, int month, int day, int runsV, int runsH, char mark) {
    ScheduleRecord g;
    g.VisitorTeam = static_cast<std::uint8_t>(visitor);
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Runs[1] = static_cast<std::uint8_t>(runsV);
    g.Runs[2] = static_cast<std::uint8_t>(runsH);
    g.PlayoffMark.bytes[0] = mark;
    return g;
  }

  // Records count from 1 and the vector from 0, so games[0] becomes record 1.
  void WriteScores(const std::vector<ScheduleRecord>& games) {
    RecordFile file(folder_ / "BBSCORES", 1000);
    for (std::size_t k = 0; k < games.size(); ++k) {
      GameScoreRecord score;
      score.Game = games[k];
      file.Write(static_cast<long>(k + 1), score);
    }
  }

  // One series between clubs 1 and 2 is enough for the load to report the playoffs as active.
  void StartBracket() {
    PlayoffsRecord bracket;
    bracket.SeriesTeamA[1] = 1;
    bracket.SeriesTeamB[1] = 2;
    RecordFile(folder_ / "BBPLAYOFFS", 30000).Write(1, bracket);
  }

  // Takes the game's record number, from 1, and shifts it to the table's index from 0.
  char Mark(int k) const { return League().GameScores[k - 1].Game.PlayoffMark.bytes[0]; }

  LeagueTeamsView teams_;
};

TEST_F(GameScoresTest, AnEmptyFileStillLoadsTheBrackets) {
  LoadGameScores(teams_);
  EXPECT_EQ(League().GameScoreCount, 0);
  EXPECT_FALSE(League().PlayoffsActive);
  // Without a playoff file the first round still gets its default of 4 wins.
  EXPECT_EQ(League().Playoffs[1].RoundWins[1], 4);
  EXPECT_FALSE(fs::exists(folder_ / "BBSCORES"));
}

TEST_F(GameScoresTest, APartRecordCountsAndOldFieldsAreCleared) {
  GameScoreRecord old;
  old.Game.VisitorTeam = 1;
  old.Note.Set("note");
  old.ScheduleGameNumber = 12;
  old.LineValues[6] = 9;
  old.Reserved744.Set("kept");
  RecordFile(folder_ / "BBSCORES", 1000).Write(1, old);
  std::string bytes = ReadRaw(folder_ / "BBSCORES");
  // 1500 bytes are one record of 1000 and half of another. The half counts as a game, and the load
  // fills the file up to 2000 bytes.
  bytes.resize(1500, '\0');
  std::ofstream(folder_ / "BBSCORES", std::ios::binary) << bytes;

  LoadGameScores(teams_);
  ASSERT_EQ(League().GameScoreCount, 2);
  const GameScoreRecord& first = League().GameScores[0];
  EXPECT_EQ(first.ClearedMarker, 99);
  EXPECT_EQ(first.Note.Str(), "");
  EXPECT_EQ(first.ScheduleGameNumber, 0);
  EXPECT_EQ(first.LineValues[6], 0);
  // Reserved744 is outside the clearing, so its text must survive.
  EXPECT_EQ(first.Reserved744.Str(), "kept");
  EXPECT_EQ(first.Game.Year, 1977);

  // A second load changes nothing and the file reads back byte for byte.
  const std::string written = ReadRaw(folder_ / "BBSCORES");
  EXPECT_EQ(written.size(), 2000u);
  LoadGameScores(teams_);
  EXPECT_EQ(ReadRaw(folder_ / "BBSCORES"), written);
}

TEST_F(GameScoresTest, PlayoffMarksFollowTheSchedule) {
  LeagueTables& league = League();
  league.Schedule[1] = Game(1, 2, 9, 28, 3, 4, ' ');
  league.Schedule[2] = Game(5, 6, 10, 2, 1, 0, ' ');
  league.ScheduleCount = 2;
  // Only games 1 and 3 must change their mark. Game 1 equals schedule row 1 and goes from P to L;
  // game 3 is in no row and is dated after the first playoff game, so it goes from L to P.
  WriteScores({
      Game(1, 2, 9, 28, 3, 4, 'P'),   // a regular game marked as playoff
      Game(1, 2, 10, 3, 2, 1, 'P'),   // the first playoff game
      Game(2, 1, 10, 4, 5, 1, 'L'),   // after the playoffs began, not scheduled
      Game(5, 6, 10, 2, 1, 0, 'L'),   // scheduled: stays a league game
      Game(7, 8, 9, 1, 1, 0, 'L'),    // before the playoffs
  });
  StartBracket();
  LoadGameScores(teams_);
  EXPECT_TRUE(league.PlayoffsActive);
  EXPECT_EQ(Mark(1), 'L');
  EXPECT_EQ(Mark(2), 'P');
  EXPECT_EQ(Mark(3), 'P');
  EXPECT_EQ(Mark(4), 'L');
  EXPECT_EQ(Mark(5), 'L');
  RecordFile file(folder_ / "BBSCORES", 1000);
  // The corrected mark has to reach the file as well as the table.
  EXPECT_EQ(file.Read<GameScoreRecord>(3).Game.PlayoffMark.Str(), "P");
}

TEST_F(GameScoresTest, WithoutPlayoffsNoMarkChanges) {
  // The first game would turn to L if a bracket and its schedule row were present, as in the test
  // above.
  WriteScores({Game(1, 2, 9, 28, 3, 4, 'P'), Game(1, 2, 10, 3, 2, 1, 'L')});
  LoadGameScores(teams_);
  EXPECT_FALSE(League().PlayoffsActive);
  EXPECT_EQ(Mark(1), 'P');
  EXPECT_EQ(Mark(2), 'L');
}

}  // namespace
}  // namespace zephra::store

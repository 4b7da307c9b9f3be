/*
 * Checks three imports that replace the league's schedule with games from outside texts: the first
 * feed's lineup records, a projection with club nicknames, and a projection in the archive's
 * style. The fixture names two clubs and leaves one marker game in the schedule. A finished import
 * must have replaced that game with its own, and an import that meets an unknown club must have
 * left it alone. Each test therefore judges the schedule file read back from disk as well as the
 * message.
 */
#include "tools/data/schedules/feed_schedules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

namespace fs = std::filesystem;

// A record of the first feed's lineup file: its nine leading items and
// thirty empty entry items.
std::string FeedRecord(const std::string& leading) { return leading + std::string(30, ',') + "\n"; }

class FeedSchedulesTest : public ScheduleToolTest {
 protected:
  void SetUp() override {
    ScheduleToolTest::SetUp();
    Name(Club(0), "CHC", "Chicago (N)");
    Name(Club(1), "HOU", "Houston");
    // The marker: a game of 9 September between two clubs that no input text here names, so it
    // cannot be mistaken for an imported one.
    SetSchedule({Game(Club(2), Club(3), 9, 9)});
  }

  // One game, still in September, means that nothing was written, not even the valid rows ahead of
  // the one that failed.
  void ExpectScheduleUnchanged() const {
    const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Month, 9);
  }
};

TEST_F(FeedSchedulesTest, TheFirstFeedsAwayRecordsMakeTheGamesAndItsHomeRecordsTheirHomeClubs) {
  // Four records make two games, since each game has an "Away" and a "Home" record and only the
  // first kind adds one. The hours 16 and 17 lie on either side of the limit between day and
  // night.
  Write(store::Folders().LeagueFolder / kFirstFeedLineupFile,
        FeedRecord("Chi Cubs,Away,Houston,4,1,2019,16,05,0") + FeedRecord("Houston,Home,Chi Cubs,4,1,2019,16,05,0") +
            FeedRecord("Houston,Away,Chi Cubs,4,2,2019,17,00,2") +
            FeedRecord("Chi Cubs,Home,Houston,4,2,2019,17,00,2"));
  ASSERT_TRUE(RunTool(talk_, [&] { BuildScheduleFromFirstFeed(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "DONE WITH STATS SCHEDULE");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].VisitorTeam, Club(0)) << "\"Chi Cubs\" is \"Chicago (N)\"";
  EXPECT_EQ(games[0].HomeTeam, Club(1));
  EXPECT_EQ(store::DayNight(games[0]), 'D') << "hour 16";
  EXPECT_EQ(games[0].GameOfDay, 1) << "game item 0";
  EXPECT_EQ(games[0].Year, 2019);
  EXPECT_EQ(games[1].VisitorTeam, Club(1));
  EXPECT_EQ(games[1].HomeTeam, Club(0));
  EXPECT_EQ(store::DayNight(games[1]), 'N') << "hour 17";
  EXPECT_EQ(games[1].GameOfDay, 2) << "the item itself, as the lineups read it";
}

TEST_F(FeedSchedulesTest, AHomeClubNoCityNamesStopsTheFirstFeedScheduleUnchanged) {
  // The first record is complete and would make a game by itself; the second names an unknown home
  // club and must undo the whole import.
  Write(store::Folders().LeagueFolder / kFirstFeedLineupFile,
        FeedRecord("Chi Cubs,Away,Houston,4,1,2019,16,05,0") + FeedRecord("Chi Cubs,Away,Nowhere,4,2,2019,16,05,0"));
  EXPECT_FALSE(RunTool(talk_, [&] { BuildScheduleFromFirstFeed(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Home team missingChicago (N) Nowhere");
  ExpectScheduleUnchanged();
}

TEST_F(FeedSchedulesTest, AProjectionDoubleheaderMakesGamesOneAndTwoAndEachDateReadsItsMonthAndDay) {
  // The row marked "DH" gives two games and the other row one, so three in all. The year 2025 in
  // the dates is passed over for the league's own 2019. The month of two digits shows that the
  // date is split at its slashes, not read at fixed places.
  Write(InputFolder(InputSet::GameLogArchive) / ProjectionScheduleFileName(2019),
        "Home,Away,Date,Time,TV,DH\n"
        "Cubs,Astros,4/5/2025,1:20 PM,,DH\n"
        "Astros,Cubs,10/5/2025,7:10 PM,,\n");
  ASSERT_TRUE(RunTool(talk_, [&] { ImportProjectionSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), " 3 Games!");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].HomeTeam, Club(0));
  EXPECT_EQ(games[0].VisitorTeam, Club(1));
  EXPECT_EQ(games[0].GameOfDay, 1);
  EXPECT_EQ(games[1].GameOfDay, 2);
  // Both games of the doubleheader take the date and the afternoon time of their one row.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(games[static_cast<std::size_t>(i)].Month, 4);
    EXPECT_EQ(games[static_cast<std::size_t>(i)].Day, 5);
    EXPECT_EQ(store::DayNight(games[static_cast<std::size_t>(i)]), 'D');
  }
  EXPECT_EQ(games[2].Month, 10);
  EXPECT_EQ(games[2].Day, 5);
  EXPECT_EQ(store::DayNight(games[2]), 'N');
  EXPECT_EQ(games[2].Year, 2019);
}

TEST_F(FeedSchedulesTest, AProjectionClubNoCityNamesStopsWithTheScheduleUnchanged) {
  Write(InputFolder(InputSet::GameLogArchive) / ProjectionScheduleFileName(2019),
        "Home,Away,Date,Time,TV,DH\nCubs,Astros,4/5/2025,1:20 PM,,\nCubs,Padres,4/6/2025,1:20 PM,,\n");
  EXPECT_FALSE(RunTool(talk_, [&] { ImportProjectionSchedule(LeagueFolder(), talk_); }));
  // The message names the city, not the "Padres" of the text: the nickname is turned into a city
  // first, and it is the city that no club carries.
  EXPECT_EQ(LastShown(), "Missing: San Diego");
  ExpectScheduleUnchanged();
}

TEST_F(FeedSchedulesTest, TheArchiveStyleProjectionPassesOverAStrayItemAndNamesAMissingClub) {
  const fs::path file = InputFolder(InputSet::GameLogArchive) / ArchiveProjectionFileName(2019);
  // Clubs are found by abbreviation or by city, in any letter case, and the letters "d" and "n"
  // may be small too. The second row begins with an empty item that moves its date one place to
  // the right.
  Write(file, "Date,Visitor,Home,DN\n20250405,chc,Houston,d\n,20250406,HOUSTON,CHC,n\n");
  ASSERT_TRUE(RunTool(talk_, [&] { ImportArchiveProjectionSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), " 2 Games!");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].VisitorTeam, Club(0));
  EXPECT_EQ(games[0].HomeTeam, Club(1));
  EXPECT_EQ(store::DayNight(games[0]), 'D');
  EXPECT_EQ(games[1].Day, 6);
  EXPECT_EQ(games[1].VisitorTeam, Club(1));

  // The marker is put back, because the import above has replaced it.
  SetSchedule({Game(Club(2), Club(3), 9, 9)});
  Write(file, "Date,Visitor,Home,DN\n20250405,CHC,HOU,D\n20250406,QQQ,HOU,N\n");
  EXPECT_FALSE(RunTool(talk_, [&] { ImportArchiveProjectionSchedule(LeagueFolder(), talk_); }));
  // Games are counted from 1, so the second row is game 2.
  EXPECT_EQ(LastShown(), "Game: 2 Missing Team Road:QQQ");
  ExpectScheduleUnchanged();
}

}  // namespace
}  // namespace zephra::tools::data::test_support

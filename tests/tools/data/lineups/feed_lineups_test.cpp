/*
 * Drives two feed importers with small text files and reads the stored daily lineup entries back
 * by club, month, day, spot and game. The fixture names two players of one club; a test then
 * writes the feed file, runs the importer through RunTool and checks the entries and the last
 * message. The first feed has one row for a club's game, the second one row for a player, and the
 * second also replaces the schedule. An unknown club has to stop the second import with the stored
 * data as it was.
 */
#include "tools/data/lineups/feed_lineups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

// Gives the first club a John Doe and a Pat Arm. The tests recognise them by roster slot, and a
// slot of 0 in an entry means that no player is there.
class FeedLineupsTest : public ScheduleToolTest {
 protected:
  void SetUp() override {
    ScheduleToolTest::SetUp();
    team_ = Club(0);
    const std::vector<int> slots = PlayerSlots(team_, 2);
    // Stops SetUp before the two slots are read by index, which would run past the end on a
    // shorter list.
    ASSERT_EQ(slots.size(), 2u);
    batter_ = slots[0];
    pitcher_ = slots[1];
    NamePlayer(team_, batter_, "John", "Doe");
    NamePlayer(team_, pitcher_, "Pat", "Arm");
  }

  int team_ = 0;
  int batter_ = 0;
  int pitcher_ = 0;
};

// Writes ten entries of three items each: first name, last name, position. A missing entry becomes
// three commas in all, the same width as a filled one, so a row with one batter still has 30 items
// here.
std::string Entries(const std::vector<std::string>& entries) {
  std::string text;
  for (std::size_t i = 0; i < 10; ++i) text += "," + (i < entries.size() ? entries[i] : std::string(",,"));
  return text + "\n";
}

// A game without the designated hitter: the pitcher bats ninth at "P" and
// is the tenth entry too. An October entry of an earlier run is emptied.
TEST_F(FeedLineupsTest, TheFirstFeedFillsEachSpotByTheNameRunTogetherAndEmptiesOctober) {
  Name(team_, "CHC", "Chicago (N)");
  SaveEntry(team_, 10, 5, 1, 1, {batter_, 3});
  Write(store::Folders().LeagueFolder / kFirstFeedLineupFile,
        "Chi Cubs,Away,Houston,4,1,2019,16,05,0" +
            Entries({"John,Doe,ss", ",,", ",,", ",,", ",,", ",,", ",,", ",,", "Pat,Arm,P", "Pat,Arm,P"}) +
            "Chi Cubs,Home,Houston,4,2,2019,16,05,2" + Entries({"john,doe,SS"}));
  ASSERT_TRUE(RunTool(talk_, [&] { ImportFirstFeedDailyLineups(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Done With Daily Lineups!");
  // The arguments after the club are month, day, spot and game: April 1, spot 1, game 1. The
  // closing 0 of the row's leading items has become game 1.
  const teams::DailyEntry first = SavedEntry(team_, 4, 1, 1, 1);
  EXPECT_EQ(first.Slot, batter_);
  // The lower-case "ss" of the file is still read as shortstop, 6, although names are compared
  // with their case.
  EXPECT_EQ(first.Position, 6);
  EXPECT_EQ(SavedEntry(team_, 4, 1, 9, 1).Slot, pitcher_);
  EXPECT_EQ(SavedEntry(team_, 4, 1, 9, 1).Position, 1);
  EXPECT_EQ(SavedEntry(team_, 4, 1, 10, 1).Slot, pitcher_);
  EXPECT_EQ(SavedEntry(team_, 4, 2, 1, 2).Slot, 0) << "the name's case counts";
  EXPECT_EQ(SavedEntry(team_, 10, 5, 1, 1).Slot, 0) << "October is emptied too";
}

TEST_F(FeedLineupsTest, TheSecondFeedBuildsOneGamePerPairAndDateAndFillsSpotTenAndTheDesignatedHitter) {
  Name(team_, "CHN");
  const int cleveland = Club(2);
  Name(cleveland, "CLE");
  // Three September games of other clubs fill the schedule beforehand. The import makes two games,
  // so the count checked below shows that none of these three is kept.
  SetSchedule({Game(Club(4), Club(5), 9, 9), Game(Club(4), Club(5), 9, 10), Game(Club(4), Club(5), 9, 11)});
  // The first item joins date, visitors, home club and a number. Three rows share one such key and
  // the fourth has another, so four rows make two games; the closing 0 becomes game 1 and 2 stays
  // game 2. "John Doe (SS)" also has to match the player without the bracketed text.
  Write(InputFolder(InputSet::SecondFeed) / SecondFeedLineupFileName(2019),
        "Game,Id,Player,Team,Position,Spot\n"
        "04/05/2019-Guardians@Cubs-0,1,John Doe (SS),CHN,6,1\n"
        "04/05/2019-Guardians@Cubs-0,1,Pat Arm,CHN,1,0\n"
        "04/05/2019-Guardians@Cubs-0,1,Nobody Here,CLE,3,1\n"
        "04/05/2019-Indians@Cubs-2,2,John Doe,CHN,11,2\n");
  ASSERT_TRUE(RunTool(talk_, [&] { ImportSecondFeedDailyLineups(LeagueFolder(), talk_); }));
  // Guards the read of the first message below, and leaves room for others between it and the
  // closing one.
  ASSERT_GE(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said[0].Text, "GameCt: 2");
  EXPECT_EQ(LastShown(), "DONE");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 2u) << "the schedule file holds the new games alone";
  for (const store::ScheduleRecord& g : games) {
    EXPECT_EQ(g.VisitorTeam, cleveland) << "\"Guardians\" and \"Indians\" are both \"CLE\"";
    EXPECT_EQ(g.HomeTeam, team_);
    EXPECT_EQ(store::DayNight(g), 'N');
  }
  EXPECT_EQ(games[0].GameOfDay, 1);
  EXPECT_EQ(games[1].GameOfDay, 2);
  EXPECT_EQ(SavedEntry(team_, 4, 5, 1, 1).Slot, batter_);
  EXPECT_EQ(SavedEntry(team_, 4, 5, 1, 1).Position, 6);
  EXPECT_EQ(SavedEntry(team_, 4, 5, 10, 1).Slot, pitcher_) << "spot \"0\"";
  EXPECT_EQ(SavedEntry(team_, 4, 5, 10, 1).Position, 1);
  EXPECT_EQ(SavedEntry(team_, 4, 5, 2, 2).Position, 10) << "position \"11\"";
  EXPECT_EQ(SavedEntry(team_, 4, 5, 2, 2).Slot, batter_);
  EXPECT_EQ(SavedEntry(cleveland, 4, 5, 1, 1).Slot, 0) << "no roster player";
  EXPECT_EQ(SavedEntry(cleveland, 4, 5, 1, 1).Position, 3) << "the position is written all the same";
}

TEST_F(FeedLineupsTest, AnUnknownNicknameStopsTheSecondFeedBeforeTheScheduleOrALineupChanges) {
  SetSchedule({Game(Club(4), Club(5), 9, 9)});
  SaveEntry(team_, 4, 5, 1, 1, {batter_, 3});
  // The unknown club stands in the second row, after a row whose clubs were accepted, so the
  // importer has to look up the clubs of the whole file before it stores anything.
  Write(InputFolder(InputSet::SecondFeed) / SecondFeedLineupFileName(2019),
        "Game,Id,Player,Team,Position,Spot\n04/05/2019-Cubs@Astros-0,1,John Doe,CHN,6,1\n"
        "04/06/2019-Nowhere@Cubs-0,1,John Doe,CHN,6,1\n");
  // RunTool gives false when the tool stops part way and true when it runs to its end.
  EXPECT_FALSE(RunTool(talk_, [&] { ImportSecondFeedDailyLineups(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Missing:Nowhere");
  ASSERT_EQ(LeagueScheduleFile().size(), 1u);
  EXPECT_EQ(SavedEntry(team_, 4, 5, 1, 1).Slot, batter_);
}

}  // namespace
}  // namespace zephra::tools::data::test_support

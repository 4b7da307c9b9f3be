/*
 * Exercises how games get into, out of and around the league schedule: CSV and template import,
 * export, series entry, sorted save, shuffle, reports and the editor's defaults. The functions
 * share the schedule in store::League(), whose games run from 1 to ScheduleCount, and many of them
 * look teams up in teams_. A typical test adds games, runs one function and compares Games() with
 * an expected or earlier list. Refused operations must leave that list as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "season/schedule_builder/schedule_csv.h"
#include "season/schedule_builder/schedule_edits.h"
#include "season/schedule_builder/schedule_file_dialogs.h"
#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/schedule_reports.h"
#include "season/schedule_builder/schedule_template.h"
#include "season/schedule_builder/scheduling_teams.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "season/schedule_fixture.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

class ScheduleFilesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Files that the code places in the league folder, such as SKED.SKD, then end up in the
    // fixture's own folder.
    store::Folders().LeagueFolder = folder_.Path();
    // The first number is the team number and index into teams_, the last the home park that
    // imports give a game. Numbers not listed, such as 3, stay outside the league.
    for (auto [t, city, park] : {std::tuple{1, "Boston", 11}, std::tuple{2, "Chicago", 12}, std::tuple{5, "Denver", 15},
                                 std::tuple{205, "Austin", 25}}) {
      teams_[t] = {true, city, "", park};
    }
  }

  // A copy by value, so a list taken before a call can be compared after it. It leaves out park,
  // status and day or night, which need checks of their own.
  std::vector<std::tuple<int, int, int, int>> Games() const {
    std::vector<std::tuple<int, int, int, int>> games;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      games.emplace_back(g.Month, g.Day, g.VisitorTeam, g.HomeTeam);
    }
    return games;
  }

  SchedulingTeams teams_;
};

TEST_F(ScheduleFilesTest, CsvItemsCountAcrossLinesAndAWrongCountIsRefused) {
  test::AddScheduledGame({.visitor = 1, .home = 2});
  const auto before = Games();
  // A game takes five items, and line ends count only as separators: 8 + 4 = 12 items do not
  // divide by 5, so the text is refused as a whole.
  const CsvImportResult twelve = ImportCsvSchedule("4,1,N,Boston,Chicago,4,2,N\r\nBoston,Chicago,x,y\r\n", teams_);
  EXPECT_FALSE(twelve.Imported);
  EXPECT_EQ(twelve.Message, "This file is not in the proper format!");
  EXPECT_EQ(Games(), before);

  // The same two games, once on two lines and once on one. Quotes, outer spaces and letter case do
  // not matter, a half day goes to the even neighbour, 2.5 to 2 and 3.5 to 4, and an empty
  // day-or-night item means night.
  for (const char* text : {"Apr, 2.5,d,boston , CHICAGO\r\n\"April\",3.5,,Chicago,Boston\r\n",
                           "Apr,2.5,d,boston,CHICAGO,April,3.5,,Chicago,Boston"}) {
    const CsvImportResult two = ImportCsvSchedule(text, teams_);
    ASSERT_TRUE(two.Imported) << two.Message;
    EXPECT_EQ(two.Message, "Imported 2 games!");
    const std::vector<std::tuple<int, int, int, int>> expected = {{4, 2, 1, 2}, {4, 4, 2, 1}};
    EXPECT_EQ(Games(), expected);
    EXPECT_EQ(store::DayNight(store::League().Schedule[1]), 'D');
    EXPECT_EQ(store::DayNight(store::League().Schedule[2]), 'N');
    // The text names no park; 12 is the home park of Chicago in teams_.
    EXPECT_EQ(store::League().Schedule[1].Park, 12);
  }
}

TEST_F(ScheduleFilesTest, CsvImportRefusesBadMonthsDaysTeamsAndTooManyGames) {
  test::AddScheduledGame({.visitor = 1, .home = 2});
  const auto before = Games();
  struct Case {
    std::string text;
    std::string message;
  };
  std::string tooMany;
  // Counting from 0 through the capacity gives one game more than fits, 10001.
  for (int g = 0; g <= store::kScheduleCapacity; ++g) tooMany += "4,1,N,Boston,Chicago\n";
  const std::vector<Case> cases = {
      {"Feb,30,N,Boston,Chicago", "Invalid Day For Feb : 30"},
      {"4,1,N,Boston,Chicago,Smarch,1,N,Boston,Chicago", "Invalid month: Smarch Game: 2 Total Attempting To Import: 2"},
      {"4,1,N,Boston,Chicago,4,2,N,Gotham,Chicago", "Invalid Team: Gotham"},
      {tooMany, "This file holds 10001 games; a schedule holds at most 10000."},
  };
  for (const Case& c : cases) {
    const CsvImportResult result = ImportCsvSchedule(c.text, teams_);
    EXPECT_FALSE(result.Imported);
    EXPECT_EQ(result.Message, c.message);
    // Two of the texts begin with a valid game, so an import that stored games while still
    // checking would fail here.
    EXPECT_EQ(Games(), before);
  }
  for (const char* month : {"Sept", "SEPTEMBER", "9", "Sep 12"}) {
    // A successful import replaces the schedule, so slot 1 is the game just read.
    ASSERT_TRUE(ImportCsvSchedule(std::string(month) + ",30,N,Boston,Chicago", teams_).Imported) << month;
    EXPECT_EQ(store::League().Schedule[1].Month, 9) << month;
  }
}

TEST_F(ScheduleFilesTest, ExportSkipsDeletedGamesAndReadsBack) {
  test::AddScheduledGame({.visitor = 1, .home = 2, .month = 5, .day = 3, .dayNight = 'D'});
  test::AddScheduledGame({.visitor = 2, .home = 1, .status = 'D'});
  // A played game is exported like an open one, and only the deleted game before it drops out.
  test::AddScheduledGame({.visitor = 205, .home = 5, .month = 6, .day = 30, .status = 'P'});
  const std::string text = CsvText(ScheduleExportRows(teams_));
  EXPECT_EQ(text, "5,3,D,Boston,Chicago\r\n6,30,N,Austin,Denver\r\n");
  ASSERT_TRUE(ImportCsvSchedule(text, teams_).Imported);
  const std::vector<std::tuple<int, int, int, int>> expected = {{5, 3, 1, 2}, {6, 30, 205, 5}};
  EXPECT_EQ(Games(), expected);
}

// Puts the games on April 1, 2, 3 and so on, so that a record kept by the import can be recognized
// by its day. The file is then cut or extended to the given number of bytes.
void WriteTemplate(const std::filesystem::path& file, const std::vector<std::pair<int, int>>& games, std::size_t bytes) {
  std::vector<store::ScheduleRecord> records;
  for (auto [visitor, home] : games) {
    store::ScheduleRecord r;
    r.VisitorTeam = static_cast<std::uint8_t>(visitor);
    r.HomeTeam = static_cast<std::uint8_t>(home);
    r.Month = 4;
    r.Day = static_cast<std::uint8_t>(records.size() + 1);
    // A value the import has to replace with the home team's park.
    r.Park = 9999;
    records.push_back(r);
  }
  store::RecordFile out(file, store::kScheduleRecordLength);
  out.RewriteAll<store::ScheduleRecord>(records);
  std::filesystem::resize_file(file, bytes);
}

TEST_F(ScheduleFilesTest, TemplateCountsRoundedRecordsAndDropsGamesOfNoLeagueTeam) {
  const auto file = folder_.Path() / "template.skd";
  // The count is rounded to whole records, and both sizes come to 2 although three games were
  // written.
  for (std::size_t bytes : {300u, 500u}) {
    WriteTemplate(file, {{1, 2}, {2, 1}, {1, 2}}, bytes);
    const TemplateImportResult result = ReadScheduleTemplate(file, teams_);
    EXPECT_TRUE(result.Imported);
    EXPECT_EQ(result.Records, 2) << bytes;
  }
  // 90 and 250 are no team numbers; 3 is not a league team.
  WriteTemplate(file, {{90, 1}, {5, 205}, {250, 2}, {3, 1}, {2, 1}}, 1000);
  const TemplateImportResult result = ReadScheduleTemplate(file, teams_);
  ASSERT_TRUE(result.Imported);
  // Records 1, 3 and 4 drop out for teams 90, 250 and 3, which leaves those of April 2 and April
  // 5.
  EXPECT_EQ(result.Kept, 2);
  const store::ScheduleRecord& kept = store::League().Schedule[1];
  EXPECT_EQ(kept.Day, 2);
  EXPECT_EQ(kept.HomeTeam, 205);
  // Accepts each team of teams_ but the home team, so the import is not held to the visitor in the
  // file, 5.
  EXPECT_TRUE(kept.VisitorTeam == 1 || kept.VisitorTeam == 2 || kept.VisitorTeam == 5);
  EXPECT_EQ(kept.Park, 25);
  EXPECT_EQ(store::League().Schedule[2].Day, 5);

  test::AddScheduledGame({});
  const auto before = Games();
  EXPECT_FALSE(ReadScheduleTemplate(folder_.Path() / "missing.skd", teams_).Imported);
  EXPECT_EQ(Games(), before);
}

TEST_F(ScheduleFilesTest, AddSeriesRunsIntoTheNextMonthButNotPastTheYear) {
  // An empty text means success; otherwise the result is the message to show.
  EXPECT_EQ(AddSeriesGames(4, 30, 3, 1, 2), "");
  const std::vector<std::tuple<int, int, int, int>> expected = {{4, 30, 1, 2}, {5, 1, 1, 2}, {5, 2, 1, 2}};
  EXPECT_EQ(Games(), expected);
  EXPECT_EQ(store::League().Schedule[1].LeagueCode, 1);
  // The third game would fall on January 1. None of the three may be added, which the last
  // comparison of this test confirms.
  EXPECT_EQ(AddSeriesGames(12, 30, 3, 1, 2), "This series would run past December 31.");
  EXPECT_EQ(AddSeriesGames(4, 1, 3, 2, 2), "Visiting and Home teams must be different.");
  EXPECT_EQ(AddSeriesGames(4, 1, 3, 0, 2), "You must select both a Visiting and Home team");
  EXPECT_EQ(Games(), expected);
}

TEST_F(ScheduleFilesTest, NameDialogRefusesNamesTheRulesCannotKeep) {
  EXPECT_EQ(ScheduleNameFromText(" Season2027 "), "Season2027.skd");
  // 26 characters and the four of the extension make 30, the longest name accepted here. One more
  // gives the empty result that stands for a refusal.
  EXPECT_EQ(ScheduleNameFromText(std::string(26, 'a')), std::string(26, 'a') + ".skd");
  EXPECT_EQ(ScheduleNameFromText(std::string(27, 'a')), "");
  EXPECT_EQ(ScheduleNameFromText("../other"), "");
  EXPECT_EQ(ScheduleNameFromText(""), "");
}

TEST_F(ScheduleFilesTest, SortedSaveKeepsGamesByDateInMemoryOrderAndDropsDeleted) {
  test::AddScheduledGame({.visitor = 1, .home = 2, .month = 5, .day = 2});
  test::AddScheduledGame({.visitor = 2, .home = 1, .month = 4, .day = 9, .status = 'D'});
  test::AddScheduledGame({.visitor = 5, .home = 1, .month = 5, .day = 1});
  test::AddScheduledGame({.visitor = 1, .home = 5, .month = 4, .day = 9, .status = 'X'});
  test::AddScheduledGame({.visitor = 2, .home = 5, .month = 5, .day = 1});
  // The earliest date of all, so it would come first if a game without a visitor were kept.
  test::AddScheduledGame({.visitor = 0, .home = 5, .month = 3, .day = 1});
  // Sorts the games in memory and writes them to the file. Games of one date keep the order they
  // were added in, so 5 at 1 stays ahead of 2 at 5; statuses D and X drop out.
  UnloadSortedSchedule();
  const std::vector<std::tuple<int, int, int, int>> expected = {{5, 1, 5, 1}, {5, 1, 2, 5}, {5, 2, 1, 2}};
  EXPECT_EQ(Games(), expected);
  std::vector<store::ScheduleRecord> file;
  const store::RecordFile records(folder_.Path() / "SKED.SKD", store::kScheduleRecordLength);
  EXPECT_EQ(records.CountRecordsWhole(), 3);
  records.ReadAll(3, file);
  // Slots are counted from 1, while both vectors start at 0.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(file[n - 1].HomeTeam, std::get<3>(expected[n - 1])) << n;
}

TEST_F(ScheduleFilesTest, ShuffleWithoutLeagueTeamsChangesNothing) {
  test::AddScheduledGame({.visitor = 1, .home = 2});
  const auto before = Games();
  EXPECT_FALSE(ShuffleSchedule(SchedulingTeams{}));
  EXPECT_EQ(Games(), before);
  // One team per division: no draw pairs two teams of a division.
  SchedulingTeams apart;
  apart[1].InLeague = apart[11].InLeague = true;
  test::AddScheduledGame({.visitor = 11, .home = 1});
  const auto twoGames = Games();
  // True says that the shuffle ran, not that a game changed: here the pairings come back as they
  // were.
  EXPECT_TRUE(ShuffleSchedule(apart));
  EXPECT_EQ(Games(), twoGames);
}

TEST_F(ScheduleFilesTest, ReportsListPlayedUnplayedAndDeletedGames) {
  const int played = test::AddScheduledGame({.visitor = 1, .home = 2, .month = 4, .day = 5, .status = 'P'});
  store::League().Schedule[played].Runs[1] = 12;
  store::League().Schedule[played].Runs[2] = 3;
  store::League().Schedule[played].WinningPitcherText.Set("Ace");
  test::AddScheduledGame({.visitor = 2, .home = 1, .month = 4, .day = 6});
  test::AddScheduledGame({.visitor = 2, .home = 1, .month = 5, .day = 1, .status = 'D'});
  const std::vector<std::string> league = LeagueScheduleReport(teams_);
  ASSERT_EQ(league.size(), 6u);
  EXPECT_EQ(league[0].substr(0, 15), "League Schedule");
  // Win, Loss and Save head columns 20 characters wide, starting at position 44.
  EXPECT_EQ(league[0].substr(44), "Win" + std::string(17, ' ') + "Loss" + std::string(16, ' ') + "Save");
  // The name falls under its heading: 9 for the date, 19 for the score and 16 spaces make 44. Ace
  // and the 57 spaces after it fill the three columns, 60 characters.
  EXPECT_EQ(league[1], "Apr 5    " + std::string("Boston 12 Chicago 3") + std::string(16, ' ') + "Ace" +
                           std::string(57, ' '));
  // The rule separates the last played game from the first one still open.
  EXPECT_EQ(league[2], std::string(79, '_'));
  EXPECT_EQ(league[3], "Apr 6    Chicago @ Boston");
  // A deleted game keeps its date line but names no teams.
  EXPECT_EQ(league[4], "May 1");
  const std::vector<std::string> team = TeamScheduleReport(teams_, 2);
  ASSERT_EQ(team.size(), 9u);
  EXPECT_EQ(team[0].substr(0, 16), "Chicago Schedule");
  EXPECT_EQ(team[1], "");
  EXPECT_EQ(team[4], "Apr 6    Chicago @ Boston");
  EXPECT_EQ(team[5], "");
  EXPECT_EQ(team[6], std::string(99, '_'));
  EXPECT_EQ(team[8], "May 1");
  // Team 5 has no games, so only a single line remains.
  EXPECT_EQ(TeamScheduleReport(teams_, 5).size(), 1u);
}

TEST_F(ScheduleFilesTest, ParkChoicesKeepParkOneAndSortCapitalsFirst) {
  // Of the parks with this name only park 1 is listed. Names compare by character code, so W, 87,
  // comes before f, 102.
  for (int park = 1; park <= store::kParkCount; ++park) store::Parks(park).ParkName.Set("No Name");
  store::Parks(7).ParkName.Set("fenway");
  store::Parks(9).ParkName.Set("Wrigley");
  const std::vector<std::pair<std::string, int>> expected = {{"No Name", 1}, {"Wrigley", 9}, {"fenway", 7}};
  EXPECT_EQ(ParkChoices(), expected);
  test::AddScheduledGame({});
  SetGamePark(1, 7);
  EXPECT_EQ(store::League().Schedule[1].Park, 7);
  // Choosing a park for a game also makes it the current park.
  EXPECT_EQ(store::Ballparks().CurrentPark, 7);
}

TEST_F(ScheduleFilesTest, EditorOpensOnTheEarliestUnplayedOrSelectedDate) {
  struct Case {
    const char* name;
    std::vector<test::ScheduledGame> games;
    int month;
    int day;
  };
  // October 31 is the answer when no game is open. Otherwise the earliest date counts, not the
  // first slot: May 20 wins although June 9 was added before it. An open game on February 27 gives
  // March 30.
  const std::vector<Case> cases = {
      {"no games", {}, 10, 31},
      {"only played and deleted", {{.month = 4, .day = 2, .status = 'P'}, {.month = 4, .day = 3, .status = 'D'}}, 10, 31},
      {"earliest open game",
       {{.month = 4, .day = 1, .status = 'P'}, {.month = 6, .day = 9}, {.month = 5, .day = 20, .status = 'N'}},
       5,
       20},
      {"before March", {{.month = 2, .day = 27}, {.month = 4, .day = 1}}, 3, 30},
  };
  for (const Case& c : cases) {
    // Resetting the count is enough to drop the games of the previous case.
    store::League().ScheduleCount = 0;
    for (const test::ScheduledGame& game : c.games) test::AddScheduledGame(game);
    const EditorDate date = EditorStartDate();
    EXPECT_EQ(date.Month, c.month) << c.name;
    EXPECT_EQ(date.Day, c.day) << c.name;
  }
}

TEST_F(ScheduleFilesTest, FavoriteTeamIsHumanManagedOnItsOwnSide) {
  test::AddScheduledGame({.visitor = 5, .home = 1});
  test::AddScheduledGame({.visitor = 2, .home = 5, .status = 'P'});
  test::AddScheduledGame({.visitor = 1, .home = 2});
  MakeFavoriteHuman(5);
  EXPECT_EQ(store::Cursor().CurrentTeam, 5);
  const store::LeagueTables& league = store::League();
  // One letter per side, visitor first: H where team 5 plays and C for the others. The game
  // already played gets its mark too.
  const std::vector<std::string> expected = {"HC", "CH", "CC"};
  for (int n = 1; n <= 3; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    EXPECT_EQ(game.ManagerType[1].Str() + game.ManagerType[2].Str(), expected[n - 1]) << n;
  }
}

}  // namespace
}  // namespace zephra::season

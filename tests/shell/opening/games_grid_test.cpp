/*
 * Checks the opening screen's games grid in its three views, the note chosen for a played game and
 * the grid's placement on the window. Recent games and headlines are built from score records that
 * the tests write to the league's file, upcoming games from schedule entries set in memory. Row 0
 * is the title and row 1 is blank, so games start at row 2, with a row of dashes wherever the date
 * changes. The upcoming list is kept between builds until a record is written, so a test must
 * write one before it can see changed data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "shell/opening/games_grid.h"
#include "shell/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

class GamesGridTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    for (const int team : store::kTeamNumbers) {
      if (store::Teams(team).InLeague == 1) teams_.push_back(team);
    }
    // The upcoming games test needs six different teams, so that three games can be listed before
    // any team comes up a second time.
    ASSERT_GE(teams_.size(), 6u);
  }

  void TearDown() override {
    ResetShellState();
    DataTreeTest::TearDown();
  }

  // Fills one finished game with fixed runs, 3 for the visitors and 4 for the home team, so that
  // tests vary just teams, date and innings.
  static store::GameScoreRecord Played(int visitor, int home, int month, int day, int innings) {
    store::GameScoreRecord score;
    score.ClearedMarker = 99;
    store::ScheduleRecord& g = score.Game;
    g.VisitorTeam = static_cast<std::uint8_t>(visitor);
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Runs[1] = 3;
    g.Runs[2] = 4;
    g.InningsPlayed = static_cast<std::uint8_t>(innings);
    // The name tells records of one day apart by their innings: April 5 with 11 innings gives 4 x
    // 100 + 5 = 405, then 11, so "BOX40511".
    g.BoxFile.Set("BOX" + std::to_string(month * 100 + day) + std::to_string(innings));
    g.WinningPitcherText.Set("Ace (2-0)");
    g.LosingPitcherText.Set("Deuce (0-2)");
    return score;
  }

  static void WriteScores(const std::vector<store::GameScoreRecord>& scores) {
    store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
    // Record numbers start at 1, and their order in the file is the order of play that the
    // newest-first listing turns round.
    for (std::size_t k = 0; k < scores.size(); ++k) file.Write(static_cast<long>(k + 1), scores[k]);
  }

  static store::ScheduleRecord Unplayed(int visitor, int home, int month, int day, int gameOfDay) {
    store::ScheduleRecord g;
    g.VisitorTeam = static_cast<std::uint8_t>(visitor);
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    // An entry must carry the 'U' status to count as still to be played.
    store::SetStatus(g, 'U');
    return g;
  }

  static std::string Abbreviation(int team) { return store::Teams(team).Abbreviation.Str(); }
  static std::string City(int team) { return store::Teams(team).City.Str(); }

  std::vector<int> teams_;
};

TEST_F(GamesGridTest, RecentGamesNewestFirstWithExtraInningsAndDateSeparators) {
  const int a = teams_[0];
  const int b = teams_[1];
  // Records in the order played: two games of April 5 after one of April 4.
  WriteScores({Played(a, b, 4, 4, 9), Played(b, a, 4, 5, 9), Played(a, b, 4, 5, 11)});
  const GamesGrid grid = BuildGamesGrid(GamesView::RecentGames);
  // Title, blank row, two games of April 5, a separator and the game of April 4 make six rows.
  ASSERT_EQ(grid.Rows.size(), 6u);
  EXPECT_EQ(grid.Rows[0][4], "             Recent Games");
  EXPECT_EQ(grid.Widths, (std::vector<double>{0.085, 0.09, 0.09, 0.05, 0.2, 0.2, 0.4}));
  // April 5, the last record first; no separator between the day's games.
  EXPECT_EQ(grid.Rows[2][0], "Apr 5");
  EXPECT_EQ(grid.Rows[2][1], " " + Abbreviation(a) + " 3");
  EXPECT_EQ(grid.Rows[2][2], Abbreviation(b) + " 4");
  // Innings are shown for the game that went 11; the nine-inning game in the next row has a single
  // space in this column.
  EXPECT_EQ(grid.Rows[2][3], "(11)");
  EXPECT_EQ(grid.Rows[2][4], " W: Ace (2-0)");
  EXPECT_EQ(grid.Rows[2][5], "L: Deuce (0-2)");
  EXPECT_EQ(grid.BoxFiles[2], "BOX40511");
  EXPECT_EQ(grid.Rows[3][3], " ");
  EXPECT_EQ(grid.Rows[3][1], " " + Abbreviation(b) + " 3");
  // The older date comes after a row of 99 dashes in every column.
  for (const std::string& cell : grid.Rows[4]) EXPECT_EQ(cell, std::string(99, '-'));
  EXPECT_EQ(grid.BoxFiles[4], "");
  EXPECT_EQ(grid.Rows[5][0], "Apr 4");

  const GamesGrid headlines = BuildGamesGrid(GamesView::Headlines);
  ASSERT_EQ(headlines.Rows.size(), 6u);
  EXPECT_EQ(headlines.Rows[0][4], "Headlines");
  // The headlines view puts the space after the score, where the recent games view puts it before
  // the team.
  EXPECT_EQ(headlines.Rows[2][1], Abbreviation(a) + " 3 ");
  EXPECT_EQ(headlines.Rows[2][3], "(11)");
}

TEST_F(GamesGridTest, NoGamePlayedShowsTheHeadingOnly) {
  for (const GamesView view : {GamesView::RecentGames, GamesView::Headlines}) {
    const GamesGrid grid = BuildGamesGrid(view);
    ASSERT_EQ(grid.Rows.size(), 2u);
    // Compared with as many empty strings as the row has cells, so the check holds for both views
    // whatever their number of columns.
    EXPECT_EQ(grid.Rows[1], std::vector<std::string>(grid.Rows[1].size()));
  }
}

TEST_F(GamesGridTest, NoteRules) {
  struct Case {
    const char* name;
    const char* save;
    int score1, score2;
    const char* special1;
    const char* special2;
    const char* note;
  };
  // The cases fix an order of precedence: the second side's special note, the first side's, a line
  // valued 7 or more, the save, and last the better line of any value. Special notes of 4
  // characters and a save text of 3 are too short to count. When both lines are valued alike, as 1
  // and 1, the first side's is taken.
  const Case cases[] = {
      {"a save beats a low line", "Closer (5)", 3, 2, "", "", "S: Closer (5)"},
      {"no save: the best line, even below 7", "", 3, 2, "", "", "Line one"},
      {"the second side's better line", "", 3, 5, "", "", "Line two"},
      {"a line of 7 or more beats a save", "Closer (5)", 8, 2, "", "", "Line one"},
      {"a short save text is no save", "Abc", 1, 0, "", "", "Line one"},
      {"the first special note", "Closer (5)", 8, 2, "Won 5 straight", "", "Won 5 straight"},
      {"the second special note last", "", 1, 1, "Won 5 straight", "No-hitter!", "No-hitter!"},
      {"a special note of 4 letters is none", "", 1, 1, "Hmm.", "", "Line one"},
  };
  for (const Case& c : cases) {
    store::GameScoreRecord score = Played(teams_[0], teams_[1], 5, 1, 9);
    score.Game.SavePitcherText.Set(c.save);
    score.LineTexts[store::LineIndex(1, 1)].Set("Line one");
    score.LineTexts[store::LineIndex(1, 2)].Set("Line two");
    score.LineValues[store::LineIndex(1, 1)] = static_cast<std::uint8_t>(c.score1);
    score.LineValues[store::LineIndex(1, 2)] = static_cast<std::uint8_t>(c.score2);
    score.SideTexts[1].Set(c.special1);
    score.SideTexts[2].Set(c.special2);
    // Trailing spaces are cut before the comparison, so the cases hold whether or not the note
    // comes padded.
    std::string note = GameNote(score);
    while (!note.empty() && note.back() == ' ') note.pop_back();
    EXPECT_EQ(note, c.note) << c.name;
  }
}

TEST_F(GamesGridTest, UpcomingListsProbableStartersOnceAndTbdAfter) {
  const int a = teams_[0], b = teams_[1], c = teams_[2], d = teams_[3], e = teams_[4], f = teams_[5];
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 5;
  league.Schedule[1] = Unplayed(a, b, 4, 6, 1);
  league.Schedule[2] = Unplayed(c, d, 4, 5, 1);
  league.Schedule[3] = Unplayed(e, f, 4, 6, 1);
  // Teams a and c each appear in an earlier game, on April 6 and April 5, so both starters are TBD
  // here.
  league.Schedule[4] = Unplayed(a, c, 4, 7, 1);
  league.Schedule[5] = Unplayed(e, f, 4, 7, 3);  // no game of the day: never listed
  const GamesGrid grid = BuildGamesGrid(GamesView::Upcoming);
  // Title, blank row, one game of April 5, a separator, two games of April 6, a separator and one
  // game of April 7 make eight rows; the fifth entry adds none.
  ASSERT_EQ(grid.Rows.size(), 8u);
  EXPECT_EQ(grid.Rows[0][1], "  Upcoming Games");
  EXPECT_EQ(grid.Rows[2][0], "Apr  5");
  // Games holds the schedule number behind each row. Entry 2 comes first because its date is the
  // earliest, and the two games of April 6 follow in schedule order as 1 and 3.
  EXPECT_EQ(grid.Games[2], 2);
  const std::string& first = grid.Rows[2][1];
  // rfind with position 0 can only match at the start of the text, so this tests for a prefix.
  EXPECT_EQ(first.rfind(" " + City(c) + " (", 0), 0u) << first;
  EXPECT_NE(first.find(") @ " + City(d) + " ("), std::string::npos) << first;
  EXPECT_NE(first.find(", "), std::string::npos) << first;
  EXPECT_EQ(grid.Rows[3][1], std::string(299, '-'));
  EXPECT_EQ(grid.Games[4], 1);
  EXPECT_EQ(grid.Games[5], 3);
  EXPECT_EQ(grid.Rows[7][1], " " + City(a) + " (TBD) @ " + City(c) + " (TBD)");
  EXPECT_EQ(grid.Rows[7][0], "Apr  7");
}

// Finding the starters runs the computer manager's choice on the display
// generator: the next game's draws are the same whether or not the list
// was shown.
TEST_F(GamesGridTest, UpcomingLeavesTheGameGeneratorWhereItWas) {
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 2;
  league.Schedule[1] = Unplayed(teams_[0], teams_[1], 4, 6, 1);
  league.Schedule[2] = Unplayed(teams_[2], teams_[3], 4, 6, 1);
  const auto nextDraws = [] {
    std::vector<int> draws;
    for (int k = 0; k < 8; ++k) draws.push_back(store::RandomInt(1000));
    return draws;
  };
  store::SeedRandom(41);
  const std::vector<int> unseen = nextDraws();
  // Seeding again with the same number repeats the sequence from its start. Were the build to take
  // even one number from this generator, the eight draws after it would be shifted against the
  // first eight.
  store::SeedRandom(41);
  const GamesGrid grid = BuildGamesGrid(GamesView::Upcoming);
  ASSERT_NE(grid.Rows[2][1].find(" ("), std::string::npos) << grid.Rows[2][1];
  EXPECT_EQ(nextDraws(), unseen);
}

TEST_F(GamesGridTest, UpcomingKeepsItsStartersUntilARecordIsWritten) {
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 1;
  league.Schedule[1] = Unplayed(teams_[0], teams_[1], 4, 6, 1);
  // This first build fills the kept list that the next one is expected to return unchanged.
  const std::string before = BuildGamesGrid(GamesView::Upcoming).Rows[2][1];
  // A change in memory alone is not seen, nor a write of another file
  // (the program's setup): the list is kept.
  const std::string city = City(teams_[0]);
  store::Teams(teams_[0]).City.Set("Elsewhere");
  store::SaveSetupFile();
  EXPECT_EQ(BuildGamesGrid(GamesView::Upcoming).Rows[2][1], before);
  // A written record (here the team's) builds the list again.
  store::WriteTeamRecord(teams_[0]);
  EXPECT_EQ(BuildGamesGrid(GamesView::Upcoming).Rows[2][1].rfind(" Elsewhere (", 0), 0u);
  store::Teams(teams_[0]).City.Set(city);
}

TEST_F(GamesGridTest, GridPlacementBelowTheStandings) {
  GridRoom room{7000, 9000, 4000, 200, 300, 250, false};
  const GridPlace place = PlaceGamesGrid(room);
  EXPECT_TRUE(place.Shown);
  // The grid keeps 150 free on both sides, so its width is 7000 - 2 x 150 = 6700. The height works
  // out as 9000 - 4000 - 825 - 250 = 3925.
  EXPECT_DOUBLE_EQ(place.Left, 150);
  EXPECT_DOUBLE_EQ(place.Top, 4300);
  EXPECT_DOUBLE_EQ(place.Width, 6700);
  EXPECT_DOUBLE_EQ(place.Height, 9000 - 4000 - 2.75 * 300 - 250);
  // Moves the standings down to 7426, which leaves a height of just 499, too little for the grid
  // to be shown.
  room.StandingsBottom = 9000 - 2.75 * 300 - 250 - 499;
  EXPECT_FALSE(PlaceGamesGrid(room).Shown);
  room.StandingsBottom = 4000;
  // The standings are first put back to 4000, where the grid did show, so the missing teams alone
  // must hide it.
  room.NoTeams = true;
  EXPECT_FALSE(PlaceGamesGrid(room).Shown);
}

}  // namespace
}  // namespace zephra::shell

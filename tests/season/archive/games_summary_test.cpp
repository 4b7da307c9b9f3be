/*
 * Checks the text list of played games: its heading, the line of one game, the grouping and order
 * of a whole list, and the report made from it. One helper builds the records in memory, and the
 * cities and month names are put in place before each test. The line of a single game is compared
 * column by column; the list tests then take that line as given and look at which game stands on
 * which line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "season/archive/games_summary.h"
#include "store/basics/line_writer.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

class GamesSummaryTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The table filled here counts months from 1 and the constant one from 0, so June is entry 6
    // here and 5 there.
    for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = std::string(narration::kMonthAbbreviations[m - 1]);
    store::Teams(1).City = "Rivertown";
    store::Teams(41).City = "Lakeview";
  }

  // Month, day and game of the day go in unchecked, so a test can make an impossible date such as
  // month 13. The visitor's record has trailing blanks and the winner's name is longer than its
  // field, so a plain game already tries trimming and cutting. No saving pitcher is set.
  static store::GameScoreRecord Game(int month, int day, int gameOfDay = 1, int innings = 9, char kind = 'L') {
    store::GameScoreRecord r;
    store::ScheduleRecord& g = r.Game;
    g.VisitorTeam = 1;
    g.HomeTeam = 41;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    g.InningsPlayed = static_cast<std::uint8_t>(innings);
    g.PlayoffMark = std::string(1, kind);
    g.Runs[1] = 3;
    g.Runs[2] = 12;
    g.TeamRecords[1] = "10-5   ";
    g.TeamRecords[2] = "6-9";
    g.WinningPitcherText = "Walter Longname-Jones";
    g.LosingPitcherText = "Bo Short";
    return r;
  }
};

TEST_F(GamesSummaryTest, HeadingPutsThePitcherTitlesOverTheirFields) {
  const std::string heading = BoxListHeading();
  EXPECT_EQ(heading.substr(0, 7), "  Date ");
  // The titles stand 19 columns apart, the width of a pitcher's field: 68, 87 and 106. "Save" ends
  // the heading at 110; it is not filled up to the 125 of a game line.
  EXPECT_EQ(heading.find_first_not_of(' ', 7), 68u);
  EXPECT_EQ(heading.find("Win"), 68u);
  EXPECT_EQ(heading.find("Loss"), 87u);
  EXPECT_EQ(heading.find("Save"), 106u);
  EXPECT_EQ(heading.size(), 110u);
}

// The line's pieces: mark, date, innings, score, the three pitchers.
TEST_F(GamesSummaryTest, GameLineHoldsItsPiecesAtTheirColumns) {
  struct Case {
    int innings;
    char kind;
    std::string front;  // the first 16 characters
  };
  for (const Case& c : {Case{9, 'L', "  Jun  5        "}, Case{10, 'L', "  Jun  5 10 Inn "}, Case{8, 'L', "  Jun  5  8 Inn "},
                        Case{9, 'P', "P-Jun  5        "}}) {
    const std::string line = BoxListLine(Game(6, 5, 1, c.innings, c.kind));
    // 16 for mark, date and innings, 50 for the score, 2 blanks and three pitchers of 19 make 125.
    ASSERT_EQ(line.size(), 125u) << c.innings;
    EXPECT_EQ(line.substr(0, 16), c.front);
    EXPECT_EQ(line.substr(16, 50), store::LeftPadded("Rivertown(10-5) 3, Lakeview(6-9) 12", 50));
    EXPECT_EQ(line.substr(66, 2), "  ");
    // A name gets 18 characters and a blank, so "Walter Longname-Jones" stops after "Jo".
    EXPECT_EQ(line.substr(68, 19), "Walter Longname-Jo ");
    EXPECT_EQ(line.substr(87, 19), "Bo Short           ");
    EXPECT_EQ(line.substr(106), std::string(19, ' '));
  }
}

TEST_F(GamesSummaryTest, LongScoreIsCutAtFifty) {
  store::Teams(1).City = "Abcdefghijklmno";
  store::Teams(41).City = "Pqrstuvwxyzabcd";
  store::GameScoreRecord game = Game(6, 5);
  game.Game.TeamRecords[1] = "100-100";
  game.Game.TeamRecords[2] = "100-100";
  const std::string line = BoxListLine(game);
  // The first 43 characters (15 + 9 + 4 + 15) leave room for 7 of the home record's 9. "0) 12" is
  // lost, the home runs with it, but the pitchers keep their columns.
  EXPECT_EQ(line.substr(16, 50), "Abcdefghijklmno(100-100) 3, Pqrstuvwxyzabcd(100-10");
  EXPECT_EQ(line.size(), 125u);
}

// Dates group the games; a doubleheader's two games stand together, game 1
// first oldest first and second newest first; equal slots keep record
// order; records out of range are left out.
TEST_F(GamesSummaryTest, ListGroupsGamesByDateInTheChosenOrder) {
  const std::vector<store::GameScoreRecord> scores{
      Game(6, 5, 2),  // 1
      Game(6, 4),     // 2
      Game(6, 5, 1),  // 3
      Game(13, 1),    // 4: no such month
      Game(6, 4),     // 5
      Game(6, 32),    // 6: no such day
      Game(7, 1, 6),  // 7: no such game of the day
      Game(5, 30, 0), // 8
  };
  const std::string separator(150, '-');
  struct Case {
    bool oldestFirst;
    std::vector<int> games;
  };
  // The numbers are record numbers from 1, with 0 for a separator. Newest first turns round the
  // dates and the doubleheader, yet 2 stays before 5, so reversing the oldest-first list would not
  // give it.
  for (const Case& c : {Case{true, {8, 0, 2, 5, 0, 3, 1}}, Case{false, {1, 3, 0, 2, 5, 0, 8}}}) {
    const BoxList list = BuildBoxList(scores, c.oldestFirst);
    EXPECT_EQ(list.BoxListGames, c.games) << c.oldestFirst;
    ASSERT_EQ(list.Lines.size(), c.games.size());
    for (std::size_t n = 0; n < list.Lines.size(); ++n) {
      if (c.games[n] == 0) {
        EXPECT_EQ(list.Lines[n], separator);
        EXPECT_EQ(BoxListGameAt(list, static_cast<int>(n)), 0);
      } else {
        EXPECT_EQ(list.Lines[n], BoxListLine(scores[static_cast<std::size_t>(c.games[n] - 1)]));
        EXPECT_EQ(BoxListGameAt(list, static_cast<int>(n)), c.games[n]);
      }
    }
    // An index off either end answers 0 just as a separator does, so one test for 0 covers every
    // line without a game.
    EXPECT_EQ(BoxListGameAt(list, -1), 0);
    EXPECT_EQ(BoxListGameAt(list, static_cast<int>(list.Lines.size())), 0);
  }
}

// No fixed bound: a long season's list holds every game.
TEST_F(GamesSummaryTest, ListHoldsAnyNumberOfGames) {
  std::vector<store::GameScoreRecord> scores;
  // Month and day together repeat after 84 games, so some 143 games share each date and must all
  // be kept.
  for (int n = 0; n < 12000; ++n) scores.push_back(Game(1 + n % 12, 1 + n % 28));
  const BoxList list = BuildBoxList(scores, true);
  EXPECT_EQ(std::count_if(list.BoxListGames.begin(), list.BoxListGames.end(), [](int g) { return g != 0; }), 12000);
  EXPECT_EQ(list.BoxListGames.size(), list.Lines.size());
}

TEST_F(GamesSummaryTest, EmptyListReportsTheHeadingAlone) {
  const BoxList list = BuildBoxList({}, false);
  EXPECT_TRUE(list.Lines.empty());
  EXPECT_EQ(BoxListReport(list), std::vector<std::string>{BoxListHeading()});
}

}  // namespace
}  // namespace zephra::season

/*
 * Fills the season page of one club from seasons appended to the encyclopedia and checks its
 * caption, manager line, grids and totals. The club's abbreviation and alternates, set up on the
 * shared team and manager records, decide which seasons belong to it. Heading clicks sort a grid
 * and store the column in the setup record, which the next fill reads again, so the fixture clears
 * both saved columns before each test.
 */
#include "reports/encyclopedia/grids/club_season.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "narration/startup_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::reports {
namespace {

class ClubSeasonTest : public EncyclopediaTest {
 protected:
  void SetUp() override {
    EncyclopediaTest::SetUp();
    narration::LoadNameTables();
    // Reloading the setup record finds the data folders afresh.
    store::Folders().DataRoot = root_;
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 1;
    store::Setup().EncyclopediaTeamBatterSort = 0;
    store::Setup().EncyclopediaTeamPitcherSort = 0;
    store::Teams(7).City = "Boston";
    store::Teams(7).Abbreviation = "BOS";
    store::Managers(7).Aka[1] = "BSN";
    store::Managers(7).Aka[2] = "B";
    record_.ManagerName = "Joe Cronin";
    record_.Wins = 90, record_.Losses = 64;
  }

  // The outs passed in go to the split that the page shows, with 2 earned runs to match. The games
  // in the other split are equal at pitcher and in the field, the borderline case for counting as
  // a pitcher.
  static store::PlayerRecord Pitcher(const std::string& last, const char* club, int outs) {
    store::PlayerRecord p = Season(last, "Al", 1950, 30);
    p.FranchiseCode = club;
    p.Pitching[1].G = 30;
    p.Fielding(3, 1).G = 30;  // as many as his pitching games: still a pitcher
    p.Pitching[2].G = 10, p.Pitching[2].GS = 5, p.Pitching[2].Outs = static_cast<std::int16_t>(outs);
    p.Pitching[2].ER = 2;
    return p;
  }

  // The year is passed with blanks around it, and the caption must come out without them.
  ClubSeason Fill(std::optional<store::TeamRecord> record) {
    return FillClubSeason({7, " 1950 ", std::move(record), 2});
  }

  store::TeamRecord record_;
};

TEST_F(ClubSeasonTest, ListsTheClubUnderItsAlternatesButNeverAOneLetterOne) {
  store::PlayerRecord other = Pitcher("Other", "NYY", 3);
  store::PlayerRecord later = Pitcher("Later", "BOS", 3);
  later.Season = 1951;
  // Three seasons fit the year and could be the club's: one under its own code in lower case, one
  // under the alternate BSN and one under the single letter B, which is refused. The other two
  // fail by club and by year.
  Append({Pitcher("Home", "bos", 20), Pitcher("Braves", "BSN", 18), Pitcher("Letter", "B", 3), other, later});
  const ClubSeason club = Fill(record_);
  EXPECT_EQ(club.Caption, "1950 Boston");
  EXPECT_EQ(club.ManagerLine, "  Manager: Joe Cronin     90-64     ");
  ASSERT_EQ(club.Pitchers.Rows(), 3);
  ASSERT_EQ(club.Batters.Rows(), 3) << "the pitchers have plate appearances too";
  EXPECT_EQ(club.Batters.Cell(0, 14), " OPS");
  EXPECT_EQ(club.Batters.Cell(1, 0), "Braves,Al P");
  EXPECT_EQ(club.Pitchers.Cell(0, 4), "       IP");
  const std::pair<const char*, const char*> innings[] = {{"Braves,Al", " 6"}, {"Home,Al", "6.2"}};
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(club.Pitchers.Cell(row, 0), innings[row - 1].first);
    EXPECT_EQ(club.Pitchers.Cell(row, 4), innings[row - 1].second);
  }
  EXPECT_EQ(club.PitcherTotals.Cell(0, 0), "Total");
  // The club's games come from its record, 90 + 64 = 154, and not from adding up the pitchers'
  // games. Innings are summed from the rows: 20 + 18 = 38 outs, shown as 12.2, and 4 earned runs
  // over them give 4 * 27 / 38 = 2.84.
  EXPECT_EQ(club.PitcherTotals.Cell(0, 1), "154");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 2), "154");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 3), "0");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 4), "12.2");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 12), " 2.84");
  EXPECT_EQ(club.BatterTotals.Cell(0, 1), "60");
}

TEST_F(ClubSeasonTest, ARowWithoutASeasonRecordShowsNoManagerOrClubGames) {
  Append({Pitcher("Home", "BOS", 20)});
  const ClubSeason club = Fill(std::nullopt);
  // Without a team record the manager line and both games cells stay empty, but the innings still
  // show because they come from the players.
  EXPECT_EQ(club.ManagerLine, "");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 1), "");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 2), "");
  EXPECT_EQ(club.PitcherTotals.Cell(0, 4), "6.2");
}

TEST_F(ClubSeasonTest, HeadingClicksSortAndAreRemembered) {
  store::PlayerRecord a = Pitcher("Aaa", "BOS", 30), b = Pitcher("Bbb", "BOS", 60);
  // The two orders are made to disagree: Bbb has more innings, 20 to 10, but Aaa has the better
  // ERA, 0.90 to 4.50.
  a.Pitching[2].ER = 1, b.Pitching[2].ER = 10;
  Append({a, b});
  ClubSeason club = Fill(record_);
  EXPECT_EQ(club.Pitchers.Cell(1, 0), "Aaa,Al") << "names first while no column is saved";
  ClubGridClick(club.Pitchers, true, 0, 4);
  EXPECT_EQ(club.Pitchers.Cell(1, 0), "Bbb,Al") << "innings descending";
  ClubGridClick(club.Pitchers, true, 1, 12);
  EXPECT_EQ(club.Pitchers.Cell(1, 0), "Aaa,Al") << "ERA ascending";
  // The last two arguments are the row and the column. Rows 0 and 1 sort, while a click on row 2
  // changes neither the order nor the saved column, which stays 12.
  ClubGridClick(club.Pitchers, true, 2, 4);
  EXPECT_EQ(club.Pitchers.Cell(1, 0), "Aaa,Al") << "a click below the first row sorts nothing";
  EXPECT_EQ(store::Setup().EncyclopediaTeamPitcherSort, 12);
  EXPECT_EQ(Fill(record_).Pitchers.Cell(1, 0), "Aaa,Al");
  // Batters and pitchers each remember a column of their own.
  ClubGridClick(club.Batters, false, 0, 1);
  EXPECT_EQ(store::Setup().EncyclopediaTeamBatterSort, 1);
}

// Rows and 0.15 of a row, never more than the window's height less two
// label heights and 4.5 rows.
TEST(ClubGridHeightTest, RowsAndAShareOfARowWithinTheRoom) {
  struct Case {
    int rows, rowHeight, windowHeight, labelHeight, expected;
  };
  const Case cases[] = {
      {2, 20, 600, 30, 43},     // 40 + 3
      {10, 14, 600, 26, 142},   // 140 + 2.1
      {40, 14, 600, 26, 485},   // the room: 600 - 52 - 63
      {5, 20, 100, 30, 0},      // no room at all
  };
  for (const Case& c : cases) {
    // The fraction of a pixel is dropped, as 142.1 becomes 142. In the last case the room is 100 -
    // 60 - 90 = -50, which counts as 0 rather than a negative height.
    EXPECT_EQ(ClubGridHeight(c.rows, c.rowHeight, c.windowHeight, c.labelHeight), c.expected)
        << c.rows << " rows in " << c.windowHeight;
  }
}

}  // namespace
}  // namespace zephra::reports

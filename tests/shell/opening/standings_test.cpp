/*
 * The standings on the opening screen are checked here as built data, without a window. Tests put
 * teams and scheduled games into the store, and Paint() builds a fresh team grid and lays the
 * standings out from it and from the inputs in in_. Row() then picks one team's cells, so most
 * checks read the very text a user would see. Team numbers decide the division, which is why the
 * tests choose them with care. The last tests cover the division rule and the date that goes into
 * the caption.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "narration/state.h"
#include "shell/news/team_grid.h"
#include "shell/opening/next_game_date.h"
#include "shell/opening/standings.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class StandingsTest : public test::StoreTest {
 protected:
  // Window size, aspect and date stay the same unless a test changes in_, and such a change holds
  // for each later Paint() in that test.
  void SetUp() override {
    StoreTest::SetUp();
    in_.Width = 7128;
    in_.Height = 8802;
    in_.WindowAspect = 1.33;
    in_.NextGameDateShort = "Apr 5";
  }

  void AddTeam(int team, int wins, int losses) {
    store::TeamRecord& t = store::Teams(team);
    t.InLeague = 1;
    t.City = "City" + std::to_string(team);
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
  }
  // `count` games between the two teams with the status letter.
  void AddGames(int visitor, int home, int count, char status) {
    store::LeagueTables& league = store::League();
    for (int i = 0; i < count; ++i) {
      // The schedule is one-based and the count is also the last index used, so a further call
      // adds its games after the earlier ones.
      store::ScheduleRecord& game = league.Schedule[++league.ScheduleCount];
      game.VisitorTeam = static_cast<std::uint8_t>(visitor);
      game.HomeTeam = static_cast<std::uint8_t>(home);
      game.Month = 4;
      // Days start at 5 again on each call, so games from two calls share dates.
      game.Day = static_cast<std::uint8_t>(5 + i);
      game.Status.bytes[0] = status;
    }
  }
  // The grid is built anew each time, so changes to teams, rules or inputs since the last paint
  // take effect.
  StandingsPaint Paint() { return BuildStandings(in_, BuildTeamGrid(2, false)); }
  // The cells of a team's row.
  static std::vector<StandingsCell> Row(const StandingsPaint& paint, int team) {
    std::vector<StandingsCell> cells;
    for (const StandingsCell& c : paint.Cells) {
      // Cells keep their paint order, so the tests can address them by index, starting with the
      // name at 0.
      if (c.Kind == 1 && c.Team == team) cells.push_back(c);
    }
    return cells;
  }

  StandingsInputs in_;
};

TEST_F(StandingsTest, TheLeaderCarriesTheMagicNumberAndTheOthersGamesBehindAndElimination) {
  // With this choice the elimination column shows although none of the ten scheduled games has
  // been played.
  store::Setup().StandingsMagicChoice = 4;
  AddTeam(1, 10, 5);
  AddTeam(2, 8, 7);
  AddGames(1, 41, 5, 'U');
  AddGames(2, 42, 5, 'U');
  AddTeam(41, 1, 1);
  AddTeam(42, 1, 1);
  const StandingsPaint paint = Paint();
  ASSERT_TRUE(paint.EliminationShown);
  const std::vector<StandingsCell> leader = Row(paint, 1);
  const std::vector<StandingsCell> rival = Row(paint, 2);
  ASSERT_EQ(leader.size(), 6u);  // team, W, L, Pct, GB, E
  EXPECT_EQ(leader[0].Text, "       City1          ") << "magic 4: no mark";
  EXPECT_EQ(leader[1].Text, "10 ");
  EXPECT_EQ(leader[3].Text, ".667 ");
  EXPECT_EQ(leader[4].Text, "-  ");
  EXPECT_EQ(leader[5].Text, "  - ");
  // Half of the differences in wins and losses: ((10 - 8) + (7 - 5)) / 2 = 2.0.
  EXPECT_EQ(rival[4].Text, "2.0  ");
  // The leader's losses and games left plus one, less the rival's losses: 5 + 5 + 1 - 7 = 4.
  EXPECT_EQ(rival[5].Text, " 4 ");
  EXPECT_EQ(paint.Caption, " Replay Standings - Apr 5 ");
  for (const StandingsCell& c : leader) EXPECT_EQ(c.Kind, 1);
}

TEST_F(StandingsTest, MagicNumbersOfOneTeamDivisionsAndClinchedLeaders) {
  struct Case {
    int losses;
    int left;
    int rivalWins;
    int rivalLosses;
    std::string mark;
  };
  // No rival: losses + left + 1 = 14, no mark. A rival with 13 losses and
  // no chance left: 3 + 0 + 1 - 13 gives the clinch mark.
  const Case cases[] = {{3, 10, -1, 0, "   "}, {3, 0, 1, 13, "x-"}, {3, 0, 1, 4, "x-"}, {3, 1, 1, 4, "   "}};
  // The last two cases sit on either side of the limit: 3 + 0 + 1 - 4 = 0 earns the mark, while 3
  // + 1 + 1 - 4 = 1 does not.
  for (const Case& c : cases) {
    // AddGames appends and a rival would stay in the league, so each case has to start from an
    // empty store.
    test::ResetProgramState();
    AddTeam(1, 20, c.losses);
    if (c.rivalWins >= 0) AddTeam(2, c.rivalWins, c.rivalLosses);
    AddGames(1, 41, c.left, 'U');
    AddTeam(41, 0, 1);
    const std::vector<StandingsCell> leader = Row(Paint(), 1);
    ASSERT_FALSE(leader.empty());
    // The mark is set to the right in the seven characters before the city, so "x-" follows five
    // blanks.
    EXPECT_EQ(leader[0].Text.substr(0, 7), std::string(7 - c.mark.size(), ' ') + c.mark) << c.losses << c.left;
  }
}

TEST_F(StandingsTest, GamesBehindOfTeamsAheadOfTheirBlocksFirst) {
  // The block's first is the team table's first: an earlier percentage can
  // stand behind a better won-lost difference.
  AddTeam(1, 3, 0);   // .1000, +3
  AddTeam(2, 10, 6);  // .625, +4: half a game ahead
  AddTeam(3, 30, 19);  // .612, +11: four games ahead
  AddTeam(4, 60, 37);  // .619, +23: ten games ahead
  AddTeam(41, 0, 1);
  const StandingsPaint paint = Paint();
  // Won-lost differences are compared with team 1's +3 and halved: (3 - 4) / 2 = -0.5, and for
  // team 3 (3 - 11) / 2 = -4.0.
  EXPECT_EQ(Row(paint, 2)[4].Text, "-0.5  ");
  EXPECT_EQ(Row(paint, 3)[4].Text, "-4.0  ");
  // (3 - 23) / 2 would be ten games ahead, and the cell is left blank.
  EXPECT_EQ(Row(paint, 4)[4].Text, "");
}

TEST_F(StandingsTest, TheEliminationColumnFollowsTheShareOfTheSeasonPlayed) {
  AddTeam(1, 5, 5);
  AddTeam(41, 5, 5);
  // 40 of 100 games are played. At that share choice 1 already shows the column, while 2 and 3
  // still hold it back.
  AddGames(1, 41, 40, 'P');
  AddGames(1, 41, 60, 'U');
  struct Case {
    int option;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}}) {
    store::Setup().StandingsMagicChoice = static_cast<std::uint8_t>(c.option);
    const StandingsPaint paint = Paint();
    EXPECT_EQ(paint.EliminationShown, c.shown) << c.option;
    EXPECT_EQ(Row(paint, 1).size(), c.shown ? 6u : 5u) << c.option;
  }
}

// The divisions of each column, left then right.
std::vector<std::vector<int>> Columns(const StandingsPaint& paint, double width) {
  std::vector<std::vector<int>> columns(2);
  // A block is sorted by its left edge: below half the width it belongs to the first column,
  // otherwise to the second.
  for (const DivisionBlock& b : paint.Blocks) columns[b.Left < 0.5 * width ? 0 : 1].push_back(b.Division);
  return columns;
}

// The league's "Include Real Records With Replay Standings" rule puts each
// club's real record where its percentage stood, in replay standings only.
TEST_F(StandingsTest, TheRealRecordsRuleShowsTheRealRecordInReplayStandings) {
  // With the rule on, replay rows lose the percentage and end with the real record. Real standings
  // ignore the rule and work from the real record: 90 / 162 = .556.
  struct Case {
    std::uint8_t rule;
    bool realStandings;
    std::vector<std::string> row;
  } cases[] = {
      {1, false, {"10 ", "5 ", "-  ", " 90-72 "}},
      {0, false, {"10 ", "5 ", ".667 ", "-  "}},
      {1, true, {"90 ", "72 ", ".556 ", "-  "}},
  };
  AddTeam(1, 10, 5);
  store::Teams(1).RealWins = 90;
  store::Teams(1).RealLosses = 72;
  for (const Case& c : cases) {
    store::League().LeagueRules.WindowChoice472 = c.rule;
    in_.ShowRealStandings = c.realStandings;
    const std::vector<StandingsCell> row = Row(Paint(), 1);
    std::vector<std::string> texts;
    // Starts at 1 to leave out the team name.
    for (std::size_t i = 1; i < row.size(); ++i) texts.push_back(row[i].Text);
    EXPECT_EQ(texts, c.row) << int(c.rule) << " " << c.realStandings;
  }
}

TEST_F(StandingsTest, ThirtyTeamsInSixDivisionsFillTwoColumnsWithoutScrolling) {
  // Each number opens a block of ten that forms a division, so these are divisions 1 to 3 and 5 to
  // 7 with five teams each.
  for (const int first : {1, 11, 21, 41, 51, 61}) {
    for (int t = first; t < first + 5; ++t) AddTeam(t, 0, 0);
  }
  const StandingsPaint paint = Paint();
  const auto columns = Columns(paint, in_.Width);
  EXPECT_EQ(columns[0], (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(columns[1], (std::vector<int>{5, 6, 7}));
  EXPECT_FALSE(paint.ScrollShown);
  EXPECT_EQ(paint.Caption, " Real Standings ") << "no game played yet";
  // Blocks of one column do not overlap.
  for (std::size_t i = 1; i < paint.Blocks.size(); ++i) {
    // Equal left edges mean the same column. Only neighbours are compared, as a column's blocks
    // follow one another from top to bottom.
    if (paint.Blocks[i].Left == paint.Blocks[i - 1].Left) {
      EXPECT_GT(paint.Blocks[i].Top, paint.Blocks[i - 1].Bottom);
    }
  }
}

TEST_F(StandingsTest, FortyEightTeamsScrollAndThePageOfLeagueTwo) {
  for (const int first : {1, 11, 21, 31, 41, 51, 61, 71}) {
    for (int t = first; t < first + 5; ++t) AddTeam(t, 1, 1);
  }
  // Eight more teams in divisions 11 and 12, which belong to the second league and so must appear
  // on page 2 beside 5 to 8.
  for (const int first : {221, 231}) {
    for (int t = first; t < first + 4; ++t) AddTeam(t, 1, 1);
  }
  StandingsPaint paint = Paint();
  EXPECT_TRUE(paint.ScrollShown);
  in_.Page = 2;
  paint = Paint();
  std::vector<int> divisions;
  for (const DivisionBlock& b : paint.Blocks) divisions.push_back(b.Division);
  // Sorted because this test asks which divisions are on the page, not where they stand.
  std::sort(divisions.begin(), divisions.end());
  EXPECT_EQ(divisions, (std::vector<int>{5, 6, 7, 8, 11, 12}));
}

// Ten numbers make a division: 1 to 80 give 1 to 8, and 201 to 240 give 9 to 12. Under the
// one-division rule 1 to 40 and 201 to 220 become 1, the rest of both ranges 2. Numbers outside
// them, such as 99, give 0.
TEST_F(StandingsTest, TheOneDivisionRuleSplitsTheLeaguesByNumber) {
  const struct {
    int team;
    int divided;
    int oneDivision;
  } cases[] = {{1, 1, 1}, {10, 1, 1}, {11, 2, 1}, {40, 4, 1}, {41, 5, 2}, {80, 8, 2},
               {201, 9, 1}, {220, 10, 1}, {221, 11, 2}, {240, 12, 2}, {99, 0, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(TeamDivision(c.team, false), c.divided) << c.team;
    EXPECT_EQ(TeamDivision(c.team, true), c.oneDivision) << c.team;
  }
}

TEST_F(StandingsTest, TheNextGameDateIsTheEarliestUnplayedGame) {
  narration::Names().MonthAbbreviations[4] = "Apr";
  narration::Names().MonthNames[4] = "April";
  narration::Names().MonthAbbreviations[5] = "May";
  narration::Names().MonthNames[5] = "May";
  EXPECT_EQ(FindNextGameDate().Short, "Final");
  AddGames(1, 41, 3, 'P');
  EXPECT_EQ(FindNextGameDate().Long, "Final") << "no game U or N";
  AddGames(1, 41, 2, 'N');  // April 5 and 6
  // Moves the first of the two open games to May 5, so the later entry, April 6, becomes the
  // earliest. The search must compare dates and not take the first open game.
  store::League().Schedule[4].Month = 5;
  EXPECT_EQ(FindNextGameDate().Short, "Apr 6");
  EXPECT_EQ(FindNextGameDate().Long, "April 6");
  AddTeam(1, 1, 0);
  AddTeam(41, 0, 1);
  // With the last two games played none is open, so the date falls back to "Final".
  store::League().Schedule[5].Status.bytes[0] = 'P';
  store::League().Schedule[4].Status.bytes[0] = 'P';
  // The caption takes its date from the inputs, which still hold SetUp's "Apr 5" until it is
  // passed on here.
  in_.NextGameDateShort = FindNextGameDate().Short;
  EXPECT_EQ(Paint().Caption, " Replay Standings - Final ");
}

}  // namespace
}  // namespace zephra::shell

/*
 * Tests the list of free agents in the draft window, from the filters through to the grid and the
 * printed report. Fill puts players straight into the global tables, DisplayAgents builds the grid
 * from them and from the filters in PoolList, and the tests read the grid's rows, where row 0
 * holds the headers. A click on a header sorts the rows, and that order outlasts a rebuild. The
 * list state and the window's visibility are global, so they are reset around each test. Nothing
 * is built unless the window counts as visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/window_flags.h"
#include "support/draft_fixture.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/pool/pool_columns.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

// The pool in memory, as the pool loader leaves it, and a shown window.
class PoolListTest : public test::DraftTest {
 protected:
  void SetUp() override {
    DraftTest::SetUp();
    // Clears filters, order and rows, which are global and would otherwise carry over from another
    // test.
    ResetPoolList();
    // Sets the highest age high enough that the age filter does not drop the test players.
    store::Setup().DraftAgeMaxChoice = 99;
    store::SetDraftWindowVisible(true);
  }
  void TearDown() override {
    store::SetDraftWindowVisible(false);
    ResetPoolList();
    DraftTest::TearDown();
  }

  static void Fill(const std::vector<PlayerRecord>& players) {
    store::LeaguePlayerTables& tables = store::PlayerTables();
    tables.Players = players;
    // The second table must be as long as the first, since both are read by the same player
    // number.
    tables.Players2.assign(players.size(), store::PlayerRecord2{});
    tables.LeaguePlayerCount = static_cast<int>(players.size());
    // Drops values remembered for the players before; the new ones reuse the same numbers from 1.
    ForgetPoolValues();
  }

  static PlayerRecord Named(int number, const char* last, const char* first) {
    PlayerRecord p = test::DraftPoolPlayer(number);
    p.LastName = last;
    p.FirstName = first;
    return p;
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    const PoolGrid& grid = PoolList().Grid;
    // Starts at 1 to pass over the header row. Column 1 holds the name as "Last,First".
    for (std::size_t row = 1; row < grid.Rows.size(); ++row) names.push_back(grid.Rows[row][1]);
    return names;
  }
  // Takes off the header row. A grid that was never built has no rows at all and would give -1.
  static int Listed() { return static_cast<int>(PoolList().Grid.Rows.size()) - 1; }
  static std::size_t Column(const std::string& header) {
    const auto& headers = PoolList().Grid.Rows[0];
    for (std::size_t c = 0; c < headers.size(); ++c) {
      // The header must match exactly, leading blanks included. A header that is not found fails
      // the test and gives column 0, so the caller can go on.
      if (headers[c] == header) return c;
    }
    ADD_FAILURE() << header;
    return 0;
  }
};

// A batter with `usage` at-bats and no walks, games or innings otherwise kept.
PlayerRecord WithUsage(int number, int usage) {
  // A multiple of 3 borrows the template of the next number (3 uses 4), so no template number here
  // is divisible by 3. The pitching line is emptied below to leave the at-bats as his whole usage.
  PlayerRecord p = test::DraftPoolPlayer(number % 3 == 0 ? number + 1 : number);
  p.SeasonBatting.AB = static_cast<std::int16_t>(usage);
  p.SeasonBatting.BB = 0;
  p.Pitching[1] = {};
  return p;
}

TEST_F(PoolListTest, TheCountLabelDependsOnHowManyMatch) {
  struct Case {
    int Strong;  // players of usage 150
    int Weak;    // players of usage 50
    int Listed;
    bool Shown;
    std::string Label;
    int UsageMinimum;
  };
  // The list holds at most 4999 players. At 5000 it is built again with a usage minimum of 100,
  // which keeps the 4000 players of usage 150 and drops the 1000 of usage 50. With 5000 players of
  // usage 150 that is still too many, so the minimum goes on to 200 and nobody is left.
  const Case cases[] = {
      {37, 0, 37, true, " 37 Free Agents Found. ", 0},
      {4999, 0, 4999, false, "", 0},  // a full list: neither label shows
      {4000, 1000, 4000, true, kPoolOverflowText, 100},
      {5000, 0, 0, true, kPoolOverflowText, 200},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players;
    for (int n = 1; n <= c.Strong; ++n) players.push_back(WithUsage(n, 150));
    for (int n = 1; n <= c.Weak; ++n) players.push_back(WithUsage(n, 50));
    Fill(players);
    DisplayAgents();
    const PoolGrid& grid = PoolList().Grid;
    EXPECT_EQ(Listed(), c.Listed) << c.Strong;
    EXPECT_EQ(grid.LabelShown, c.Shown) << c.Strong;
    // The text is compared only while the label shows; a hidden label may hold anything.
    if (c.Shown) {
      EXPECT_EQ(grid.Label, c.Label) << c.Strong;
    }
    EXPECT_EQ(grid.UsageMinimum, c.UsageMinimum) << c.Strong;
  }
}

TEST_F(PoolListTest, FiltersKeepOnlyTheirPlayers) {
  PlayerRecord slugger = Named(1, "Smith", "John");  // 500 at-bats, 4 games pitched
  slugger.Pitching[1].G = 4;
  slugger.BattingExtra[1].G = 140;
  slugger.Batting(1, 1).AB = 250;
  slugger.Batting(1, 2).AB = 250;
  PlayerRecord batter = Named(2, "Smithers", "Al");  // 2 games pitched, more at-bats than against
  batter.Pitching[1].G = 2;
  batter.Against(1, 1).AB = 5;
  batter.Against(1, 2).AB = 5;
  PlayerRecord other = Named(4, "Jones", "Bo");
  Fill({slugger, batter, other});

  struct Case {
    int Kind;
    std::string Search;
    std::vector<std::string> Listed;
  };
  // Filter 1 drops Smith with his 4 games pitched but keeps Smithers with 2. The search ignores
  // case and compares with the name as listed, without a blank after the comma, so "Smith, J"
  // finds nobody.
  const Case cases[] = {
      {1, "", {"Jones,Bo", "Smithers,Al"}},
      {0, "smi", {"Smith,John", "Smithers,Al"}},
      {0, "Smith, J", {}},
      {0, "SMITH,J", {"Smith,John"}},
  };
  for (const Case& c : cases) {
    store::League().DraftLog.PlayersFilter = static_cast<std::uint8_t>(c.Kind);
    PoolList().Filters.SearchText = c.Search;
    DisplayAgents();
    EXPECT_EQ(Names(), c.Listed) << c.Kind << " '" << c.Search << "'";
  }
}

TEST_F(PoolListTest, YearBoxesOutside1870To2100SetNoBound) {
  PlayerRecord old = Named(1, "Old", "A");
  old.Season = 1875;
  PlayerRecord modern = Named(2, "New", "B");
  modern.Season = 1990;
  Fill({old, modern});
  struct Case {
    std::string First, Last;
    int Listed;
  };
  // 1850, 2101 and "abc" are ignored, so both players stay. 1880 is a real bound: as first year it
  // drops the player of 1875, as last year the one of 1990.
  for (const Case& c : {Case{"1850", "1850", 2}, Case{"1880", "", 1}, Case{"", "1880", 1}, Case{"abc", "2101", 2}}) {
    PoolList().Filters.FirstYearText = c.First;
    PoolList().Filters.LastYearText = c.Last;
    DisplayAgents();
    EXPECT_EQ(Listed(), c.Listed) << c.First << ".." << c.Last;
  }
}

TEST_F(PoolListTest, SalaryHeaderSortsByTheHiddenRawColumnDescendingFirst) {
  store::League().LeagueRules.SalaryScale = 1;
  std::vector<PlayerRecord> players = {Named(1, "A", "a"), Named(2, "B", "b"), Named(4, "C", "c")};
  Fill(players);
  store::PlayerTables().LeaguePlayers2(1).Salary = 900000;
  store::PlayerTables().LeaguePlayers2(2).Salary = 12000000;
  // Table numbers follow the order in the list, so the third player is 3, although his template
  // number is 4.
  store::PlayerTables().LeaguePlayers2(3).Salary = 0;
  DisplayAgents();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A,a", "B,b", "C,c"}));

  const std::size_t salary = Column("   Salary");
  // The raw amounts sit in the column just left of the shown salary, kept out of sight by a width
  // of 0.
  ASSERT_EQ(PoolList().Grid.Widths[salary - 1], 0);
  PoolHeaderClick(static_cast<int>(salary));
  // By text "900000" would pass "12000000", and an empty shown 0 would not sort at all.
  EXPECT_EQ(Names(), (std::vector<std::string>{"B,b", "A,a", "C,c"}));
  // A second click on the same header turns the order round.
  PoolHeaderClick(static_cast<int>(salary));
  EXPECT_EQ(Names(), (std::vector<std::string>{"C,c", "A,a", "B,b"}));
  // A rebuild keeps the chosen order.
  DisplayAgents();
  EXPECT_EQ(Names(), (std::vector<std::string>{"C,c", "A,a", "B,b"}));
}

TEST_F(PoolListTest, ComboSearchAddsMatchesOnlyOnRefresh) {
  Fill({Named(1, "Smith", "A"), Named(2, "Jones", "B"), Named(4, "Brown", "C")});
  PoolListState& state = PoolList();
  state.Filters.SearchText = "Smith";
  DisplayAgents();
  state.Filters.ComboSearch = true;
  state.Filters.SearchText = "Jones";
  DisplayAgents();
  // Still the old row: in combo mode a new search text changes nothing by itself.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Smith,A"}));

  state.RefreshRequested = true;
  DisplayAgents();
  // The refresh adds Jones to the Smith already listed, in name order, and uses up the request.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Jones,B", "Smith,A"}));
  EXPECT_FALSE(state.RefreshRequested);
}

TEST_F(PoolListTest, NothingIsBuiltWhileHiddenOrSuppressedOnce) {
  Fill({Named(1, "Smith", "A")});
  store::SetDraftWindowVisible(false);
  DisplayAgents();
  EXPECT_TRUE(PoolList().Grid.Rows.empty());
  store::SetDraftWindowVisible(true);
  // Holds back one call only. The first DisplayAgents clears it without building, so the second
  // one fills the grid.
  LeagueOps().DraftDisplaySuppress = true;
  DisplayAgents();
  EXPECT_TRUE(PoolList().Grid.Rows.empty());
  DisplayAgents();
  EXPECT_EQ(Listed(), 1);
}

TEST_F(PoolListTest, LayoutsWriteTheirCells) {
  PlayerRecord p = Named(1, "Arm", "Sore");
  // 137 outs are 45 innings and 2 outs, written 45.2. With 20 earned runs the average is 20 x 27 /
  // 137 = 3.94.
  p.Pitching[1].Outs = 137;
  p.Pitching[1].ER = 20;
  p.OriginalTeam = "ABC";
  p.OriginalTeamMarker = 99;
  for (int position = 1; position <= 9; ++position) p.Fielding(position, 1).G = 0;
  p.Range[4] = 7;
  Fill({p});
  PoolList().Filters.OriginalTeamCheck = true;
  struct Case {
    int Layout;
    std::string Header;
    std::string Cell;
  };
  const Case cases[] = {
      {1, "     IP", "45.2"}, {1, "  ERA", "3.94"}, {2, "    IP", "45.2"}, {2, "2", "0"}, {0, "2", "0"}, {0, "", ""},
  };
  for (const Case& c : cases) {
    store::League().DraftLog.DisplayFilter = static_cast<std::uint8_t>(c.Layout);
    DisplayAgents();
    const auto& row = PoolList().Grid.Rows[1];
    // A blank header cannot pick out one column, so the case with an empty header looks at column
    // 3 directly.
    EXPECT_EQ(row[c.Header.empty() ? 3 : Column(c.Header)], c.Cell) << c.Layout << c.Header;
    EXPECT_EQ(row[2], "ABC");
    // Each layout must give one width for each header, because the report pairs the two by index.
    EXPECT_EQ(PoolList().Grid.Rows[0].size(), PoolList().Grid.Widths.size());
  }
  // The digit after the point counts outs, not tenths: 45.2 stands for 45 and two thirds.
  EXPECT_DOUBLE_EQ(InningsInThirds(137), 45.2);
}

TEST_F(PoolListTest, TheReportWritesVisibleColumnsAtTheirWidths) {
  PoolGrid grid;
  grid.Rows = {{"", "All Players", "", "Age", " Avg", "    Value"},
               {"7", "Longername,Firstnames", "x", "31", ".300", "1250000"}};
  // A width of 0 hides a column, so the "7" and the "x" do not reach the report. The others come
  // out 19, 5, 6 and 15 characters wide.
  grid.Widths = {0, 1320, 0, 425, 455, 800};
  const std::vector<std::string> lines = PoolReportLines(grid);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "All Players        " + std::string("  Age") + "   Avg" + std::string(10, ' ') + "Value");
  // The name is aligned left and cut at 19 characters; the numbers are aligned right, as "1250000"
  // after 8 blanks.
  EXPECT_EQ(lines[1], "Longername,Firstnam" + std::string("   31") + "  .300" + std::string(8, ' ') + "1250000");
}

}  // namespace
}  // namespace zephra::teams

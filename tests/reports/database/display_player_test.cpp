/*
 * Checks the text that statistic cells give for hand-filled player records, and the grid row those
 * cells make. Cell tests put figures into the fixture's two records and call a cell by its long
 * name. Row tests copy the records into the player tables, lay out the header and then display the
 * player. Set 1 holds the real figures and set 2 the replay's, and the second index of a batting
 * line is the pitcher's hand, 1 for left.
 */
#include "reports/database/display_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_test.h"
#include "reports/database/database_layouts.h"
#include "reports/database/grid_header.h"
#include "reports/database/cells/stat_cells.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"

namespace zephra::reports {
namespace {

class DisplayPlayerTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    AddBattingCells(cells_);
    AddPitchingCells(cells_);
  }

  // An unknown key fails the test and yields "?" instead of following the end iterator, so the
  // remaining cases still run. The last number in the cell's input is the player's slot.
  std::string Cell(const std::string& key, int statSet = 2) const {
    const auto it = cells_.find(key);
    EXPECT_NE(it, cells_.end()) << key;
    if (it == cells_.end()) return "?";
    return it->second(CellInput{p_, p2_, statSet, 1});
  }

  // Lists player 1 (p_) in a one-row grid of `layout` and returns its row.
  std::vector<std::string> Row(int layout) {
    // The tables take copies, so p_ and p2_ must be filled before the call; a later change shows
    // only after another call.
    store::LeaguePlayerTables& tables = store::PlayerTables();
    tables.Players = {p_};
    tables.Players2 = {p2_};
    tables.LeaguePlayerCount = 1;
    view_.CurrentLayout = layout;
    DisplayHeader(view_, store::Setup());
    view_.DataGrid.SetRows(2);
    DisplayPlayer(view_, store::Setup(), 1, 1);
    std::vector<std::string> row;
    for (int c = 0; c < view_.DataGrid.Cols(); ++c) row.push_back(view_.DataGrid.Cell(1, c));
    return row;
  }

  CellCatalogue cells_;
  store::PlayerRecord p_;
  store::PlayerRecord2 p2_;
};

TEST_F(DisplayPlayerTest, SlotsLandAfterTheTickedDisplayColumns) {
  // Three fixed columns come before the statistics. The two zero slots take no column, so codes 1,
  // 2 and 6 land in columns 3, 4 and 5 and the row has 3 + 3 = 6 cells.
  UserLayout(60, "Gaps", {1, 2, 0, 0, 6});
  p_.BattingExtra[2].G = 12;
  p_.Batting(2, 1).AB = 20;
  p_.Batting(2, 2).AB = 30;
  p_.Batting(2, 2).HR = 4;
  view_.StatSet = 2;
  std::vector<std::string> row = Row(60);
  ASSERT_EQ(row.size(), 6u);
  EXPECT_EQ(row[3], "12");
  EXPECT_EQ(row[4], "50");
  EXPECT_EQ(row[5], "4");

  // Two ticked boxes put two more columns in front, so the first statistic moves from column 3 to
  // 5.
  view_.Boxes.Position = view_.Boxes.War = true;
  row = Row(60);
  ASSERT_EQ(row.size(), 8u);
  EXPECT_EQ(row[5], "12");
  EXPECT_EQ(row[6], "50");
  EXPECT_EQ(row[7], "4");
}

// Codes whose cells belong to other families, or that have none, keep
// their columns empty.
TEST_F(DisplayPlayerTest, StatisticWithoutCellKeepsAnEmptyColumn) {
  // Code 26 gives no text, yet unlike a zero slot it keeps its place, so the at-bats stay in
  // column 4.
  UserLayout(61, "Created", {26, 2});
  p_.Batting(1, 2).AB = 7;
  view_.StatSet = 1;
  const std::vector<std::string> row = Row(61);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[3], "");
  EXPECT_EQ(row[4], "7");
}

// The playoff layouts' cells come from his playoff record, not the season.
TEST_F(DisplayPlayerTest, PlayoffLayoutsReadThePlayoffRecord) {
  for (int n = 0; n < kDatabaseLayouts; ++n)
    if (store::Setup().ReportLayoutNames[n].Str() == "Playoff Batting") {
      // The season line gets 9 at-bats as a decoy: a cell showing 9 would betray a read from the
      // season instead of the playoff record.
      p_.Batting(2, 1).AB = 9;
      view_.StatSet = 2;
      view_.PlayoffStats.resize(1);
      view_.PlayoffStats[0].PlayoffBatting[2].AB = 4;
      view_.PlayoffStats[0].PlayoffBattingExtra.G = 2;
      const std::vector<std::string> row = Row(n);
      ASSERT_GE(row.size(), 6u);
      EXPECT_EQ(row[3], "2");  // games played
      EXPECT_EQ(row[4], "4");  // at-bats
      for (const std::string& cell : row) EXPECT_NE(cell, "9");
      return;
    }
  FAIL();
}

TEST_F(DisplayPlayerTest, BattingRatesOverBothLines) {
  struct Case {
    const char* what;
    int ab, h, hr, bb, sf, sh;
    const char* key;
    const char* text;
  };
  // Home runs are also counted in the hits, so 150 hits with 40 home runs make 150 + 3 * 40 = 270
  // bases; 270 / 600 is .450, and less the .250 average .200. Walks and flies give (30 + 8) / (90
  // + 8 + 2) = .380, and 30 / 90 slugging brings it to .713. Sacrifice hits count as plate
  // appearances but not in the on-base divisor, and a divisor of zero shows .000.
  const Case cases[] = {
      {"no at-bats", 0, 0, 0, 0, 0, 0, "BATTING AVERAGE", ".000"},
      {"no at-bats", 0, 0, 0, 0, 0, 0, "SLUGGING PCT", ".000"},
      {"no at-bats", 0, 0, 0, 0, 0, 0, "ISOLATED POWER", ".000"},
      {"no at-bats", 0, 0, 0, 0, 0, 0, "HOME RUN%", "0.0"},
      {"40 HR in 600", 600, 150, 40, 0, 0, 0, "HOME RUN%", "0.7"},
      {"40 HR in 600", 600, 150, 40, 0, 0, 0, "SLUGGING PCT", ".450"},
      {"40 HR in 600", 600, 150, 40, 0, 0, 0, "ISOLATED POWER", ".200"},
      {"40 HR in 600", 600, 150, 40, 0, 0, 0, "TOTAL BASES", "270"},
      {"sacrifices only", 0, 0, 0, 0, 0, 4, "ON BASE PCT", ".000"},
      {"sacrifices only", 0, 0, 0, 0, 0, 4, "PLATE APPEARANCES", "4"},
      {"walks and flies", 90, 30, 0, 8, 2, 0, "ON BASE PCT", ".380"},
      {"walks and flies", 90, 30, 0, 8, 2, 0, "ON BASE + SLUG", ".713"},
      {"ten for ten", 10, 10, 0, 0, 0, 0, "TOTAL AVERAGE", ".000"},
  };
  for (const Case& c : cases) {
    p_ = {};
    // Split over the two hands: the cells add them.
    p_.Batting(2, 1).AB = static_cast<std::int16_t>(c.ab / 2);
    p_.Batting(2, 2).AB = static_cast<std::int16_t>(c.ab - c.ab / 2);
    p_.Batting(2, 1).H = static_cast<std::int16_t>(c.h);
    p_.Batting(2, 2).HR = static_cast<std::uint8_t>(c.hr);
    p_.Batting(2, 2).H = 0;
    p_.Batting(2, 1).H = static_cast<std::int16_t>(c.h);
    p_.Batting(2, 1).BB = static_cast<std::int16_t>(c.bb);
    p_.Batting(2, 2).SF = static_cast<std::uint8_t>(c.sf);
    p_.Batting(2, 1).SH = static_cast<std::uint8_t>(c.sh);
    EXPECT_EQ(Cell(c.key), c.text) << c.what << " " << c.key;
  }
}

TEST_F(DisplayPlayerTest, SplitAndPinchLinesStandAlone) {
  // Designated initializers must follow the order in which the struct declares its members. This
  // line gives 12 / 40 = .300 on base and (12 + 3 * 2) / 40 = .450 slugging, hence the .750 below.
  p_.Batting(1, 1) = {.AB = 40, .HR = 2, .H = 12, .BB = 0};
  p_.Batting(1, 2) = {.AB = 100, .H = 20};
  p_.BattingPinch = {.AB = 10, .H = 4};
  EXPECT_EQ(Cell("AT BATS VS LEFTY", 1), "40");
  EXPECT_EQ(Cell("BATTING AVERAGE VS RIGHTY", 1), ".200");
  EXPECT_EQ(Cell("HITS AS PINCH HITTER", 1), "4");
  // Both hands are added but the pinch line is not: 32 / 140 is .229, while adding its 4 for 10
  // would give .240.
  EXPECT_EQ(Cell("BATTING AVERAGE", 1), ".229");
  // No walks, hit batsmen or flies: on base equals the average.
  EXPECT_EQ(Cell("ON BASE + SLUG VS L", 1), ".750");
  EXPECT_EQ(Cell("AT BATS", 2), "0");
}

TEST_F(DisplayPlayerTest, StealsByBaseShowInReplayOnly) {
  p_.StealsOf2nd = 5;
  const char* keys[] = {"STEALS OF 2ND", "CAUGHT STEALING 2ND", "STEALS OF 2ND PCT",
                        "STEALS OF 3RD", "CAUGHT STEALING 3RD", "STEALS OF HOME PCT"};
  // Five steals and none caught make 5 / 5, shown as a percentage. A base without attempts shows
  // an empty text, not a zero.
  EXPECT_EQ(Cell("STEALS OF 2ND PCT", 2), "100.0");
  EXPECT_EQ(Cell("STEALS OF 2ND", 2), "5");
  EXPECT_EQ(Cell("STEALS OF 3RD PCT", 2), "");
  // The record has one StealsOf2nd, not one for each set, so set 1 must stay empty even though the
  // field is filled.
  for (const char* key : keys) EXPECT_EQ(Cell(key, 1), "") << key;
  p_.BattingExtra[2].CS = 3;
  EXPECT_EQ(Cell("STOLEN BASE PCT", 2), ".000");
  p_.BattingExtra[2].SB = 9;
  EXPECT_EQ(Cell("STOLEN BASE PCT", 2), ".750");
}

TEST_F(DisplayPlayerTest, PitchingLineCells) {
  struct Case {
    const char* what;
    int outs, er, k, bb, h, sv, opp, w, l;
    const char* key;
    const char* text;
  };
  // Innings show the leftover outs after the point: 602 = 3 * 200 + 2 gives 200.2. With no outs
  // the strikeout rate divides as if there were one, 2 * 27 / 1 = 54.0, while the earned run
  // average shows zero. A save without an opportunity gives an empty text for blown saves, not -1.
  // For 180 outs, (18 + 72) / 60 innings is 1.500 and 72 * 27 / 180 is 10.8.
  const Case cases[] = {
      {"602 outs", 602, 0, 0, 0, 0, 0, 0, 0, 0, "INNINGS PITCHED", "200.2"},
      {"1 out", 1, 0, 0, 0, 0, 0, 0, 0, 0, "INNINGS PITCHED", "0.1"},
      {"3 outs", 3, 0, 0, 0, 0, 0, 0, 0, 0, "INNINGS PITCHED", "1.0"},
      {"0 outs", 0, 0, 0, 0, 0, 0, 0, 0, 0, "INNINGS PITCHED", "0.0"},
      {"0 outs 2 K", 0, 3, 2, 0, 0, 0, 0, 0, 0, "STRIKEOUTS/9 INNINGS", "54.0"},
      {"0 outs 2 K", 0, 3, 2, 0, 0, 0, 0, 0, 0, "EARNED RUN AVERAGE", "0.00"},
      {"0 outs 2 K", 0, 3, 2, 0, 0, 0, 0, 0, 0, "WALKS + HITS/9 INNINGS", ".000"},
      {"ERA", 27, 1, 0, 0, 0, 0, 0, 0, 0, "EARNED RUN AVERAGE", "1.00"},
      {"30 opp 25 saves", 0, 0, 0, 0, 0, 25, 30, 0, 0, "BLOWN SAVES", "5"},
      {"30 opp 25 saves", 0, 0, 0, 0, 0, 25, 30, 0, 0, "SAVE%", ".833"},
      {"0 opp 1 save", 0, 0, 0, 0, 0, 1, 0, 0, 0, "BLOWN SAVES", ""},
      {"0 opp 1 save", 0, 0, 0, 0, 0, 1, 0, 0, 0, "SAVE%", ".000"},
      {"0 wins 5 losses", 0, 0, 0, 0, 0, 0, 0, 0, 5, "WINNING PCT", ".000"},
      {"3 wins 1 loss", 0, 0, 0, 0, 0, 0, 0, 3, 1, "WINNING PCT", ".750"},
      {"18 BB 72 H", 180, 0, 0, 18, 72, 0, 0, 0, 0, "WALKS + HITS/9 INNINGS", "1.500"},
      {"18 BB 72 H", 180, 0, 0, 18, 72, 0, 0, 0, 0, "HITS/9 INNINGS", "10.8"},
  };
  for (const Case& c : cases) {
    p_ = {};
    store::PitchingStatLine& line = p_.Pitching[2];
    line.Outs = static_cast<std::int16_t>(c.outs);
    line.ER = static_cast<std::int16_t>(c.er);
    line.Sv = static_cast<std::uint8_t>(c.sv);
    line.SvOpp = static_cast<std::uint8_t>(c.opp);
    line.W = static_cast<std::uint8_t>(c.w);
    line.L = static_cast<std::uint8_t>(c.l);
    // These counts live in the lines by hand, not in the pitching line. Walks and hits go to
    // different hands, so their sum is right only if the cell adds both.
    p_.Against(2, 1).K = static_cast<std::int16_t>(c.k);
    p_.Against(2, 2).BB = static_cast<std::int16_t>(c.bb);
    p_.Against(2, 1).H = static_cast<std::int16_t>(c.h);
    EXPECT_EQ(Cell(c.key), c.text) << c.what << " " << c.key;
  }
}

TEST_F(DisplayPlayerTest, ReplayCountersAndStreaks) {
  p_.Pitching[2].G = 4;
  p_.Pitching[2].Outs = 30;
  p2_.Pitches = 150;
  p2_.Strikes = 60;  // the balls among them
  // One signed number carries the streak: -3 reads as a loss streak of 3 and leaves the win streak
  // empty.
  p2_.DecisionStreak = -3;
  p2_.InheritedRunners[2] = 8;
  p2_.InheritedRunnersScored[2] = 2;
  p2_.RunSupportRuns[2] = 5;
  p2_.RunSupportOuts[2] = 27;
  struct Case {
    const char* key;
    const char* replay;
    const char* real;
  };
  // The pitch cells show 0 for the real set; for the replay they give (150 - 60) / 150 = 60.0, 150
  // / 4 = 37.5 and 150 / 10 innings = 15.0. The streak, the inherited runners (2 / 8) and the run
  // support (5 * 27 / 27) show the same figures whichever set is asked for.
  const Case cases[] = {
      {"PITCHES", "150", "0"},         {"STRIKE%", "60.0", "0"},     {"PITCHES/G", "37.5", "0"},
      {"PITCHES/IP", "15.0", "0"},     {"PITCHER LOSS STREAK", "3", "3"}, {"PITCHER WIN STREAK", "", ""},
      {"INHERITED RUNNERS SCORED%", "25.0", "25.0"}, {"PITCHER RUN SUPPORT", "5.00", "5.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cell(c.key, 2), c.replay) << c.key;
    EXPECT_EQ(Cell(c.key, 1), c.real) << c.key;
  }
  // The 150 pitches remain while games and outs are gone, so both cells must give an empty text
  // instead of dividing by zero.
  p_.Pitching[2] = {};
  EXPECT_EQ(Cell("PITCHES/G", 2), "");
  EXPECT_EQ(Cell("PITCHES/IP", 2), "");
}

// Every statistic of the built-in batting and pitching layouts finds its
// cell through its long name.
TEST_F(DisplayPlayerTest, BuiltInBattingAndPitchingColumnsAllHaveCells) {
  const StatCells cells;
  for (const int layout : {0, 1, 2, 3, 13, 14, 15, 18, 19, 20, 21, 22, 24, 26, 27, 28, 38, 39, 40, 41})
    for (int slot = 1; slot <= kLayoutSlots; ++slot) {
      const int code = store::Setup().StatColumnLayout(layout, slot);
      // A slot without a statistic holds no positive code, and 26 is the code whose column stays
      // empty in the row test above.
      if (code <= 0 || code == 26) continue;
      EXPECT_NE(cells.ForCode(code), nullptr) << layout << " " << narration::Names().StatColumnNames[code];
    }
}

}  // namespace
}  // namespace zephra::reports

namespace zephra::reports {
namespace {

// Runs created per 27 outs come from the store's split lines for the row's
// own player and set.
TEST_F(DisplayPlayerTest, RunsCreatedPer27OutsIsTheRowPlayers) {
  store::PlayerRecord weak;
  weak.Batting(2, 2) = {.AB = 400, .HR = 2, .H = 80, .BB = 10};
  store::PlayerRecord strong;
  strong.Batting(2, 2) = {.AB = 400, .HR = 40, .Doubles = 30, .H = 140, .BB = 80};
  store::LeaguePlayerTables& tables = store::PlayerTables();
  tables.Players = {weak, strong};
  tables.Players2.assign(2, store::PlayerRecord2{});
  tables.LeaguePlayerCount = 2;
  const auto& cell = cells_.at("RUNS CREATED/27 OUTS");
  const std::string low = cell(CellInput{tables.LeaguePlayers(1), tables.LeaguePlayers2(1), 2, 1});
  const std::string high = cell(CellInput{tables.LeaguePlayers(2), tables.LeaguePlayers2(2), 2, 2});
  // The texts are compared as numbers, because as text "10.1" would sort before "9.5".
  EXPECT_LT(std::stod(low), std::stod(high)) << low << " " << high;
  EXPECT_EQ(high.substr(high.size() - 2, 1), ".") << high;
  // The cell moves the store's shared cursor to the row's slot, so the second call leaves it on 2.
  EXPECT_EQ(store::Cursor().PlayerSlot, 2);
}

// Each replay column of the side-by-side layout is headed by the mark
// that moves right under the heading of its real twin.
TEST_F(DisplayPlayerTest, ReplayColumnsMarkTheirHeadings) {
  int layout = -1;
  for (int n = 0; n < kDatabaseLayouts; ++n)
    if (store::Setup().ReportLayoutNames[n].Str() == "Replay vs Real Batting") layout = n;
  ASSERT_GE(layout, 0);
  p_.BattingExtra[1].G = 10;
  p_.BattingExtra[2].G = 12;
  const std::vector<std::string> row = Row(layout);
  const store::GridTable& header = view_.HeaderDataGrid;
  int marks = 0;
  // Column 3 is the first real statistic, so a replay column can start at 4 and has its real twin
  // at c - 1.
  for (int c = 4; c < header.Cols(); ++c) {
    if (header.Cell(0, c).find("Rp") == std::string::npos) continue;
    ++marks;
    EXPECT_EQ(header.Cell(0, c), ReplayHeadingMark(header.Cell(0, c - 1))) << c;
  }
  // Without a minimum the loop would pass even if no heading carried the mark.
  EXPECT_GE(marks, 10);
  EXPECT_EQ(header.Cell(0, 4), "  Rp");  // after the real games
  EXPECT_EQ(row[3], "10");
  EXPECT_EQ(row[4], "12");
}

}  // namespace
}  // namespace zephra::reports

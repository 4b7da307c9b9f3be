/*
 * Checks that a playoff game's boxes and lineups read the playoff records, and that this game's
 * figures are those records less the snapshot taken at game start. The fixture fills both, and the
 * tests then build a box or lineup and compare picked columns. Building a box switches a shared
 * flag to playoff lines, which has to be off again afterwards or later readers would get playoff
 * figures.
 */
#include <gtest/gtest.h>

#include "dual_test.h"
#include "game/parts/game_start_snapshot.h"
#include "gamescreen/second_monitor/dual_game_page.h"
#include "gamescreen/second_monitor/dual_texts.h"
#include "store/setup/setup_state.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::gamescreen::test {
namespace {

constexpr int kBatter = 4;
constexpr int kPitcher = 9;

// A playoff game: the visitors' batter in slot 4 and the home pitcher in
// slot 9 have playoff records that grew since the game started.
class DualPlayoffLinesTest : public DualTest {
 protected:
  void SetUp() override {
    DualTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayoffGame = true;
    g.GameInProgress = true;
    game::GameCounts& c = g.Counts;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    c.BattingSpot[1] = 4;
    c.BattingOrder(1, 4) = kBatter;
    c.CurrentBatter = kBatter;
    c.Fielders(2, 1) = kPitcher;

    store::PlayoffStatsRecord& batter = store::Sides().SidePlayoffStats(1, kBatter);
    // Arguments are at-bats, hits, home runs and runs batted in. Against the start line of 17, 7,
    // 1 and 3 this game's gain is 3, 1, 1 and 2. The totals average 8/20, or .400, and the gain
    // 1/3, or .333.
    Line(batter.PlayoffBatting[2], 20, 8, 2, 5);
    batter.PlayoffBattingExtra.R = 4;
    batter.PlayoffBattingExtra.SB = 3;
    game::GameStartSnapshot& start = game::GameStart();
    Line(start.PlayoffStatsAtGameStart(1, kBatter)[2], 17, 7, 1, 3);
    start.PlayoffExtraAtGameStart(1, kBatter).R = 3;
    // Equal to the current steals, so the game row must show 0 while the playoff row shows 3.
    start.PlayoffExtraAtGameStart(1, kBatter).SB = 3;

    store::PlayoffStatsRecord& pitcher = store::Sides().SidePlayoffStats(2, kPitcher);
    // Less the 14 outs and 3 earned runs at the start, the game has 6 outs and 1 run: 2.0 innings
    // and 27 * 1 / 6 = 4.50. The whole playoffs give 27 * 4 / 20 = 5.40 over 6.2 innings.
    pitcher.PlayoffPitching.Outs = 20;
    pitcher.PlayoffPitching.ER = 4;
    pitcher.PlayoffPitching.W = 1;
    Line(pitcher.PlayoffAgainst[1], 30, 6, 0, 0);
    start.PlayoffPitchingAtGameStart(2, kPitcher).Outs = 14;
    start.PlayoffPitchingAtGameStart(2, kPitcher).ER = 3;
    Line(start.PlayoffAgainstAtGameStart(2, kPitcher)[1], 24, 5, 0, 0);
  }

  // Sets just these four fields and leaves the rest of the line as it was. The casts narrow to the
  // field types, so values must stay small.
  static void Line(store::BattingStatLine& line, int atBats, int hits, int homeRuns, int runsBattedIn) {
    line.AB = static_cast<std::int16_t>(atBats);
    line.H = static_cast<std::int16_t>(hits);
    line.HR = static_cast<std::uint8_t>(homeRuns);
    line.RBI = static_cast<std::int16_t>(runsBattedIn);
  }

  // Picks cells in the order asked. Indexing is unchecked, so the row must reach the highest
  // column named.
  static std::vector<std::string> Columns(const std::vector<std::string>& row, std::initializer_list<int> columns) {
    std::vector<std::string> picked;
    for (int column : columns) picked.push_back(row[static_cast<std::size_t>(column)]);
    return picked;
  }
};

TEST_F(DualPlayoffLinesTest, TheBatterBoxShowsPlayoffTotalsAndThisGamesGain) {
  const DualPlayerBox box = DualBatterBox(1);
  // Stops the test here if rows are missing, because rows 2 and 3 are indexed next.
  ASSERT_EQ(box.Grid.Cells.size(), 4u);
  // Label, average, at-bats, hits, home runs, runs batted in, runs, steals.
  EXPECT_EQ(Columns(box.Grid.Cells[2], {0, 1, 2, 3, 6, 7, 8, 9}),
            (std::vector<std::string>{"P", " .400", " 20", "  8", " 2", "  5", "  4", "  3"}));
  EXPECT_EQ(Columns(box.Grid.Cells[3], {0, 1, 2, 3, 6, 7, 8, 9}),
            (std::vector<std::string>{"G", " .333", "  3", "  1", " 1", "  2", "  1", "  0"}));
  EXPECT_FALSE(store::StatModes().UsePlayoffLines) << "the flag is put back once the box is built";
}

TEST_F(DualPlayoffLinesTest, ThePitcherBoxShowsPlayoffTotalsAndThisGamesGain) {
  const DualPlayerBox box = DualPitcherBox(2);
  ASSERT_EQ(box.Grid.Cells.size(), 4u);
  // Label, earned-run average, wins, innings, hits, opponents' average.
  EXPECT_EQ(Columns(box.Grid.Cells[2], {0, 1, 2, 5, 6, 10}),
            (std::vector<std::string>{"P", " 5.40", " 1", "  6.2", "  6", " .200"}));
  // Wins, column 2, are left out of the game row's comparison.
  EXPECT_EQ(Columns(box.Grid.Cells[3], {0, 1, 5, 6, 10}),
            (std::vector<std::string>{"G", " 4.50", "  2.0", "  1", " .167"}));
  // The rating line must use the game's gain as well: 2.0 innings, 1 hit and 1 earned run, not the
  // playoff totals.
  EXPECT_NE(box.Rating.find(" 2.0 IP   1 H  1 ER "), std::string::npos) << box.Rating;
  EXPECT_FALSE(store::StatModes().UsePlayoffLines);
}

TEST_F(DualPlayoffLinesTest, TheLineupsReplayAndGameModesReadThePlayoffRecord) {
  struct Case {
    int mode;
    std::vector<std::string> columns;  // 3..7
  };
  // Mode 1 shows playoff at-bats, home runs, runs batted in, average and steals.
  for (const Case& k : {Case{1, {" 20", " 2", "  5", " .400", " 3"}},
                        // This game's at-bats, runs, hits and runs batted in; the playoff average.
                        Case{4, {" 3", " 1", " 1", " 2", " .400"}}}) {
    store::Setup().LineupDisplayTypeSmall = static_cast<std::uint8_t>(k.mode);
    const DualGrid lineup = DualLineupGrid(1);
    EXPECT_EQ(Columns(lineup.Cells[4], {3, 4, 5, 6, 7}), k.columns) << "mode " << k.mode;
  }
}

TEST(DualPlayoffEarnedRunAverage, NineTimesTheRunsPerThreeOutsToTwoDecimals) {
  struct Case {
    int earnedRuns;
    int outs;
    double average;
  };
  // One run in 7 outs is 27 / 7 = 3.857, so 3.86 passes only if the function itself rounds. Zero
  // outs must give 0 instead of a division by zero.
  for (const Case& k : {Case{4, 20, 5.4}, Case{1, 7, 3.86}, Case{2, 0, 0}, Case{0, 9, 0}}) {
    EXPECT_DOUBLE_EQ(PlayoffEarnedRunAverage(k.earnedRuns, k.outs), k.average) << k.earnedRuns << "/" << k.outs;
  }
}

}  // namespace
}  // namespace zephra::gamescreen::test

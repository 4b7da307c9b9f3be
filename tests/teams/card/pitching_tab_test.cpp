/*
 * Checks the grids of the pitching tab by setting counts on the loaded player, redrawing, and
 * reading the cells back. Index 1 of the pitching counts feeds the real rows and index 2 the
 * replay rows. League rules, career totals, era figures and the replay average services are shared
 * state that the drawing reads, so the fixture and the tests set them before each draw they
 * affect. Drawing can also write to the loaded player, as the save chances show.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/stats/careers/career_records.h"
#include "teams/card/card_test.h"
#include "teams/card/season_lines/replay_averages.h"

namespace zephra::teams {
namespace {

enum PitchColumn { kW = 1, kEra = 3, kIp = 9, kHitsPerNine = 23, kKPerNine = 26, kWhip = 27 };

class PitchingTabTest : public PlayerCardTest {
 protected:
  // The career table is sized from the player's id, so the base fixture has to load him first.
  // Career rows start switched off, and a test that wants one turns them on.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::CareerTotals().assign(static_cast<std::size_t>(Player().PlayerId) + 1, store::CareerRecord{});
    store::League().LeagueRules.DisplayCareerStats = 0;
  }
  // The service table is global; a function installed by one test would otherwise still supply
  // averages to the next.
  void TearDown() override {
    ReplayAverageServiceTable() = ReplayAverageServices{};
    PlayerCardTest::TearDown();
  }

  // Redraws on each call, so the cells reflect the counts as they stand now.
  const CardGrid& Pitching() {
    DisplayPitching();
    return Grid("PITCHgrid");
  }
  store::CareerRecord& Career() { return store::CareerTotals()[static_cast<std::size_t>(Player().PlayerId)]; }
};

TEST_F(PitchingTabTest, InningsEraPerNineAndWhipOfAReplayLine) {
  struct Case {
    int outs;
    const char* ip;
    const char* era;
    const char* kPerNine;
    const char* whip;
  };
  // 4 earned runs, 9 strikeouts, 10 hits and walks.
  const Case cases[] = {{37, "12.1", "2.92", "6.6", ".811"},
                        {36, "12.0", "3.00", "6.8", ".833"},
                        {0, "0.0", "0.00", "", ".000"}};
  for (const Case& c : cases) {
    store::PlayerRecord& p = Player();
    p.Pitching[2].BF = 45;
    p.Pitching[2].Outs = static_cast<std::int16_t>(c.outs);
    p.Pitching[2].ER = 4;
    p.Against(2, 1).AB = 20;
    p.Against(2, 1).H = 6;
    p.Against(2, 2).K = 9;
    p.Against(2, 2).BB = 4;
    const CardGrid& grid = Pitching();
    EXPECT_EQ(grid.Cell(2, kIp), c.ip) << c.outs;
    EXPECT_EQ(grid.Cell(2, kEra), c.era) << c.outs;
    EXPECT_EQ(grid.Cell(2, kKPerNine), c.kPerNine) << c.outs;
    EXPECT_EQ(grid.Cell(2, kHitsPerNine).empty(), c.outs == 0) << c.outs;
    EXPECT_EQ(grid.Cell(2, kWhip), c.whip) << c.outs;
  }
}

TEST_F(PitchingTabTest, APositionPlayerShowsOnlyHeadingsAndLabels) {
  const CardGrid& grid = Pitching();
  EXPECT_EQ(grid.Cell(0, kEra), "  ERA");
  EXPECT_EQ(grid.Cell(3, 0), "Playoff");
  // The row keeps its label but is collapsed to zero height, so the text alone does not tell
  // whether it is visible.
  EXPECT_EQ(grid.Heights[3], 0);
  EXPECT_EQ(grid.Heights[4], 0);
  for (const char* name : {"PITCHgrid", "pitchLR(1)", "PitchMiscGrid", "PitcherMonthGrid", "PitcherERAGrid",
                           "PitchingPlusGrid", "PitcherHighGameGrid"}) {
    const CardGrid& g = Grid(name);
    // Row 0 and column 0 hold headings and labels, so the scan for empty cells starts at 1.
    for (int row = 1; row < g.Rows(); ++row) {
      for (int col = 1; col < g.Cols(); ++col) EXPECT_EQ(g.Cell(row, col), "") << name << " " << row << "," << col;
    }
  }
  EXPECT_EQ(Grid("PitcherMonthGrid").Cell(1, 0), "Apr");
  EXPECT_EQ(Grid("PitchingPlusGrid").ToolTip, " Rating adjusted by year and park (100 is average). ");
}

TEST_F(PitchingTabTest, TheCareerRowAddsTheSeasonOnlyWhileTheCareerLacksIt) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::PlayerRecord& p = Player();
  p.Pitching[2] = {};
  p.Pitching[2].G = 4;
  p.Pitching[2].W = 2;
  p.Pitching[2].BF = 80;
  p.Pitching[2].Outs = 54;
  p.Pitching[2].ER = 7;
  store::CareerRecord& career = Career();
  career.PitchingGames = 30;
  career.Wins = 5;
  career.Outs = 216;
  career.EarnedRuns = 28;
  // Eight seasons, 1982 to 1989, give the 8 in the label; adding the replay season to the totals
  // does not raise it.
  for (int season = 1982; season <= 1989; ++season) career.Seasons[season] = 100;
  Show();
  const CardGrid& grid = Pitching();
  EXPECT_EQ(grid.Cell(2, kEra), "3.50");
  EXPECT_EQ(grid.Cell(4, 0), "Career(8)");
  EXPECT_EQ(grid.Cell(4, kW), "7") << "career wins plus the replay season's";
  // 216 + 54 = 270 outs make 90 innings, and 28 + 7 = 35 earned runs over them give 3.5.
  EXPECT_EQ(grid.Cell(4, kIp), "90.0");
  EXPECT_EQ(grid.Cell(4, kEra), "3.5") << "plain, where the season rows show two decimals";
  EXPECT_NE(grid.Heights[4], 0);

  // With 1990 marked as held, the season is no longer added: wins stay at 5, and 216 outs make
  // 72.0.
  career.Seasons[1990] = 100;
  Show();
  const CardGrid& held = Pitching();
  EXPECT_EQ(held.Cell(4, kW), "5") << "the career already holds his season";
  EXPECT_EQ(held.Cell(4, kIp), "72.0");
}

TEST_F(PitchingTabTest, HiddenRealStatisticsLeaveTheErasBreakdownRealRow) {
  store::League().LeagueRules.HideRealStats = 1;
  store::PlayerRecord& p = Player();
  p.Pitching[1].BF = 700;
  p.Pitching[1].Outs = 540;
  p.Pitching[1].ER = 60;
  const CardGrid& grid = Pitching();
  EXPECT_EQ(grid.Cell(1, 0), "Real");
  for (int col = 1; col < grid.Cols(); ++col) EXPECT_EQ(grid.Cell(1, col), "") << col;
  EXPECT_EQ(Grid("pitchLR(1)").Cell(1, 0), "") << "no label either";
  EXPECT_EQ(Grid("PitchingPlusGrid").Cell(1, 1), "");
  // Hiding real statistics does not reach this grid, which still shows 60 * 27 / 540 = 3.00.
  EXPECT_EQ(Grid("PitcherERAGrid").Cell(1, 1), "3.00");
}

TEST_F(PitchingTabTest, SaveChancesAreMendedInTheLoadedSide) {
  struct Case {
    int chances, saves;
    const char* shownChances;
    const char* shownSaves;
    const char* percent;
    const char* blown;
    int kept;
  };
  // Saves without any chances are repaired while drawing: SvOpp becomes 5 in the loaded record and
  // the percentage is 100.0, yet both count cells stay blank in that draw. With 12 chances and 9
  // saves nothing is changed, and 9 / 12 gives 75.0 with 3 blown.
  const Case cases[] = {{0, 5, "", "", "100.0", "0", 5}, {12, 9, "12", "9", "75.0", "3", 12}};
  for (const Case& c : cases) {
    Player().Pitching[2].SvOpp = static_cast<std::uint8_t>(c.chances);
    Player().Pitching[2].Sv = static_cast<std::uint8_t>(c.saves);
    DisplayPitching();
    const CardGrid& misc = Grid("MiscPitchGrid");
    EXPECT_EQ(misc.Cell(3, 0), "Save Opps");
    EXPECT_EQ(misc.Cell(3, 1), c.shownChances) << c.chances;
    EXPECT_EQ(misc.Cell(4, 1), c.shownSaves) << c.chances;
    EXPECT_EQ(misc.Cell(5, 1), c.percent) << c.chances;
    EXPECT_EQ(misc.Cell(6, 1), c.blown) << c.chances;
    EXPECT_EQ(Player().Pitching[2].SvOpp, c.kept) << c.chances;
  }
}

TEST_F(PitchingTabTest, SingleGameHighsShowInningsAndTheGame) {
  store::PlayerRecord2& p2 = Player2();
  const std::string opponent = store::Teams(2).Abbreviation.Str();
  for (int entry = 20; entry <= 21; ++entry) {
    p2.BestGames[entry] = High(110, 6, 5, 2, 44);
  }
  struct Case {
    int outs;
    const char* ip;
  };
  for (const Case& c : {Case{21, "7"}, Case{20, "6.2"}}) {
    // Entry 21 holds outs, not innings: 21 print as 7 and 20 as 6.2.
    p2.BestGames[21].Value = static_cast<std::int16_t>(c.outs);
    DisplayPitching();
    const CardGrid& highs = Grid("PitcherHighGameGrid");
    EXPECT_EQ(highs.Cell(3, 0), "IP");
    EXPECT_EQ(highs.Cell(3, 1), c.ip);
    EXPECT_EQ(highs.Cell(3, 2), " Jun 5 - " + opponent);
    EXPECT_EQ(highs.Cell(3, 3), "44");
    EXPECT_EQ(highs.Cell(2, 1), "110");
  }
  // Entry 20 governs the whole grid: at zero it blanks the innings row too, although entry 21
  // still holds 20 outs.
  p2.BestGames[20].Value = 0;
  DisplayPitching();
  EXPECT_EQ(Grid("PitcherHighGameGrid").Cell(3, 1), "") << "no pitch-count high, no highs";
}

TEST_F(PitchingTabTest, EraPlusAgainstTheLeagueOrEmptyWhereNothingRatesIt) {
  store::PlayerRecord& p = Player();
  p.HomePark = store::kNeutralPark;  // its factor against itself is 1
  p.Pitching[1].BF = 100;
  // 81 outs are 27 innings, so earned runs divided by 3 give the ERA, and 12 make 4.00.
  p.Pitching[1].Outs = 81;
  store::EraRecord& era = store::EraTable(1, 1990);
  era.EarnedRunAverage = 4.0;
  struct Case {
    int park, season, earnedRuns;
    double leagueEra;
    const char* shown;
  };
  const Case cases[] = {
      {store::kNeutralPark, 1990, 12, 4.0, "100"},  // 4.00 against 4.00
      {store::kNeutralPark, 1990, 0, 4.0, "999"},   // a perfect ERA
      {1001, 1990, 12, 4.0, ""},                    // a park no table rates
      {store::kNeutralPark, 2060, 12, 4.0, ""},     // a season outside the park tables
      {store::kNeutralPark, 1990, 12, 0.0, ""},     // no league figure to compare with
  };
  for (const Case& c : cases) {
    // All four inputs are set for each case, so no case inherits a park, season or league figure
    // from the one before.
    p.HomePark = static_cast<std::int16_t>(c.park);
    p.Season = static_cast<std::int16_t>(c.season);
    p.Pitching[1].ER = static_cast<std::int16_t>(c.earnedRuns);
    era.EarnedRunAverage = c.leagueEra;
    DisplayPitching();
    EXPECT_EQ(Grid("PitchingPlusGrid").Cell(1, 1), c.shown) << c.park << " " << c.season << " " << c.earnedRuns;
  }
}

TEST_F(PitchingTabTest, TheReplayEraPlusReadsTheInstalledLeagueAverages) {
  store::PlayerRecord& p = Player();
  p.Team = store::kFreeAgentTeam;  // park 1, league half 1
  p.Pitching[2].BF = 100;
  p.Pitching[2].Outs = 81;
  p.Pitching[2].ER = 15;  // 5.00
  DisplayPitching();
  EXPECT_EQ(Grid("PitchingPlusGrid").Cell(2, 1), "") << "no averages installed";
  ReplayAverageServiceTable().ReplayAverages = [](int league) {
    // The two leagues differ so that the choice shows: 4.0 against his 5.00 gives 80, while 6.0
    // would give 120.
    return ReplayLeagueAverages{.EarnedRunAverage = league == 1 ? 4.0 : 6.0};
  };
  DisplayPitching();
  EXPECT_EQ(Grid("PitchingPlusGrid").Cell(2, 1), "80");
}

}  // namespace
}  // namespace zephra::teams

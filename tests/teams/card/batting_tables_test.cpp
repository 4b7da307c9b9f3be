/*
 * Checks the batting side of the player card by filling a player, a park and a league year with
 * round figures, drawing the tables and reading the grid cells back as text. The adjusted ratings
 * compare his rates with the league's after allowing for the park; the other tests cover streaks,
 * splits, steals, months and best games. The inputs live in shared store tables, so each test
 * fills them before it draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/stats/careers/career_records.h"
#include "teams/card/card_test.h"
#include "teams/card/season_lines/replay_averages.h"

namespace zephra::teams {
namespace {

constexpr int kTestPark = 999;

class BattingTablesTest : public PlayerCardTest {
 protected:
  // The base set-up replaces the player's record, so his park can be set only after it. The career
  // table is sized to his number plus one, which makes his number a valid index into blank
  // careers.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::CareerTotals().assign(static_cast<std::size_t>(Player().PlayerId) + 1, store::CareerRecord{});
    Player().HomePark = kTestPark;
    SetParkEntries(100, 100);
  }
  // The service table is shared, so averages installed by one test are taken out before the next
  // one runs.
  void TearDown() override {
    ReplayAverageServiceTable() = ReplayAverageServices{};
    PlayerCardTest::TearDown();
  }

  // Every factor table of the test park for 1990: left-handed and right-handed batters' entries.
  static void SetParkEntries(int left, int right) {
    store::ParkRecord& park = store::Parks(kTestPark);
    for (store::HandFactors* table : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
      (*table)(1990, 1) = static_cast<std::uint8_t>(left);
      (*table)(1990, 2) = static_cast<std::uint8_t>(right);
    }
  }

  // A real season of .250 / .333 / .375 with 400 at-bats, `left` of them
  // against left-handers, in a league of exactly those rates.
  void LeagueAverageHitter(int left) {
    // The rates come from 100 / 400 = .250, (100 + 50) / (400 + 50) = .333 and (100 + 20 + 3 x 10)
    // / 400 = .375. Both splits are cleared first, so a second call starts afresh. The hits stay
    // in the split against right-handers whatever `left` is; only the at-bats move between the
    // two.
    store::PlayerRecord& p = Player();
    p.Batting(1, 1) = {};
    p.Batting(1, 2) = {};
    p.Batting(1, 1).AB = static_cast<std::int16_t>(left);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(400 - left);
    p.Batting(1, 2).H = 100;
    p.Batting(1, 2).Doubles = 20;
    p.Batting(1, 2).HR = 10;
    p.Batting(1, 2).BB = 50;
    store::EraRecord& era = store::EraTable(1, 1990);
    era.LeagueAverage = 0.25;
    era.LeagueOnBase = 1.0 / 3;
    era.LeagueSlugging = 0.375;
  }

  // Redraws from the current records and returns a reference to the grid, not a copy, so a later
  // call changes what an earlier result shows.
  const CardGrid& Batting() {
    store::Cursor().PlayerSlot = slot_;
    DisplayBatting();
    return Grid("BattingPlusGrid");
  }
};

// Half of an entry's distance from 100 counts: 120 gives a factor of 1.1, and 100 / 1.1 rounds to
// 91. In the last case 240 of 400 at-bats are against left-handers, so the entry is 0.6 x 140 +
// 0.4 x 100 = 124, the factor 1.12 and the rating 89. The last column fits the sum of two such
// rounded ratings less 100: 91 + 91 - 100 = 82 and 89 + 89 - 100 = 78.
TEST_F(BattingTablesTest, AdjustedRatingsAgainstParkAndLeague) {
  struct Case {
    const char* what;
    int leftAtBats, leftEntry, rightEntry;
    const char* avgPlus;
    const char* opsPlus;
  };
  const Case cases[] = {
      {"a neutral park and a league-average hitter", 0, 100, 100, "100", "100"},
      {"hits entries of 120: a factor of 1.1", 0, 120, 120, "91", "82"},
      {"60 % against left-handers: 0.6 of the left entry", 240, 140, 100, "89", "78"},
  };
  for (const Case& c : cases) {
    LeagueAverageHitter(c.leftAtBats);
    SetParkEntries(c.leftEntry, c.rightEntry);
    const CardGrid& grid = Batting();
    EXPECT_EQ(grid.Cell(1, 1), c.avgPlus) << c.what;
    EXPECT_EQ(grid.Cell(1, 4), c.opsPlus) << c.what;
  }
  LeagueAverageHitter(0);
  SetParkEntries(100, 100);
  const CardGrid& neutral = Batting();
  EXPECT_EQ(neutral.Cell(1, 2), "100");
  EXPECT_EQ(neutral.Cell(1, 3), "100");
  EXPECT_EQ(neutral.ToolTip, " Rating adjusted by year and park (100 is average). ");
}

TEST_F(BattingTablesTest, RatingsAboveTheTopOrOfNothingAndSeasonsTheParksDoNotCover) {
  LeagueAverageHitter(0);
  // A .250 hitter in a .010 league would rate 2500, which is held at 999.
  store::EraTable(1, 1990).LeagueAverage = 0.01;
  EXPECT_EQ(Batting().Cell(1, 1), "999");
  // Without hits he still reaches base 50 times in 450, so the on-base rating keeps a value while
  // the average rating falls to 0.
  Player().Batting(1, 2).H = 0;
  Player().Batting(1, 2).Doubles = 0;
  Player().Batting(1, 2).HR = 0;
  const CardGrid& hitless = Batting();
  EXPECT_EQ(hitless.Cell(1, 1), "") << "a rating of 0 leaves its cell empty";
  EXPECT_NE(hitless.Cell(1, 2), "") << "his walks still rate";

  LeagueAverageHitter(0);
  // The park tables have no entry for this year, so the four ratings stay empty, but the row keeps
  // its heading.
  Player().Season = 2060;
  const CardGrid& outside = Batting();
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(outside.Cell(1, col), "") << col;
  EXPECT_EQ(outside.Cell(1, 0), "Real");
}

TEST_F(BattingTablesTest, TheReplayRowComparesWithTheInstalledAverages) {
  store::PlayerRecord& p = Player();
  p.Team = store::kFreeAgentTeam;  // park 1
  p.Batting(2, 2).AB = 100;
  p.Batting(2, 2).H = 30;
  // Only league 1 gets averages here. His 30 hits in 100 at-bats are .300 against the installed
  // .300, hence a rating of 100 in the neutral park.
  ReplayAverageServiceTable().ReplayAverages = [](int league) {
    return league == 1 ? ReplayLeagueAverages{0.3, 0.35, 0.45, 4.0} : ReplayLeagueAverages{};
  };
  store::ParkRecord& neutral = store::Parks(store::kNeutralPark);
  neutral.HitFactors(1990, 2) = 100;
  EXPECT_EQ(Batting().Cell(2, 1), "100");
  store::League().LeagueRules.HideRealStats = 1;
  // Gives him real figures that would rate 100, so that an empty cell can come only from the rule
  // that hides them.
  LeagueAverageHitter(0);
  EXPECT_EQ(Batting().Cell(1, 1), "") << "hidden real statistics";
}

TEST_F(BattingTablesTest, StreaksHomeAndRoadAndSteals) {
  store::PlayerRecord& p = Player();
  p.Batting(2, 2).AB = 40;
  p.Batting(2, 2).H = 12;
  p.Batting(2, 2).HR = 2;
  p.BattingHome.AB = 20;
  p.BattingHome.H = 6;
  p.BattingHome.HR = 1;
  p.StealsOf2nd = 4;
  p.BattingExtra[2].SB = 4;
  p.BattingExtra[2].CS = 1;
  struct Streak {
    int games;
    bool labelShown;
  };
  // Nine and ten games stand on either side of the point where the label appears; the grid shows
  // the count in both cases.
  for (const Streak s : {Streak{9, false}, Streak{10, true}}) {
    p.BattingExtra[2].HitStreak = static_cast<std::uint8_t>(s.games);
    Batting();
    EXPECT_EQ(Grid("SpecialGrid").Cell(0, 1), std::to_string(s.games));
    EXPECT_EQ(Label("HitStreakLabel").Visible, s.labelShown);
    EXPECT_EQ(Label("HitStreakLabel").Text, s.labelShown ? " 10 Game Hitting Streak " : "");
  }
  // Road figures are the season less home: 40 - 20 = 20 at-bats, 12 - 6 = 6 hits for .300, and 2 -
  // 1 = 1 home run.
  const CardGrid& situations = Grid("BATMISCgrid");
  EXPECT_EQ(situations.Cell(3, 1), "20");
  EXPECT_EQ(situations.Cell(4, 1), "20") << "road: the season less home";
  EXPECT_EQ(situations.Cell(4, 5), "1");
  EXPECT_EQ(situations.Cell(4, 9), ".300");
  EXPECT_EQ(situations.Cell(1, 1), "") << "no pinch-hitting";
  // Four steals of second with nobody caught make 100.0, while the total row counts 4 of 5
  // attempts, 80.0.
  const CardGrid& steals = Grid("SBGrid");
  EXPECT_EQ(steals.Cell(1, 3), "100.0 ") << "no time caught";
  EXPECT_EQ(steals.Cell(2, 1), "") << "no attempt at third";
  EXPECT_EQ(steals.Cell(4, 3), "80.0 ");

  // The road would get 2 - 3 = -1 home runs. Such a contradiction empties both the home and the
  // road row, not just the one cell.
  p.BattingHome.HR = 3;  // more than the season's
  Batting();
  for (int row : {3, 4}) {
    for (int col = 1; col < 12; ++col) EXPECT_EQ(situations.Cell(row, col), "") << row << "," << col;
  }
}

TEST_F(BattingTablesTest, MonthsMultiHitGamesAndHighs) {
  store::PlayerRecord& p = Player();
  store::PlayerRecord2& p2 = Player2();
  p.MonthlyAtBats[2] = 80;  // May
  // 25 / 80 is .3125, which is shown rounded up as .313.
  p.MonthlyHits[2] = 25;
  // The index is the number of hits, and two hits take column 1, so seven hits land in column 6.
  p2.MultiHitGames[2] = 6;
  p2.MultiHitGames[7] = 1;
  p.RispAtBats = 40;
  p.RispHits = 10;
  p2.BestGames[1] = High(6, 6, 15, 2, 17);
  // Month 13 cannot be shown as a date, and the whole high is then left out, its value of 4
  // included.
  p2.BestGames[3] = High(4, 13, 1, 2, 18);
  Batting();
  EXPECT_EQ(Grid("MonthGrid").Cell(2, 0), "May");
  EXPECT_EQ(Grid("MonthGrid").Cell(2, 4), ".313");
  EXPECT_EQ(Grid("MonthGrid").Cell(1, 1), "");
  EXPECT_EQ(Grid("MultiHitGrid").Cell(1, 1), "6");
  EXPECT_EQ(Grid("MultiHitGrid").Cell(1, 6), "1");
  EXPECT_EQ(Grid("MultiHitGrid").Cell(1, 2), "");
  EXPECT_EQ(Grid("RispGrid").Cell(1, 4), ".250 ");
  const CardGrid& highs = Grid("BatterHighGameGrid");
  EXPECT_EQ(highs.Cell(2, 1), "6");
  EXPECT_EQ(highs.Cell(2, 2), "  Jun 15 - " + store::Teams(2).Abbreviation.Str());
  EXPECT_EQ(highs.Cell(4, 1), "") << "a month of 13";

  // This flag is shared game state and is put back at the end; a failed EXPECT does not leave the
  // test, so the reset is still reached.
  game::Game().IsInternetClient = true;
  Batting();
  EXPECT_EQ(Grid("MonthGrid").Cell(2, 0), "May");
  EXPECT_EQ(Grid("MonthGrid").Cell(2, 1), "") << "the remote side shows month names only";
  game::Game().IsInternetClient = false;
}

}  // namespace
}  // namespace zephra::teams

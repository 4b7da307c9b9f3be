/*
 * Generates the players of a sixteen-team league in memory and checks their statistics against the
 * era they are made from. SetUp fills the era table from the source seasons, and League() then
 * turns each roster spot into a player using that table, so the order matters. The totals are held
 * to tolerances rather than exact values, while the split lines of each player must add up
 * exactly.
 */
#include <gtest/gtest.h>

#include "support/source_folders.h"
#include "generator/demo_names.h"
#include "generator/demo_players.h"
#include "generator/era_rows.h"
#include "store/eras_parks/era_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::generator {
namespace {

class DemoPlayersTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FillEraTable(SumLeagueSeasons(
        ReadTeamsCsv(zephra::test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv")));
  }

  // Sixteen teams' players of the 2019 leagues, as the demo league has.
  std::vector<store::PlayerRecord> League() {
    std::vector<store::PlayerRecord> players;
    NameDrawer names;
    // Teams are numbered 1 to 16 here, eight to a league: team 8 is the last of league 1 and team
    // 9 the first of league 2.
    for (int team = 1; team <= 16; ++team) {
      const int league = team <= 8 ? 1 : 2;
      const PlayerContext context{2019, league, team, team, league == 1, "ABC"};
      int uniform = 1;
      for (const RosterSpot& spot : TeamRosterPlan(league == 2, 4)) {
        // One drawer serves all sixteen teams, so the names carry on from team to team instead of
        // starting again.
        const auto [first, last] = names.Next();
        players.push_back(MakeDemoPlayer(spot, store::EraTable(league, 2019), context, first, last, uniform++));
      }
    }
    return players;
  }
};

TEST_F(DemoPlayersTest, ATeamHasTwentySixActivePlayersAndReserves) {
  const auto plan = TeamRosterPlan(true, 4);
  EXPECT_EQ(plan.size(), 30u);
  // The plan has 30 spots, so 26 active players leave 4 reserves.
  EXPECT_EQ(std::count_if(plan.begin(), plan.end(), [](const RosterSpot& s) { return !s.Reserve; }), 26);
}

TEST_F(DemoPlayersTest, LeagueTotalsComeCloseToTheEraRows) {
  const std::vector<store::PlayerRecord> players = League();
  long atBats = 0, hits = 0, runs = 0, homeRuns = 0;
  for (const store::PlayerRecord& p : players) {
    const store::BattingStatLine& left = p.Batting(1, 1);
    const store::BattingStatLine& right = p.Batting(1, 2);
    // The two split lines must give the season total exactly; rounding each half by itself would
    // break this.
    EXPECT_EQ(left.AB + right.AB, p.SeasonBatting.AB);
    EXPECT_EQ(left.H + right.H, p.SeasonBatting.H);
    EXPECT_LE(p.SeasonBatting.HR + p.SeasonBatting.Doubles + p.SeasonBatting.Triples, p.SeasonBatting.H);
    atBats += p.SeasonBatting.AB;
    hits += p.SeasonBatting.H;
    homeRuns += p.SeasonBatting.HR;
    runs += p.BattingExtra[1].R;
  }
  // Sixteen teams of 162 games make 2592 team games, so the runs may lie between 4.45 and 5.15 a
  // game.
  const double teamGames = 16 * 162.0;
  EXPECT_NEAR(static_cast<double>(hits) / atBats, 0.250, 0.008);
  EXPECT_NEAR(runs / teamGames, 4.8, 0.35);
  // HomeRunRate counts home runs per thousand at-bats, hence the factor. The sum covers both
  // leagues but is measured against the row of league 1.
  EXPECT_NEAR(1000.0 * homeRuns / atBats, store::EraTable(1, 2019).HomeRunRate, 5.0);
  EXPECT_NEAR(atBats / 16.0, 5550, 250);
}

TEST_F(DemoPlayersTest, PitchingStaffsHaveRealisticWorkloads) {
  const std::vector<store::PlayerRecord> players = League();
  for (const store::PlayerRecord& p : players) {
    const store::PitchingStatLine& line = p.Pitching[1];
    // Reserves have smaller workloads to expect, so the ranges below apply to active pitchers
    // alone.
    if (p.Inactive) continue;
    if (p.StarterRating == 2) {
      EXPECT_GE(line.GS, 30);
      EXPECT_LE(line.GS, 34);
      EXPECT_GE(line.Outs, 170 * 3);
      // Outs are three to an inning: from 510 for 170 innings up to 632 for 210 innings and two
      // outs.
      EXPECT_LE(line.Outs, 210 * 3 + 2);
    }
    if (p.CloserRating == 2) {
      EXPECT_GE(line.G, 60);
      EXPECT_LE(line.G, 70);
      EXPECT_GT(line.Sv, 0);
    }
  }
}

}  // namespace
}  // namespace zephra::generator

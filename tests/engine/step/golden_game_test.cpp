#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/game_balance.h"
#include "support/line_score.h"

namespace zephra::engine {
namespace {

// The line score of the seeded game below: each side's runs by inning ("x"
// for a home half not played), then runs, hits and errors.
//
// Every change to what a pitch draws or how a play is scored moves this game,
// so the golden changes whenever a resolver or rule is built or mended. Change
// it only on purpose, saying why in the commit. To re-record it, run
//   ZEPHRA_PRINT_GOLDEN=1 build/tests/zephra_core_tests --gtest_filter='GoldenGameTest.*'
// which prints the game's line score in this format; paste it here.
constexpr std::string_view kGoldenLineScore = R"(visitors 0 0 1 0 0 0 0 2 0 | 3 8 0
home     0 3 0 0 0 2 0 2 x | 7 11 1
)";

constexpr std::uint64_t kSeed = 2024;
constexpr int kVisitors = 1;
constexpr int kHome = 41;

class GoldenGameTest : public test::DataTreeTest {};

// The outs the side's pitchers recorded in this game.
int OutsBy(int side) {
  int outs = 0;
  for (int i = 1; i <= game::Game().PitchersUsedCount[side]; ++i) {
    outs += store::Sides().SidePlayers(side, game::Game().PitchersUsed(side, i)).Pitching[3].Outs;
  }
  return outs;
}

struct SideTotals {
  int BatterRuns = 0;
  int BatterHits = 0;
  int RunsAllowed = 0;  // by the side's pitchers
  int HitsAllowed = 0;
};

SideTotals Totals(int side) {
  SideTotals t;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    t.BatterRuns += p.BattingExtra[3].R;
    t.BatterHits += game::GameBatting(side, slot).H;
    t.RunsAllowed += p.Pitching[3].R;
    t.HitsAllowed += game::GameBattingAgainst(side, slot).H;
  }
  return t;
}

// The demo league game of two computer managers with no screen, from the
// seed to the end, checking each half inning's outs on the way. Returns the
// line score.
std::string PlaySeededGame(const std::filesystem::path& drive) {
  store::SeedRandom(kSeed);
  test::SetUpDemoGame(drive, kVisitors, kHome, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(kHome).HomePark;
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  const game::GameCounts& c = g.Counts;
  int completedHalves[3] = {0, 0, 0};
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    const int inning = c.Inning;
    const int fielding = c.FieldingSide;
    PlayNextPitch();
    ++steps;
    if (c.Inning != inning || c.FieldingSide != fielding) {
      ++completedHalves[fielding];
      EXPECT_EQ(OutsBy(fielding), 3 * completedHalves[fielding]) << "inning " << inning;
    }
  }
  EXPECT_TRUE(g.GameOver);
  // The last half inning ends on its third out, unless the home side won it
  // in its last at-bat or rain called the game.
  const bool walkOff = c.BattingSide == 2 && c.TeamRuns[2] > c.TeamRuns[1];
  const bool rainedOut = g.Play.Result == game::ResultCode::RainedOut && store::League().LeagueRules.Rainouts != 0;
  if (!walkOff && !rainedOut) {
    EXPECT_EQ(c.Outs, 3);
  }
  for (int side = 1; side <= 2; ++side) {
    const SideTotals mine = Totals(side);
    const SideTotals theirs = Totals(3 - side);
    int byInning = 0;
    for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) byInning += c.InningRuns(side, inning);
    EXPECT_EQ(c.TeamRuns[side], byInning) << side;
    EXPECT_EQ(c.TeamRuns[side], mine.BatterRuns) << side;
    EXPECT_EQ(c.TeamRuns[side], theirs.RunsAllowed) << side;
    EXPECT_EQ(c.TeamHits[side], mine.BatterHits) << side;
    EXPECT_EQ(c.TeamHits[side], theirs.HitsAllowed) << side;
  }
  for (const std::string& fault : test::GameBalanceFaults()) ADD_FAILURE() << fault;
  return test::LineScore();
}

TEST_F(GoldenGameTest, TheSeededComputerGameEndsOnItsGoldenLineScore) {
  const std::string first = PlaySeededGame(drive_);
  if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) std::cout << first;
  EXPECT_EQ(first, kGoldenLineScore);
  test::ResetProgramState();
  EXPECT_EQ(PlaySeededGame(drive_ / "again"), first);
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::engine

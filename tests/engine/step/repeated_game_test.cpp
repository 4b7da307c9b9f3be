#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class RepeatedGameTest : public test::DataTreeTest {};

// Where the game stands after a pitch, and the draws made up to it.
struct Pitch {
  int Inning, Outs, Balls, Strikes, Runs1, Runs2, Batter, Pitcher, BattingSide;
  std::size_t Draws;
  bool operator==(const Pitch&) const = default;
};

std::string Describe(const Pitch& p) {
  return "inning " + std::to_string(p.Inning) + " side " + std::to_string(p.BattingSide) + " outs " +
         std::to_string(p.Outs) + " count " + std::to_string(p.Balls) + "-" + std::to_string(p.Strikes) + " runs " +
         std::to_string(p.Runs1) + "-" + std::to_string(p.Runs2) + " batter " + std::to_string(p.Batter) +
         " pitcher " + std::to_string(p.Pitcher) + " draws " + std::to_string(p.Draws);
}

struct Played {
  std::vector<Pitch> Pitches;
  std::vector<std::string> Draws;
};

// The demo league game of two computer managers, set up from whatever the
// generator holds and seeded once set up, played to the end with every draw
// logged.
Played PlaySeededDemoGame(const std::filesystem::path& drive) {
  test::ScriptedDraws log(test::ScriptedDraws::Mode::Lenient);
  test::SetUpDemoGame(drive, 1, 41, game::ManagerType::Computer);
  store::SeedRandom(11);
  store::League().LeagueRules.RainDelays = 0;
  Played played;
  game::GameState& g = game::Game();
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) {
    PlayNextPitch();
    const game::GameCounts& c = g.Counts;
    played.Pitches.push_back({c.Inning, c.Outs, c.Balls, c.Strikes, c.TeamRuns[1], c.TeamRuns[2], c.CurrentBatter,
                              c.CurrentPitcher, c.BattingSide, log.Log().size()});
  }
  EXPECT_TRUE(g.GameOver);
  played.Draws = log.Log();
  return played;
}

// Names the first pitch and the first draw where the two games part.
void ExpectSame(const Played& first, const Played& second) {
  std::size_t n = 0;
  while (n < first.Pitches.size() && n < second.Pitches.size() && first.Pitches[n] == second.Pitches[n]) ++n;
  if (n < first.Pitches.size() || n < second.Pitches.size()) {
    ADD_FAILURE() << "pitch " << n + 1 << " differs: "
                  << (n < first.Pitches.size() ? Describe(first.Pitches[n]) : "none") << " / "
                  << (n < second.Pitches.size() ? Describe(second.Pitches[n]) : "none");
  }
  std::size_t d = 0;
  while (d < first.Draws.size() && d < second.Draws.size() && first.Draws[d] == second.Draws[d]) ++d;
  if (d < first.Draws.size() || d < second.Draws.size()) ADD_FAILURE() << "draw " << d + 1 << " differs";
}

// The same game twice in one process, the program state reset between:
// the set-up draws before the seed, the seeded game's draws and every pitch
// are the same, so nothing the first game left behind reaches the second.
TEST_F(RepeatedGameTest, ASeededGameAfterAResetPlaysAsTheFirst) {
  test::ResetProgramState();
  const Played first = PlaySeededDemoGame(drive_);
  ASSERT_GT(first.Pitches.size(), 40u);
  test::ResetProgramState();
  ExpectSame(first, PlaySeededDemoGame(drive_));
}

}  // namespace
}  // namespace zephra::engine

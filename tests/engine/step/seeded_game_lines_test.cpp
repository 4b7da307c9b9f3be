#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

constexpr int kGames = 12;
constexpr int kPitchLimit = 20000;

struct Pairing {
  int visitors;
  int home;
  int homeDHRule;
};
// Teams of both leagues, with and without the designated hitter.
constexpr std::array<Pairing, 3> kPairings = {Pairing{1, 41, 0}, Pairing{41, 2, 0}, Pairing{3, 42, 1}};

class SeededGameLinesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
  }

  // Game `n` of the table set up between computer managers, seeded; no
  // player of these games is hurt in the first inning.
  void SetUpGame(int n) {
    test::ResetProgramState();
    narration::LoadNameTables();
    store::SeedRandom(2000 + n);
    const Pairing& p = kPairings[static_cast<std::size_t>(n) % kPairings.size()];
    test::SetUpDemoGame(drive_, p.visitors, p.home, game::ManagerType::Computer, p.homeDHRule);
  }

  static int GameSacrifices(const store::BattingStatLine& left, const store::BattingStatLine& right) {
    return left.SH + right.SH;
  }
};

// A sacrifice hit counts in the home lines exactly as in the game's lines:
// a home batter's and a home pitcher's home line gain every sacrifice of
// the game, a visitor's gain none.
TEST_F(SeededGameLinesTest, EverySacrificeOfTheGameLineReachesTheHomeLine) {
  int sacrifices = 0;
  for (int n = 0; n < kGames; ++n) {
    SetUpGame(n);
    store::PerSlot<int> batterHome{}, pitcherHome{};
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        batterHome(side, slot) = store::Sides().SidePlayers(side, slot).BattingHome.SH;
        pitcherHome(side, slot) = store::Sides().SidePlayers(side, slot).AgainstHome.SH;
      }
    }
    game::GameState& g = game::Game();
    for (int pitches = 0; !g.GameOver && pitches < kPitchLimit; ++pitches) PlayNextPitch();
    ASSERT_TRUE(g.GameOver) << n;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        const int batted = GameSacrifices(p.Batting(3, 1), p.Batting(3, 2));
        const int allowed = GameSacrifices(p.Against(3, 1), p.Against(3, 2));
        sacrifices += batted;
        const int home = side == 2 ? 1 : 0;
        EXPECT_EQ(p.BattingHome.SH - batterHome(side, slot), home * batted) << n << " side " << side << " slot " << slot;
        EXPECT_EQ(p.AgainstHome.SH - pitcherHome(side, slot), home * allowed)
            << n << " side " << side << " slot " << slot;
      }
    }
  }
  EXPECT_GT(sacrifices, 0) << "the games hold sacrifices to check";
}

// A side run by the computer takes the field with all nine batting spots
// filled, so nobody pinch-hits in the first inning for an empty spot.
TEST_F(SeededGameLinesTest, AComputerSideStartsWithEverySpotFilledAndNoFirstInningPinchHitter) {
  for (int n = 0; n < kGames; ++n) {
    SetUpGame(n);
    game::GameState& g = game::Game();
    game::PerSide<std::array<int, 10>> starters{};
    for (int side = 1; side <= 2; ++side) {
      for (int spot = 1; spot <= 9; ++spot) {
        starters[side][spot] = g.Counts.BattingOrder(side, spot);
        EXPECT_NE(starters[side][spot], 0) << n << " side " << side << " spot " << spot;
      }
    }
    for (int pitches = 0; !g.GameOver && g.Counts.Inning == 1 && pitches < kPitchLimit; ++pitches) {
      PlayNextPitch();
      if (g.Counts.Inning != 1) break;
      for (int side = 1; side <= 2; ++side) {
        for (int spot = 1; spot <= 9; ++spot) {
          EXPECT_EQ(g.Counts.BattingOrder(side, spot), starters[side][spot])
              << n << " side " << side << " spot " << spot << " changed in the first inning";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zephra::engine

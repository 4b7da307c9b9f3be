#include <gtest/gtest.h>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

class PinchHitDemoGameTest : public test::DataTreeTest {};

// The first bench player of the side who is no pitcher.
int BenchBat(int side) {
  const game::GameCounts& c = game::Game().Counts;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    bool inLineup = false;
    for (int spot = 1; spot <= game::kLineupSpots; ++spot) inLineup = inLineup || c.BattingOrder(side, spot) == slot;
    if (store::IsTeamPlayer(side, slot) && !inLineup && p.Pitching[1].G == 0 && p.SeasonBatting.AB > 50) return slot;
  }
  return 0;
}

// The chances of the new matchup are worked out for the display only: the
// generator is where it was, and so are the cursors and the matchup but
// for the new batter.
TEST_F(PinchHitDemoGameTest, TheChanceProjectionDrawsNothingAndMovesNoCursor) {
  test::StartDemoGame(drive_);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.PlayWithoutScreen = true;
  g.SideManagerType[1] = game::ManagerType::Computer;
  g.SideManagerType[2] = game::ManagerType::Human;
  c.BattingSpot[1] = 4;
  const int hitter = BenchBat(1);
  ASSERT_GT(hitter, 0);
  PinchHit().ChosenPinchHitter = hitter;
  store::Cursor().CurrentSide = 1;
  store::Cursor().PlayerSlot = hitter;
  g.Outcome.AnalysisChances = {};
  const store::Cursors cursors = store::Cursor();
  const int matchup[4] = {c.BattingSide, c.FieldingSide, hitter, c.CurrentPitcher};

  store::SeedRandom(99);
  MakePinchHitter();
  const float next = store::NextRandom();
  store::SeedRandom(99);
  EXPECT_EQ(next, store::NextRandom());

  EXPECT_EQ(c.BattingOrder(1, 4), hitter);
  EXPECT_EQ(store::Cursor(), cursors);
  const int after[4] = {c.BattingSide, c.FieldingSide, c.CurrentBatter, c.CurrentPitcher};
  EXPECT_TRUE(std::equal(std::begin(matchup), std::end(matchup), std::begin(after)));
  EXPECT_FALSE(g.ChanceAnalysisOnly);
  EXPECT_GT(g.Outcome.AnalysisChances.HitChance, 0);
}

// Seeded computer games of demo teams played without the screen and
// without the designated hitter: the managers send up pinch hitters, each
// entered and logged as such.
TEST_F(PinchHitDemoGameTest, PinchHittersGoInAndAreRecorded) {
  constexpr int kNoDesignatedHitter = 1;
  int pinchHitters = 0;
  for (int game = 1; game <= 6; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game);
    test::SetUpDemoGame(drive_, (game - 1) % 4 + 1, 41 + (game - 1) % 4, game::ManagerType::Computer,
                        kNoDesignatedHitter);
    store::SeedRandom(static_cast<std::uint64_t>(100 + game));
    game::GameState& g = game::Game();
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
    ASSERT_TRUE(g.GameOver);
    // Each note ">" + last name + " batting" names a player who entered the game.
    int notes = 0;
    for (int entry = 1; entry <= g.Play.PitchLogCount; ++entry) {
      const std::string_view text = game::TrimmedText(g.Play.PitchLog[entry].Description.Raw());
      if (!text.ends_with(" batting")) continue;
      ++notes;
      EXPECT_EQ(g.Play.PitchLog[entry].Inning, 199);
      const std::string_view last = text.substr(1, text.size() - 1 - std::string_view(" batting").size());
      bool entered = false;
      for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
          const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
          entered = entered || (game::TrimmedText(p.LastName.Raw()) == last && g.Players.GameEntryCodes(side, slot) > 20 &&
                                p.BattingExtra[3].G == 1);
        }
      }
      EXPECT_TRUE(entered) << text;
    }
    pinchHitters += notes;
  }
  EXPECT_GT(pinchHitters, 0);
  for (const auto& shown : dialogs_.shown) ADD_FAILURE() << shown.text;
}

}  // namespace
}  // namespace zephra::manager

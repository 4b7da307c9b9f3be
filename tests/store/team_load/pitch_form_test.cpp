#include <gtest/gtest.h>

#include <set>

#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::store {
namespace {

class PitchFormTest : public test::DataTreeTest {};

// Loaded for a game, every pitcher throws from 2 below to 1 above his
// rating today, and one without a pitch from the built-in lists throws the
// plain pitches.
TEST_F(PitchFormTest, APitcherLoadedForAGameHasHisVelocityOfTheDayAndAPitchCode) {
  SeedRandom(7);
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  std::set<int> forms;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      if (!IsTeamPlayer(side, slot) || Sides().SidePlayers(side, slot).Pitching[1].G == 0) continue;
      const int form = Sides().VelocityFormToday(side, slot);
      EXPECT_GE(form, -2);
      EXPECT_LE(form, 1);
      forms.insert(form);
      EXPECT_GE(Sides().SidePlayers(side, slot).SpecialtyPitch, 100);
    }
  }
  EXPECT_EQ(forms.size(), 4u);
}

}  // namespace
}  // namespace zephra::store

/*
 * Checks ShowOpponentBatter, which turns a card row into the other side's batter, passes his slot
 * and a pitcher flag to a callback, and returns whether it showed anyone. The store cursor points
 * at the other side during the callback and is moved back afterwards.
 */
#include "teams/lineup_card/opponent_batter.h"

#include <optional>

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using OpponentBatterTest = LineupCardTest;

struct Shown {
  int slot = 0;
  bool pitcher = false;
  int side = 0;
  int team = 0;
};

TEST_F(OpponentBatterTest, TheOtherSidesBatterIsShownThenTheSideIsPutBack) {
  BeforeFirstPitch();
  C().BattingOrder(2, 4) = 0;
  struct Case {
    int row;
    bool shown;
    int slot;
    bool pitcher;
  };
  // Rows count from 0, so row 0 is spot 1 and row 8 is spot 9, the pitcher. Row 3 is spot 4,
  // emptied above; 9 and -1 lie outside the nine spots.
  for (const Case& k : {Case{0, true, 1, false}, Case{8, true, 9, true}, Case{3, false, 0, false},
                        Case{9, false, 0, false}, Case{-1, false, 0, false}}) {
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = kTeams[1];
    std::optional<Shown> seen;
    const bool result = ShowOpponentBatter(k.row, [&seen](int slot, bool pitcher) {
      // The cursor is copied inside the callback because it has moved back by the time the call
      // returns.
      seen = Shown{slot, pitcher, store::Cursor().CurrentSide, store::Cursor().CurrentTeam};
    });
    EXPECT_EQ(result, k.shown) << "row " << k.row;
    EXPECT_EQ(seen.has_value(), k.shown) << "row " << k.row;
    if (seen) {
      EXPECT_EQ(seen->slot, k.slot) << "row " << k.row;
      EXPECT_EQ(seen->pitcher, k.pitcher) << "row " << k.row;
      EXPECT_EQ(seen->side, 2) << "the card reads the other side's tables";
      EXPECT_EQ(seen->team, kTeams[2]);
    }
    EXPECT_EQ(store::Cursor().CurrentSide, 1) << "row " << k.row;
    EXPECT_EQ(store::Cursor().CurrentTeam, kTeams[1]) << "row " << k.row;
  }
}

TEST_F(OpponentBatterTest, TheInternetRemoteGoesBackToItsOwnSide) {
  BeforeFirstPitch();
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.LocalInternetSide = 2;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = kTeams[1];
  EXPECT_TRUE(ShowOpponentBatter(0, [](int, bool) {}));
  // The cursor started on side 1, yet a client ends on its local side, not on the side it came
  // from.
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeams[2]);
}

}  // namespace
}  // namespace zephra::teams::test

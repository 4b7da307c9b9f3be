/*
 * Checks the verdict CheckPitcherStruggling leaves in Play.ScratchFlag and the play line it adds
 * when the pitcher is struggling. The inputs are his line in the game, his record against batters
 * and his stuff for the day. Scripted draws fix the random margins around the limits, so their
 * order must match the order of the checks.
 */
#include "engine/outcome/pitcher_struggling.h"

#include <gtest/gtest.h>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PitcherStrugglingTest : public test::ScoringTest {
 protected:
  static void SetStuff(int stuff) { store::FatigueTables().PitcherDailyStuff(2, kPitcher) = stuff; }
};

TEST_F(PitcherStrugglingTest, APitcherWithNothingAgainstHimIsNeverStruggling) {
  PitcherLine(3).Outs = 2;
  for (int stuff = -2; stuff <= 2; ++stuff) {
    SetStuff(stuff);
    // The draws are left random here: 200 rounds for each of the five levels of stuff let the
    // margins vary, and not one round may raise the flag.
    for (int k = 0; k < 200; ++k) {
      CheckPitcherStruggling();
      ASSERT_FALSE(game::Game().Play.ScratchFlag) << stuff;
    }
  }
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
  // The check must leave the shared cursor on the pitcher and his side.
  EXPECT_EQ(store::Cursor().PlayerSlot, kPitcher);
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
}

TEST_F(PitcherStrugglingTest, APitcherShelledEarlyStrugglesUnlessAnAverageDayClearsIt) {
  struct Case {
    int averageDayDraw;  // 7 or more keeps the verdict
    bool struggling;
  };
  const Case cases[] = {{7, true}, {6, false}};
  PitcherLine(3).ER = 6;
  PitcherLine(3).Outs = 6;
  SetStuff(0);
  // The struggling case runs first and leaves the flag true, so the second case also shows that
  // the check itself writes false.
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    {
      test::ScriptedDraws draws;
      // Shelled: 6 runs >= 4 + 1, 6 outs <= 7 + 1.
      draws.Int(3, 1).Int(4, 1);
      // Early with runs, but no walks: only the average-day clearing draw.
      draws.Int(2, 1).Int(3, 3).Int(3, 3).Int(3, 3).Int(10, 8);
      // Too many outs for the early-outing tests.
      draws.Int(3, 2).Int(2, 1).Int(3, 2).Int(4, 1);
      draws.Int(10, 5).Int(10, k.averageDayDraw);
      // This last draw picks the wording, so it is asked for only when the verdict stands.
      if (k.struggling) draws.Int(10, 1);
      CheckPitcherStruggling();
    }
    EXPECT_EQ(game::Game().Play.ScratchFlag, k.struggling) << k.averageDayDraw;
    EXPECT_EQ(game::Game().Play.PlayLineCount, k.struggling ? 1 : 0);
    if (k.struggling) {
      EXPECT_EQ(game::PlayLineText(1), "Hurler looks off today");
    }
  }
}

TEST_F(PitcherStrugglingTest, WalksAndWildPitchesEarlyOnABadDayMakeHimStruggle) {
  store::PlayerRecord& pitcher = Player(2, kPitcher);
  // Three walks, a hit batsman and the wild pitch make 5 misses. They are split between both
  // halves of the record, and either half with the wild pitch gives just 3, so the limit of 5 is
  // met only if both are added up.
  pitcher.Against(3, 1).BB = 2;
  pitcher.Against(3, 2).BB = 1;
  pitcher.Against(3, 2).HBP = 1;
  PitcherLine(3).WP = 1;
  PitcherLine(3).Outs = 3;
  SetStuff(-1);
  {
    test::ScriptedDraws draws;
    draws.Int(3, 3).Int(4, 4);                                   // not shelled
    draws.Int(2, 2);                                             // no runs given up: skipped
    draws.Int(3, 3).Int(2, 2).Int(2, 2);                         // 5 misses >= 3 + 2 by 3 outs
    draws.Int(3, 3).Int(4, 4);                                   // 5 misses > 3 by 4 outs
    draws.Int(10, 1).Int(10, 1).Int(10, 9);                      // a bad day keeps it; the line
    CheckPitcherStruggling();
  }
  EXPECT_TRUE(game::Game().Play.ScratchFlag);
  // The final draw of 9 selects this wording, where the 1 in the previous test gave the other.
  EXPECT_EQ(game::PlayLineText(1), "Hurler doesn't look sharp today");
}

}  // namespace
}  // namespace zephra::engine

/*
 * The fixture sets up a finished game with a provisional winner, and each test adds the pitchers
 * and runs the steps that may move the win or the save. ReviewWinningPitcher comes before
 * SettleDecisions, as the second works on the choice the first has left. Both decisions are slots
 * of the winning side, and 0 means nobody.
 */
#include "postgame/bookkeeping/pitcher_decisions.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

// The home side wins; its pitchers are slots 1, 2, 3 in order of use.
class PitcherDecisionsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    game::GameState& g = game::Game();
    g.Counts.TeamRuns[1] = 2;
    g.Counts.TeamRuns[2] = 4;
    g.Counts.Inning = 9;
    g.Record.WinningPitcherSide = 2;
    g.Record.WinningPitcherSlot = 1;
    store::Cursor().CurrentSide = 2;
  }
  // Call this in the order the pitchers appeared, since each call takes the next place in the list
  // of pitchers used. Pitching[3] is the line of this game and Pitching[2] that of the season.
  static void Pitched(int slot, int outs, int earnedRuns) {
    game::GameState& g = game::Game();
    g.PitchersUsed(2, ++g.PitchersUsedCount[2]) = slot;
    store::PitchingStatLine& line = store::Sides().SidePlayers(2, slot).Pitching[3];
    line.Outs = static_cast<std::int16_t>(outs);
    line.ER = static_cast<std::int16_t>(earnedRuns);
  }
  static int Winner() { return game::Game().Record.WinningPitcherSlot; }
  static int Save() { return game::Game().Counts.SavePitcherSlot; }
};

TEST_F(PitcherDecisionsTest, AShortStarterGivesTheWinToTheBestReliever) {
  // 14 outs are four and two-thirds innings, one out short of five. Both relievers allowed
  // nothing, and the win goes to slot 2 with 6 outs against 3.
  Pitched(1, 14, 1);
  Pitched(2, 6, 0);
  Pitched(3, 3, 0);
  ReviewWinningPitcher();
  EXPECT_EQ(Winner(), 2);
  SettleDecisions();
  EXPECT_EQ(Winner(), 2);
  EXPECT_EQ(game::Game().Record.LosingPitcherSide, 1);
}

TEST_F(PitcherDecisionsTest, TheOnlyRelieverInLineForTheSaveWinsInstead) {
  Pitched(1, 12, 0);
  Pitched(2, 15, 0);
  game::Game().Counts.SavePitcherSlot = 2;
  ReviewWinningPitcher();
  EXPECT_EQ(Winner(), 2);
  // The save is taken back, since one pitcher cannot have both the win and the save of a game.
  EXPECT_EQ(Save(), 0);
  SettleDecisions();
  EXPECT_EQ(Winner(), 2);
  EXPECT_EQ(Save(), 0);
}

TEST_F(PitcherDecisionsTest, ALonePitcherKeepsTheWinHoweverFewHisOuts) {
  Pitched(1, 12, 0);
  // With no winner named beforehand, the steps have to find slot 1 by themselves.
  game::Game().Record.WinningPitcherSlot = 0;
  ReviewWinningPitcher();
  SettleDecisions();
  EXPECT_EQ(Winner(), 1);
}

TEST_F(PitcherDecisionsTest, ASaveAfterASixRunLeadRestsOnTheDrawsUnlessNoRunWasEarned) {
  game::GameState& g = game::Game();
  g.Counts.TeamRuns[2] = 9;
  Pitched(1, 18, 2);
  Pitched(2, 9, 2);
  store::PitchingStatLine& season = store::Sides().SidePlayers(2, 2).Pitching[2];
  store::PitchingStatLine& game = store::Sides().SidePlayers(2, 2).Pitching[3];
  season.Sv = 5;
  season.SvOpp = 6;
  game.Sv = 1;
  game.SvOpp = 1;
  const struct {
    int a, b, c, d;
    int earned;
    bool kept;
  } cases[] = {{1, 1, 1, 2, 2, true}, {2, 1, 1, 2, 2, false}, {1, 1, 1, 1, 2, false}, {3, 1, 3, 1, 0, true}};
  for (const auto& k : cases) {
    // The slot is set anew each time because a case that takes the save away leaves 0 here.
    g.Counts.SavePitcherSlot = 2;
    game.ER = static_cast<std::int16_t>(k.earned);
    test::ScriptedDraws draws;
    // The draws are scripted in this order, each with its upper limit first. With 2 earned runs,
    // 1, 1, 1, 2 keeps the save, while a first draw of 2 or a last draw of 1 loses it. With 0
    // earned runs it stays even on 3, 1, 3, 1.
    draws.Int(3, k.a).Int(2, k.b).Int(3, k.c).Int(2, k.d);
    ReviewRelieverSave();
    EXPECT_EQ(Save(), k.kept ? 2 : 0) << k.a << k.d << k.earned;
  }
  // Two cases take the save away, but the season drops by one only, from 5 to 4: the game line had
  // a single save to lose and is not refilled between cases.
  EXPECT_EQ(season.Sv, 4);
  EXPECT_EQ(season.SvOpp, 5);
  EXPECT_EQ(game.Sv, 0);
}

}  // namespace
}  // namespace zephra::postgame

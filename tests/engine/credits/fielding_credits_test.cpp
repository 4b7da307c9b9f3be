/*
 * These tests check how fielding credits reach the right player's lines for putouts, assists,
 * pitcher outs and double or triple plays. CreditPutout and CreditAssist read the positions from
 * Scoring and also mark FieldersInPlay, which CreditFieldingChances uses later for plays entered
 * by hand.
 */
#include "engine/credits/fielding_credits.h"

#include <gtest/gtest.h>

#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class FieldingCreditsTest : public test::ScoringTest {};

TEST_F(FieldingCreditsTest, PutoutsAndAssistsGoToTheFielderAtThePosition) {
  struct Case {
    const char* name;
    int putout, assist;
    bool playoff;
  };
  // An assist position of 0 means that nobody assisted. The loop below starts at 1, so that case
  // expects no assist for any fielder.
  for (const Case& k : {Case{"6-3", 3, 6, false}, Case{"unassisted", 3, 0, false}, Case{"playoff 4-3", 3, 4, true}}) {
    SetUp();
    game::Game().PlayoffGame = k.playoff;
    game::Game().Scoring.PutoutPosition = k.putout;
    game::Game().Scoring.AssistPosition = k.assist;
    CreditPutout();
    CreditAssist();
    for (int position = 1; position <= 9; ++position) {
      const int putouts = position == k.putout ? 1 : 0;
      const int assists = position == k.assist ? 1 : 0;
      const int slot = position;  // each slot plays his own position
      if (k.playoff) {
        EXPECT_EQ(Playoffs(2, slot).PlayoffFielding[position].PO, putouts) << k.name;
        EXPECT_EQ(Playoffs(2, slot).PlayoffFielding[position].A, assists) << k.name;
        EXPECT_EQ(Player(2, slot).Fielding(position, 2).PO, 0) << k.name;
      } else {
        for (int set = 2; set <= 3; ++set) {
          EXPECT_EQ(Player(2, slot).Fielding(position, set).PO, putouts) << k.name << " " << position;
          EXPECT_EQ(Player(2, slot).Fielding(position, set).A, assists) << k.name << " " << position;
        }
      }
      // The mark is expected in playoff games too, although the putout and assist then go to
      // separate lines.
      EXPECT_EQ(game::Game().Scoring.FieldersInPlay[position], putouts + assists > 0) << k.name << " " << position;
    }
  }
}

TEST_F(FieldingCreditsTest, AnOutRecordedByThePitcher) {
  // Set 2 starts at 60 and set 3 at zero, so one out must give 61 and 1. The playoff out that
  // follows leaves set 3 at 1.
  PitcherLine(2).Outs = 60;
  CreditPitcherOut();
  EXPECT_EQ(PitcherLine(2).Outs, 61);
  EXPECT_EQ(PitcherLine(3).Outs, 1);
  game::Game().PlayoffGame = true;
  CreditPitcherOut();
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffPitching.Outs, 1);
  EXPECT_EQ(PitcherLine(3).Outs, 1);
}

TEST_F(FieldingCreditsTest, AManualDoublePlayCreditsEveryFielderWhoHandledTheBall) {
  game::GameState& g = game::Game();
  g.Manual.ManualEntryOn = true;
  g.Manual.ManualOutCount = 2;
  // The shortstop is named here and not marked in FieldersInPlay, yet he must receive the credit
  // along with positions 4 and 3. Third base is neither named nor marked and stays at 0.
  g.Play.FielderPosition = 6;
  g.Scoring.FieldersInPlay[4] = true;
  g.Scoring.FieldersInPlay[3] = true;
  Player(2, 4).Fielding(4, 2).DP = 255;
  CreditFieldingChances();
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).DP, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).DP, 1);
  // A counter that starts at 255 must end at 251, which equals 250 plus the one double play.
  EXPECT_EQ(Player(2, 4).Fielding(4, 2).DP, 251);
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).DP, 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).DP, 0);
  // Three outs make the same call raise TP. With manual entry off, the last call must leave it at
  // 1.
  g.Manual.ManualOutCount = 3;
  CreditFieldingChances();
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).TP, 1);
  g.Manual.ManualEntryOn = false;
  CreditFieldingChances();
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).TP, 1);
}

}  // namespace
}  // namespace zephra::engine

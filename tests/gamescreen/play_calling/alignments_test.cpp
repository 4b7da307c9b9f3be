/*
 * Checks the calls made from the play-calling labels: infield and outfield alignment, holding the
 * runner on first, steals and pickoffs. A click handler takes no arguments; whether it may change
 * a call depends on which box, defence or offence, was shown last. Calls are kept in
 * game::Game().Play.Calls, and the handlers write matching captions to the screen table, in a
 * shorter form when DiamondSize is 1. Refusals are seen as a recorded dialog or a counted beep.
 */
#include "gamescreen/play_calling/alignments.h"

#include <gtest/gtest.h>

#include "gamescreen/play_calling/base_choices.h"
#include "gamescreen/play_calling/play_calling_test.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen::test {
namespace {

using game::FirstBaseHold;
using game::InfieldAlignment;
using AlignmentsTest = PlayCallingTest;

TEST_F(AlignmentsTest, SixInfieldPressesComeBackToNormalHoldingTheRunner) {
  ShowDefenceBox();
  game::PitchCalls& k = game::Game().Play.Calls;
  k.FirstBaseHoldMode = FirstBaseHold::Holding;
  struct Step {
    InfieldAlignment infield;
    FirstBaseHold hold;
    const char* caption;
  };
  // Corners and In bring the first baseman in, so the hold turns to Behind by itself; at Guard the
  // earlier Holding comes back without a click on the hold label.
  const Step steps[] = {
      {InfieldAlignment::InThird, FirstBaseHold::Holding, "Infield: IN-3RD"},
      {InfieldAlignment::Halfway, FirstBaseHold::Holding, "Infield: HALFWAY"},
      {InfieldAlignment::Corners, FirstBaseHold::Behind, "Infield: CORNERS"},
      {InfieldAlignment::In, FirstBaseHold::Behind, "Infield: IN"},
      {InfieldAlignment::Guard, FirstBaseHold::Holding, "Infield: GUARD"},
      {InfieldAlignment::Normal, FirstBaseHold::Holding, "Infield: NORMAL"},
  };
  for (const Step& step : steps) {
    InfieldLabelClicked();
    EXPECT_EQ(k.Infield, step.infield) << step.caption;
    EXPECT_EQ(k.FirstBaseHoldMode, step.hold) << step.caption;
    EXPECT_EQ(GameScreen().Get("InfieldLabel").Caption, step.caption);
    EXPECT_EQ(GameScreen().Get("ExtraInfieldLabel").Caption, step.caption);
  }
  // The offence's turn leaves the alignment; the compact layout abbreviates.
  ShowOffenceBox();
  store::Setup().DiamondSize = 1;
  InfieldLabelClicked();
  // A click that counted would have moved Normal on to InThird. The alignment stays, yet the
  // caption is still rewritten in the short form.
  EXPECT_EQ(k.Infield, InfieldAlignment::Normal);
  EXPECT_EQ(GameScreen().Get("InfieldLabel").Caption, "IF: NORMAL");
}

TEST_F(AlignmentsTest, OutfieldCyclesWithItsCaptions) {
  ShowDefenceBox();
  const char* full[] = {"Outfield:IN", "Outfield:NO-DOUBLES", "Outfield:NORMAL"};
  // The extra label has a blank after the colon, unlike the main one, and is emptied when the
  // outfield is back to normal.
  const char* extra[] = {"Outfield: IN", "Outfield: NO-DOUBLES", ""};
  for (int i = 0; i < 3; ++i) {
    OutfieldLabelClicked();
    EXPECT_EQ(GameScreen().Get("OutfieldLabel").Caption, full[i]);
    EXPECT_EQ(GameScreen().Get("ExtraOutfieldLabel").Caption, extra[i]);
  }
  store::Setup().DiamondSize = 1;
  // The loop ended at normal, so two clicks lead through IN to NO-DOUBLES.
  OutfieldLabelClicked();
  OutfieldLabelClicked();
  EXPECT_EQ(GameScreen().Get("OutfieldLabel").Caption, "OF: ND");
}

TEST_F(AlignmentsTest, PlayingBehindMovesTheStealChanceWithinItsBounds) {
  ShowDefenceBox();
  game::GameState& g = game::Game();
  g.Play.Calls.FirstBaseHoldMode = FirstBaseHold::Holding;
  int& percent = g.Records.BasePercent[1];
  // Starting near the top shows the limit: playing behind raises 95 to no more than 99. Holding
  // again takes 15 off, giving 84 and not 95, so a pair of clicks need not restore the chance.
  percent = 95;
  HoldLabelClicked();
  EXPECT_EQ(g.Play.Calls.FirstBaseHoldMode, FirstBaseHold::Behind);
  EXPECT_EQ(percent, 99);
  EXPECT_EQ(GameScreen().Get("HoldLabel").ToolTip, "Playing behind the runner");
  HoldLabelClicked();
  EXPECT_EQ(percent, 84);
  EXPECT_EQ(GameScreen().Get("HoldLabel").Caption, "H");

  // With the corners in, the runner may not be held.
  HoldLabelClicked();
  g.Play.Calls.Infield = InfieldAlignment::Corners;
  HoldLabelClicked();
  EXPECT_EQ(dialogs_.shown.back().text, "You may not hold the runner with the 1B in!");
  EXPECT_EQ(g.Play.Calls.FirstBaseHoldMode, FirstBaseHold::Behind);

  // The offence's call, or a computer defence: a beep only.
  ShowOffenceBox();
  HoldLabelClicked();
  // A count of 1 also shows that the refusal by dialog above made no beep.
  EXPECT_EQ(view_.beeps, 1);
  EXPECT_EQ(g.Play.Calls.FirstBaseHoldMode, FirstBaseHold::Behind);
}

TEST_F(AlignmentsTest, StealEntriesSendOnlyTheirRunners) {
  const std::vector<StealChoice> choices = StealChoices(game::BaseState::FirstThird);
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[2].Text, " Home only");
  game::PitchCalls& k = game::Game().Play.Calls;
  // A runner left going from an earlier call; choosing the entry for home must clear him and send
  // just the runner on third.
  k.RunnerGoing[1] = true;
  OpenStealChoice();
  ChooseSteal(&choices[2]);
  EXPECT_TRUE(k.RunnersGoing);
  EXPECT_FALSE(k.RunnerGoing[1]);
  EXPECT_TRUE(k.RunnerGoing[3]);
  ChooseSteal(&choices[1]);
  EXPECT_TRUE(k.DelayedSteal);
  ChooseSteal(nullptr);  // a double-click on no entry: the pitch, no runner
  EXPECT_FALSE(k.RunnersGoing);
  EXPECT_FALSE(k.RunnerGoing[1] || k.RunnerGoing[2] || k.RunnerGoing[3]);
  EXPECT_TRUE(StealChoices(game::BaseState::Second).empty());
  EXPECT_EQ(StealChoices(game::BaseState::Loaded).size(), 3u);
}

TEST_F(AlignmentsTest, PickoffKeysNameOnlyOccupiedBases) {
  PutRunners("23");
  EXPECT_EQ(PickoffChoices(game::BaseState::SecondThird), (std::vector<std::string_view>{"2nd Base", "3rd Base"}));
  // Key 1 is a base key, but first is empty, so it gives 0, the same answer as for a key that
  // names no base.
  EXPECT_EQ(PickoffBaseForKey('1'), 0);
  EXPECT_EQ(PickoffBaseForKey('3'), 3);
  EXPECT_EQ(PickoffBaseForKey('x'), 0);
  EXPECT_EQ(PickoffBaseOf("2nd Base"), 2);
  EXPECT_TRUE(PickoffChoices(game::BaseState::First).empty());
}

}  // namespace
}  // namespace zephra::gamescreen::test

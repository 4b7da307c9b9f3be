/*
 * Checks the double switch, in which a new pitcher takes a fielder's spot in the batting order and
 * that fielder leaves. BringPitcherIn runs the whole change and asks its questions through
 * EntryWindows and the recorded dialogs; the fixture supplies the answers, and the tests then look
 * at the batting order, position codes and fielders. Other tests call the functions that offer or
 * choose a spot directly, where a result of 0 means that no spot was accepted.
 */
#include "manager/dialogs/double_switch.h"

#include <gtest/gtest.h>

#include "manager/dialogs/hitter_questions.h"
#include "manager/dialogs/pitcher_entry.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager::dialogs {
namespace {

// Slot 7 plays left field in spot 6; the starter (slot 1) bats ninth.
class DoubleSwitchBoxTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = false;
    g.SideManagerType[kSide] = game::ManagerType::Human;
    Reliever(10, 50).LastName = "Relief";
    // Marks batting spot 6 with 7, the position of the left fielder who bats there.
    g.Records.DoubleSwitchMarks(kSide, 6) = 7;
    windows.AskRelief = [](const std::string&) { return true; };
    // Stands in for the lineup box: feeds the clicks in turn to ChooseSwitchSpot, as position 1,
    // until one is accepted. If none is, the last refused choice is returned.
    windows.ChooseLineupSpot = [this](int side, int) {
      SwitchChoice choice;
      for (int click : clicks) {
        choice = ChooseSwitchSpot(side, 1, click);
        if (choice.Spot != 0) break;
      }
      return choice;
    };
    // The position is just recorded, not filled, so a test sees both the request and the hole that
    // is still in the field.
    windows.FillPosition = [this](int, int position) { filled.push_back(position); };
  }

  // A pinch hitter with left-field games batted for the pitcher in spot 9.
  void PinchHitterInNinth() {
    store::PlayerRecord& p = Fielder(20, 7, 30);
    p.FirstName = "Phil";
    p.LastName = "Hitter";
    game::GameCounts& c = game::Game().Counts;
    c.BattingOrder(kSide, 9) = 20;
    // Code 11 marks a pinch hitter, who has no place in the field yet, so slot 1 stays on the
    // mound below.
    c.BattingOrderPosition(kSide, 9) = 11;
    c.Fielders(kSide, 1) = 1;
  }

  int Batter(int spot) const { return game::Game().Counts.BattingOrder(kSide, spot); }
  int Code(int spot) const { return game::Game().Counts.BattingOrderPosition(kSide, spot); }

  test::RecordingDialogs dialogs;
  EntryWindows windows;
  std::vector<int> clicks;
  std::vector<int> filled;
};

TEST_F(DoubleSwitchBoxTest, ThePinchHitterStaysInToPlayLeftAndThePitcherBatsInTheLeftFieldersSpot) {
  PinchHitterInNinth();
  clicks = {6};
  // The first yes creates the double switch, the second keeps the pinch hitter in the game.
  dialogs.yesNoAnswers = {true, true};
  ASSERT_TRUE(BringPitcherIn(kSide, 10, false, windows));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, "Create Double Switch?");
  EXPECT_EQ(dialogs.shown[1].text, "Leave Phil Hitter in the 9 spot to play LF?");
  EXPECT_EQ(Batter(9), 20);
  EXPECT_EQ(Code(9), 7);
  EXPECT_EQ(At(7), 20);
  EXPECT_EQ(Batter(6), 10);
  EXPECT_EQ(Code(6), 1);
  EXPECT_EQ(At(1), 10);
  // Slot 20 already covers left field, so there is no open position to ask for.
  EXPECT_TRUE(filled.empty());
}

TEST_F(DoubleSwitchBoxTest, WithoutAPinchHitterLeftFieldIsLeftOpenAndFilledAtOnce) {
  clicks = {6};
  dialogs.yesNoAnswers = {true};
  ASSERT_TRUE(BringPitcherIn(kSide, 10, false, windows));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(Batter(6), 10);
  // With nobody to take over the old pitcher's spot it is left at 0, empty, as is left field.
  EXPECT_EQ(Batter(9), 0);
  EXPECT_EQ(At(7), 0);
  EXPECT_EQ(filled, std::vector<int>{7});
}

TEST_F(DoubleSwitchBoxTest, TheOldPitchersSpotIsTakenWithoutAQuestion) {
  // Spot 9 is the starter's own, so this is a plain change of pitchers: slot 7 keeps his spot and
  // no question appears.
  clicks = {9};
  ASSERT_TRUE(BringPitcherIn(kSide, 10, false, windows));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(Batter(9), 10);
  EXPECT_EQ(Batter(6), 7);
}

TEST_F(DoubleSwitchBoxTest, AFielderMayBatOnlyInTheLooseEmptyOrReplacedFieldersSpot) {
  PinchHitterInNinth();
  game::Game().Counts.BattingOrder(kSide, 2) = 0;
  // Position 7 is asked for. Spot 2 was just emptied, spot 6 belongs to the left fielder being
  // replaced, and spot 9 holds the pinch hitter without a position.
  const auto buttons = SwitchButtons(kSide, 7, false, false);
  for (int spot = 1; spot <= 9; ++spot) {
    const bool natural = spot == 2 || spot == 6 || spot == 9;
    EXPECT_EQ(buttons[static_cast<std::size_t>(spot)].Enabled, natural) << spot;
    EXPECT_EQ(buttons[static_cast<std::size_t>(spot)].Bold, natural) << spot;
  }
  EXPECT_EQ(buttons[2].Caption, " 2 -----------------------");
  // With the third argument true, a spot held by another fielder can be chosen as well.
  EXPECT_TRUE(SwitchButtons(kSide, 7, true, false)[4].Enabled);
}

TEST_F(DoubleSwitchBoxTest, TheDesignatedHittersSpotIsRefusedToAFielder) {
  // Code 10 marks the designated hitter.
  game::Game().Counts.BattingOrderPosition(kSide, 4) = 10;
  EXPECT_EQ(ChooseSwitchSpot(kSide, 7, 4).Spot, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Invalid Location!");
}

TEST_F(DoubleSwitchBoxTest, TheNewPitcherSpotMayNotBeTheDesignatedHittersOwn) {
  // The first argument is the designated hitter's spot, the second the one clicked. Equal spots
  // are refused with a message before any yes or no is asked, so the answer is supplied after this
  // call.
  EXPECT_EQ(ChooseNewPitcherSpot(4, 4), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "You must select a different location!");
  dialogs.yesNoAnswers = {true};
  EXPECT_EQ(ChooseNewPitcherSpot(4, 7), 7);
  EXPECT_EQ(dialogs.shown.back().title, "Play without a DH?");
}

TEST_F(DoubleSwitchBoxTest, LosingTheDesignatedHitterIsAskedWithTheErrorIcon) {
  dialogs.yesNoAnswers = {false};
  // A no gives 0, the same result as a refused spot.
  EXPECT_EQ(ChooseNewPitcherSpot(4, 7), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "If the DH plays the field you will lose your DH, make this change?");
  EXPECT_EQ(dialogs.shown[0].icon, platform::DialogIcon::Critical);
}

}  // namespace
}  // namespace zephra::manager::dialogs

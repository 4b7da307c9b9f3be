/*
 * Fills the defence's and the offence's call boxes for chosen bases, balls and outs, then reads
 * back the list, the captions and which buttons are enabled. The boxes are filled from the game
 * state, so runners and counts are set before the Show helper is called.
 */
#include "gamescreen/play_calling/play_call_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/play_calling/play_calling_test.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen::test {
namespace {

using PlayCallBoxTest = PlayCallingTest;

// Gives the digits of the enabled buttons in ascending order: "124567" means that 3 and 8 are off.
std::string Enabled() {
  std::string buttons;
  for (int n = 1; n <= 8; ++n) {
    if (CallButtonEnabled(n)) buttons += static_cast<char>('0' + n);
  }
  return buttons;
}

TEST_F(PlayCallBoxTest, DefenceOffersThePickoffWithRunnersAndThePitchoutBelowThreeBalls) {
  struct Case {
    const char* bases;
    int balls;
    std::vector<std::string> items;
    const char* enabled;
  };
  const std::vector<std::string> four = {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB"};
  std::vector<std::string> five = four;
  five.push_back("5 PickOff");
  std::vector<std::string> six = five;
  six.push_back("6 PitchOut");
  // The pitchout needs a runner as well as fewer than three balls: with the bases empty it is
  // missing even at no balls, and at three balls only the pickoff remains.
  for (const Case& c : {Case{"", 0, four, "1234"}, Case{"2", 1, six, "123456"}, Case{"13", 3, five, "12345"}}) {
    PutRunners(c.bases);
    game::Game().Counts.Balls = c.balls;
    ShowDefenceBox();
    EXPECT_EQ(PlayList().Items, c.items) << c.bases;
    EXPECT_EQ(Enabled(), c.enabled) << c.bases;
    EXPECT_FALSE(GameScreen().Get("Command2(7)").Visible);
    EXPECT_TRUE(GameScreen().Get("CpuCommand").Enabled);
  }
  EXPECT_EQ(GameScreen().Get("Command2(2)").Caption, "&2 Pitch Around");
  EXPECT_EQ(GameScreen().Get("Command2(5)").Caption, "&5 Pickoff");
  EXPECT_TRUE(DefenceBoxShown());
}

TEST_F(PlayCallBoxTest, OffenceListsEveryCallAndEnablesThemByRunnersAndOuts) {
  struct Case {
    const char* bases;
    int outs;
    const char* enabled;
  };
  // Buttons 1, 4 and 7 need no runner, and a runner on any base adds 2, 5 and 6. Button 8 also
  // wants a runner on third with fewer than two outs; 3 comes on here with first and third taken
  // and one out.
  for (const Case& c : {Case{"", 0, "147"}, Case{"3", 2, "124567"}, Case{"23", 1, "1245678"},
                        Case{"13", 1, "12345678"}, Case{"1", 2, "124567"}}) {
    PutRunners(c.bases);
    game::Game().Counts.Outs = c.outs;
    ShowOffenceBox();
    EXPECT_EQ(PlayList().Items.size(), 8u) << c.bases;
    EXPECT_EQ(Enabled(), c.enabled) << c.bases << " " << c.outs;
  }
  EXPECT_EQ(PlayList().Items[1], "2 Hit + Run");
  EXPECT_EQ(GameScreen().Get("Command2(1)").Caption, "&1 Hit");
  EXPECT_EQ(GameScreen().Get("Command2(4)").ToolTip, "4 Take Pitch");
  EXPECT_TRUE(OffenceBoxShown());
}

TEST_F(PlayCallBoxTest, CompactLayoutShortensCaptionsButNotTheCalls) {
  store::Setup().DiamondSize = 1;
  store::Setup().PlayCallBoxTypeChoice = 1;
  ShowDefenceBox();
  EXPECT_EQ(GameScreen().Get("Command2(2)").Caption, "&2 Around");
  EXPECT_EQ(GameScreen().Get("Command2(3)").Caption, "&3 Aggress");
  EXPECT_EQ(PlayList().Items[2], "3 Aggressive");
  ShowOffenceBox();
  EXPECT_EQ(GameScreen().Get("Command2(4)").Caption, "&4 Take");
  EXPECT_EQ(PlayList().Items[3], "4 Take Pitch");
}

TEST_F(PlayCallBoxTest, NoThrowShowsWithTheDefenceForRunnersWhoMaySteal) {
  for (const char* bases : {"", "1", "2", "3", "12", "13", "23", "123"}) {
    PutRunners(bases);
    ShowDefenceBox();
    const std::string b = bases;
    // Shown when a runner on first has second open or a runner on second has third open. "13"
    // passes through the runner on first; "23" and "123" have no such runner, and third alone does
    // not count.
    const bool shown = b == "1" || b == "2" || b == "12" || b == "13";
    EXPECT_EQ(GameScreen().Get("NoThrowCheck").Visible, shown) << bases;
    ShowOffenceBox();
    // The bases have not changed since the defence's box was filled, so it is the offence's box
    // that hides the check.
    EXPECT_FALSE(GameScreen().Get("NoThrowCheck").Visible) << bases;
  }
}

TEST_F(PlayCallBoxTest, DigitKeySelectsTheEntryBeginningWithIt) {
  PutRunners("1");
  ShowDefenceBox();
  // A runner and no balls give the defence six entries, so 6 finds the pitchout and 7 finds
  // nothing, which is reported as 0.
  EXPECT_EQ(ListEntryForKey('6'), 6);
  EXPECT_EQ(ListEntryForKey('7'), 0);
}

}  // namespace
}  // namespace zephra::gamescreen::test

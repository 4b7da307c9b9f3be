/*
 * Brings a reliever in through BringInPitcher and checks the mound, the batting order and the
 * records kept of the change. Each test arranges the order, the rules and the score, calls
 * BringIn, and then reads the game state; Relief().ReliefChangeAccepted tells whether the change
 * went through. Two derived fixtures add a person who may refuse the change, and a batting order
 * with weak hitters that invites a double switch.
 */
#include "manager/relief/bring_in_pitcher.h"

#include <gtest/gtest.h>

#include "manager/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager {
namespace {

// Reliever Ray Relief (slot 10) comes in for the starter (slot 1).
class BringInPitcherTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    store::PlayerRecord& p = Reliever(10, 50);
    p.FirstName = "Ray";
    p.LastName = "Relief";
  }

  void BringIn(int slot) {
    // BringInPitcher takes no argument: it finds the new man through this cursor.
    store::Cursor().PlayerSlot = slot;
    BringInPitcher();
  }

  // Gives the roster slot of the man in a spot, 0 when it is empty. Code gives his position there:
  // 1 to 9 in the field, 10 for the designated hitter, 11 for a pinch hitter, 12 for a pinch
  // runner.
  int Batter(int spot) const { return game::Game().Counts.BattingOrder(kSide, spot); }
  int Code(int spot) const { return game::Game().Counts.BattingOrderPosition(kSide, spot); }
};

TEST_F(BringInPitcherTest, WithTheDesignatedHitterTheNewPitcherTakesSpotTen) {
  game::GameState& g = game::Game();
  g.Lineup.UseDHThisGame = true;
  // Despite its name, this holds the spot where the pitcher is listed: 10 when someone bats for
  // him, otherwise his own place in the order, such as 3 or 4 in later tests.
  g.Lineup.DesignatedHitterSpot[kSide] = 10;
  Fielder(20, 3, 100);
  g.Counts.BattingOrder(kSide, 9) = 20;
  g.Counts.BattingOrderPosition(kSide, 9) = 10;
  g.Counts.BattingSpot[kSide] = 7;
  g.Counts.Inning = 6;
  BringIn(10);
  EXPECT_TRUE(Relief().ReliefChangeAccepted);
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(Batter(10), 10);
  EXPECT_EQ(Code(10), 1);
  for (int spot = 1; spot <= 8; ++spot) EXPECT_EQ(Batter(spot), spot + 1) << "spot " << spot;
  EXPECT_EQ(Batter(9), 20);
  // He does not bat, so he gets no entry code.
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, 10), 0);
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 10).Pitching[3].G, 1);
  // The starter is the first pitcher counted, so the reliever is number 2.
  EXPECT_EQ(g.PitchersUsedCount[kSide], 2);
  EXPECT_EQ(g.PitchersUsed(kSide, 2), 10);
  EXPECT_EQ(store::Cursor().PlayerSlot, 10);
}

TEST_F(BringInPitcherTest, TheNewPitcherStartsWithoutTheFastballHistoryOfTheOldOne) {
  game::GameState& g = game::Game();
  // Speeds 91 to 95 fill every entry, so the zeros below can only come from the change.
  for (int entry = 1; entry <= 5; ++entry) g.Commentary.RecentFastballSpeeds(kSide, entry) = 90 + entry;
  BringIn(10);
  ASSERT_TRUE(Relief().ReliefChangeAccepted);
  for (int entry = 1; entry <= 5; ++entry) EXPECT_EQ(g.Commentary.RecentFastballSpeeds(kSide, entry), 0);
}

TEST_F(BringInPitcherTest, TheChangeIsNotedInThePitchLog) {
  game::CurrentPlay& play = game::Game().Play;
  play.PitchLogCount = 3;
  BringIn(10);
  ASSERT_EQ(play.PitchLogCount, 4);
  EXPECT_EQ(play.PitchLog[4].Inning, 199);
  EXPECT_EQ(play.PitchLog[4].Description.Str(), ">Relief pitching");
  EXPECT_EQ(Batter(9), 10);
  // An entry code is spot times 20 plus position: ninth and pitching gives 9 * 20 + 1 = 181.
  EXPECT_EQ(game::Game().Players.GameEntryCodes(kSide, 10), 9 * 20 + 1);
}

// No designated hitter: a pinch hitter who has played second base batted
// for the pitcher (spot 9), second base is vacant and a pinch runner stands
// in spot 3.
TEST_F(BringInPitcherTest, APinchHitterStaysInAtAVacantPositionAndThePitcherBatsInAnOpenSpot) {
  game::GameCounts& c = game::Game().Counts;
  Fielder(20, 4, 30);
  // His position, 7, is not vacant, so he cannot stay in as the pinch hitter does, and his spot is
  // the one that opens for the pitcher.
  Fielder(21, 7, 30);
  c.BattingOrder(kSide, 9) = 20;
  c.BattingOrderPosition(kSide, 9) = 11;
  c.BattingOrder(kSide, 3) = 21;
  c.BattingOrderPosition(kSide, 3) = 12;
  c.Fielders(kSide, 4) = 0;
  c.Inning = 7;
  BringIn(10);
  EXPECT_EQ(c.Fielders(kSide, 4), 20);
  EXPECT_EQ(Batter(9), 20);
  // His code turns from pinch hitter (11) to second baseman (4). As he keeps spot 9, the pitcher
  // has to bat elsewhere.
  EXPECT_EQ(Code(9), 4);
  EXPECT_EQ(Batter(3), 10);
  EXPECT_EQ(Code(3), 1);
  EXPECT_EQ(game::Game().Lineup.DesignatedHitterSpot[kSide], 3);
}

// The designated-hitter rule is in force but the starter bats ninth for
// himself; the rules let a good-hitting pitcher stay in to hit.
TEST_F(BringInPitcherTest, AGoodHittingPitcherStaysInAsTheDesignatedHitter) {
  struct Case {
    int atBats, hits, homeRuns;
    bool stays;
  };
  // The cases sit on both sides of the limits. At .275 (33 of 120) 5 home runs are enough and 4
  // are not. Ten home runs will do even at 10 for 60, while .333 in 90 at-bats fails, so the
  // at-bats matter for the average but not for the ten home runs.
  const Case cases[] = {
      {120, 36, 0, true},    // .300
      {120, 33, 5, true},    // .275 with power
      {120, 33, 4, false},
      {60, 10, 10, true},    // ten home runs
      {90, 30, 0, false},    // too few at-bats
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hits << " in " << c.atBats << ", " << c.homeRuns << " HR");
    // The previous case left the reliever on the mound and may have changed the order, so each
    // case is set up afresh.
    SetUp();
    game::Game().Lineup.UseDHThisGame = true;
    store::League().LeagueRules.ReliefRuleOption = 1;
    store::BattingStatLine& season = store::Sides().SidePlayers(kSide, 1).SeasonBatting;
    season.AB = static_cast<std::int16_t>(c.atBats);
    season.H = static_cast<std::int16_t>(c.hits);
    season.HR = static_cast<std::int16_t>(c.homeRuns);
    BringIn(10);
    EXPECT_EQ(OnMound(), 10);
    // If the starter stays, he keeps spot 9 as designated hitter and the reliever is listed in
    // spot 10 only. If not, the reliever takes spot 9 too.
    EXPECT_EQ(Batter(9), c.stays ? 1 : 10);
    EXPECT_EQ(Code(9), c.stays ? 10 : 1);
    EXPECT_EQ(Batter(10), 10);
    EXPECT_EQ(game::Game().Lineup.PitcherDHSpot[kSide], c.stays ? 9 : 0);
    EXPECT_EQ(game::Game().Lineup.DesignatedHitterSpot[kSide], c.stays ? 10 : 9);
  }
}

// Shown on the screen, with the people batting.
class PermissionTest : public BringInPitcherTest {
 protected:
  void SetUp() override {
    BringInPitcherTest::SetUp();
    game::Game().PlayWithoutScreen = false;
    // Side 2 is at bat; the side making the change is still run by the computer.
    game::Game().SideManagerType[2] = game::ManagerType::Human;
    store::Setup().PitchingChange = 1;
  }
  // Answers the questions from yesNoAnswers and keeps each box shown.
  test::RecordingDialogs dialogs;
};

TEST_F(PermissionTest, ThePeopleAreAskedOncePerPlateAppearance) {
  dialogs.yesNoAnswers = {false};
  BringIn(10);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Allow Ray Relief to pitch?");
  EXPECT_EQ(dialogs.shown[0].title, "Allow Computer Manager Lineup Change?");
  EXPECT_FALSE(Relief().ReliefChangeAccepted);
  // A refusal leaves the starter on the mound and the count of pitchers as it was.
  EXPECT_EQ(OnMound(), 1);
  EXPECT_EQ(game::Game().PitchersUsedCount[kSide], 1);
  BringIn(10);  // asked already: refused without a question
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(Relief().ReliefChangeAccepted);
  // While this is set the earlier refusal stands, and the yes queued below would never be used.
  game::Game().Play.ReliefQuestionAsked = false;  // the next plate appearance
  dialogs.yesNoAnswers = {true};
  BringIn(10);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(OnMound(), 10);
}

TEST_F(PermissionTest, NobodyIsAskedWithoutTheWarnBox) {
  store::Setup().PitchingChange = 0;
  BringIn(10);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(OnMound(), 10);
}

// No designated hitter; the starter bats eighth and the side's next batter
// is in spot 6. The batters in spots 2 (first base) and 4 (third base)
// cannot hit, and two bench men cover both positions.
class DoubleSwitchTest : public BringInPitcherTest {
 protected:
  void SetUp() override {
    BringInPitcherTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    // The starter moves up to spot 8 and slot 9 drops to spot 9. The pitcher's spot below must
    // follow, or it would name the wrong man.
    c.BattingOrder(kSide, 8) = 1;
    c.BattingOrderPosition(kSide, 8) = 1;
    c.BattingOrder(kSide, 9) = 9;
    c.BattingOrderPosition(kSide, 9) = 9;
    g.Lineup.DesignatedHitterSpot[kSide] = 8;
    // With spot 6 due next, spots 3 to 5 have just batted and will not come up again for a while.
    c.BattingSpot[kSide] = 6;
    for (int slot : {3, 5}) {  // spots 2 and 4
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      p.Batting(1, 1).H = p.Batting(1, 2).H = 0;
      p.SeasonBatting.AB = 100;
    }
    for (int slot : {30, 31}) {
      store::PlayerRecord& p = Fielder(slot, 3, 50);
      p.Fielding(5, 1).G = 50;
      // Both bench men rank the same at both positions, so either may be chosen; the test accepts
      // slot 30 or 31 at third base.
      p.DepthRank(3, 1) = p.DepthRank(5, 1) = 5;
    }
  }
};

TEST_F(DoubleSwitchTest, ThePitcherTakesTheSpotOfAWeakHitterWhoJustBatted) {
  game::Game().Counts.Inning = 6;
  Score(2, 0);
  BringIn(10);
  EXPECT_EQ(Batter(4), 10);  // spot 2 is not among spots 3 to 5
  EXPECT_EQ(Code(4), 1);
  EXPECT_EQ(game::Game().Lineup.DesignatedHitterSpot[kSide], 4);
  EXPECT_EQ(game::Game().Players.GameEntryCodes(kSide, 10), 4 * 20 + 1);
  // The old pitcher's spot is left empty: the new third baseman is already in the field but has no
  // place in the order yet.
  EXPECT_EQ(Batter(8), 0);
  EXPECT_EQ(Code(8), 0);
  const int third = game::Game().Counts.Fielders(kSide, 5);
  EXPECT_TRUE(third == 30 || third == 31) << third;
  // The first baseman hits no better, but his spot 2 is not considered, so he stays in.
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 3), 3);
}

TEST_F(DoubleSwitchTest, NoDoubleSwitchLateInAThreeRunGame) {
  game::Game().Counts.Inning = 8;
  Score(3, 0);
  BringIn(10);
  // Without the switch the reliever simply inherits the starter's spot, and the weak third baseman
  // keeps both his spot and his position.
  EXPECT_EQ(Batter(8), 10);
  EXPECT_EQ(Batter(4), 5);
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 5), 5);
}

}  // namespace
}  // namespace zephra::manager

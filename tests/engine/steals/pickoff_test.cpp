#include <gtest/gtest.h>

#include "engine/steals/pickoff_resolvers.h"
#include "steal_test.h"
#include "store/league/league_tables.h"

namespace zephra::engine {
namespace {

class PickoffTest : public test::StealTest {
 protected:
  void SetUp() override {
    StealTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Pickoff;
    game::Game().Play.Calls.Strategy = game::PitchStrategy::Pickoff;
  }
  static std::string LogText() {
    const game::CurrentPlay& play = game::Game().Play;
    return std::string(game::TrimmedText(play.PitchLog[play.PitchLogCount].Description.Raw()));
  }
};

// The runner breaks for second and the first baseman throws there: caught
// stealing, with the shortstop's putout and both throwers' assists.
TEST_F(PickoffTest, ARunnerWhoBreaksOnTheThrowToFirstIsCaughtStealing) {
  Runners({1}, {1});
  test::RiggedDraws draws;
  draws.Next(100, 100).Next(100, 1);  // no wild throw; picked off, and kept so
  ResolvePickoffAttempt();
  EXPECT_EQ(Cell(), "CS136 ");
  EXPECT_TRUE(Description().starts_with("Average picked off 1st(caught stealing)")) << Description();
  EXPECT_EQ(LogText(), Description());
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(HomeFielding(6).PO, 1);
  EXPECT_EQ(HomeFielding(3).A, 1);
  EXPECT_EQ(HomeFielding(1).A, 1);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].CS, 1);
  EXPECT_EQ(Player(1, 4).CaughtStealing2nd, 1);
  EXPECT_EQ(Player(2, kPitcher).Pitching[3].Pickoffs, 1);
  EXPECT_EQ(Player(2, 2).CaughtStealingVsCatcher[3], 1);
  EXPECT_EQ(game::Game().Lists.CaughtStealingNoteCounts[1], 1);
  EXPECT_EQ(Counts().PickoffThrowCount, 0);
}

TEST_F(PickoffTest, APlainPickoffNamesThePitcherAndTheCover) {
  struct Case {
    int base;
    const char* cell;
    const char* description;
  };
  for (const Case& k :
       {Case{1, "Po13 ", "Average picked off 1st, 1 out"}, Case{3, "Po15 ", "Average picked off 3rd, 1 out"}}) {
    SCOPED_TRACE(k.base);
    FreshPlay();
    Runners({k.base});
    test::RiggedDraws draws;
    draws.Next(100, 100).Next(100, 1);
    ResolvePickoffAttempt();
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Description(), k.description);
    EXPECT_EQ(Player(1, 3 + k.base).BattingExtra[3].CS, 0);
    EXPECT_EQ(HomeFielding(k.base == 1 ? 3 : 5).PO, 1);
  }
}

// At second the throw is caught by the second baseman or the shortstop; a
// runner tagged at third names the cover and the third baseman once each.
TEST_F(PickoffTest, ACaughtStealingAtSecondNamesEachFielderOnce) {
  Runners({2}, {2});
  test::RiggedDraws draws;
  draws.Next(100, 100).Next(100, 1);
  ResolvePickoffAttempt();
  EXPECT_EQ(Cell(), "CS145 ");
  EXPECT_EQ(HomeFielding(5).PO, 1);
  EXPECT_EQ(HomeFielding(4).A, 1);
}

TEST_F(PickoffTest, NoRunnerIsPickedOffOnceTheThrowsReachTheLimit) {
  store::League().LeagueRules.MaxPickoffAttempts = 2;
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    FreshPlay();
    Runners({1});
    Counts().PickoffThrowCount = before;
    test::RiggedDraws draws;
    draws.Next(100, 100).Next(100, 1);
    ResolvePickoffAttempt();
    EXPECT_EQ(Counts().RunnerOnBase[1] == 0, before == 0);
    EXPECT_EQ(game::Game().Play.Steal.PickoffBackSafe, before == 1);
  }
}

TEST_F(PickoffTest, AWildThrowOverWithTheBasesLoadedScoresOneUnearnedRunNotBattedIn) {
  Runners({1, 2, 3});
  Counts().PickoffThrowCount = 3;  // from the fourth throw the chance is at its cap
  test::RiggedDraws draws;
  draws.Next(100, 1);
  ResolvePickoffAttempt();
  EXPECT_TRUE(game::Game().Play.Steal.PickoffThrowWild);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).RBI, 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().PickoffThrowCount, 0);
  EXPECT_EQ(HomeFielding(1).E, 1);
  EXPECT_EQ(Cell(), "E1 ");
  EXPECT_EQ(Counts().TeamErrors[2], 1);
}

// The first throw over by a pitcher with an ordinary fielding line goes
// wild only on the one draw in three that lifts its chance to 1 in 100.
TEST_F(PickoffTest, TheFirstThrowOverRarelyGoesWild) {
  for (int lift : {1, 2}) {
    SCOPED_TRACE(lift);
    FreshPlay();
    Runners({1});
    test::RiggedDraws draws;
    draws.Next(3, lift).Next(100, 1).Next(100, 100);
    ResolvePickoffAttempt();
    EXPECT_EQ(game::Game().Play.Steal.PickoffThrowWild, lift == 1);
  }
}

TEST_F(PickoffTest, ARunnerWhoGetsBackIsToldWithoutAnOut) {
  Runners({1, 3});
  test::RiggedDraws draws;
  ResolvePickoffAttempt();
  EXPECT_TRUE(game::Game().Play.Steal.PickoffBackSafe);
  EXPECT_EQ(game::Game().Play.RunnerSafe, std::string_view("Y"));
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().PickoffThrowCount, 1);
}

TEST_F(PickoffTest, APitchoutWithNobodyGoingIsToldInOneLine) {
  Runners({1});
  game::Game().Play.ErrorFielderSlot = 4;
  test::RiggedDraws draws;
  ResolvePitchout();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 1);
  EXPECT_EQ(game::Game().Play.ErrorFielderSlot, 0);
}

}  // namespace
}  // namespace zephra::engine

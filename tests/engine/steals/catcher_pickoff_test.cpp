#include <gtest/gtest.h>

#include "engine/steals/pickoff_resolvers.h"
#include "game/catcher_pickoff_count.h"
#include "steal_test.h"

namespace zephra::engine {
namespace {

class CatcherPickoffTest : public test::StealTest {
 protected:
  void SetUp() override {
    StealTest::SetUp();
    game::Game().Play.Result = game::ResultCode::CatcherPickoff;
    Player(2, 2).CatcherArm = 10;
  }
  static void ThrowTo(int base) {
    game::Game().Manual.CatcherPickoffBase = base;
    ResolveCatcherPickoff();
  }
};

// A strong arm picks the runner off first on a draw of at most arm + 15.
TEST_F(CatcherPickoffTest, AStrongArmPicksOffARunnerAtFirstOneTimeInFour) {
  for (int draw : {25, 26}) {
    SCOPED_TRACE(draw);
    FreshPlay();
    Runners({1});
    test::RiggedDraws draws;
    draws.Next(100, draw).Always(7, 7);
    const int before = game::CatcherPickoffCount();
    ThrowTo(1);
    const bool out = draw == 25;
    // The program-wide count outlives the game and grows only with an out.
    EXPECT_EQ(game::CatcherPickoffCount(), before + (out ? 1 : 0));
    EXPECT_EQ(Counts().RunnerOnBase[1] == 0, out);
    EXPECT_EQ(Counts().Outs, out ? 1 : 0);
    EXPECT_EQ(Cell(), out ? "CS2(23) " : "");
    EXPECT_EQ(HomeFielding(3).PO, out ? 1 : 0);
    EXPECT_EQ(HomeFielding(2).A, out ? 1 : 0);
    EXPECT_EQ(Description(), out ? "Average picked off 1st by the catcher" : "");
  }
}

// The out at second names the shortstop who took the throw.
TEST_F(CatcherPickoffTest, APickoffAtSecondNamesTheShortstop) {
  Runners({2});
  test::RiggedDraws draws;
  draws.Next(100, 1).Always(7, 7);
  ThrowTo(2);
  EXPECT_EQ(Cell(), "CS2(26) ");
  EXPECT_EQ(HomeFielding(6).PO, 1);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 2).CatcherPickoffs[2], 1);
}

TEST_F(CatcherPickoffTest, TheThrowGoesWildOnlyWithTheNextBaseFree) {
  for (bool secondTaken : {true, false}) {
    SCOPED_TRACE(secondTaken);
    FreshPlay();
    Runners(secondTaken ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{1});
    test::RiggedDraws draws;
    draws.Next(7, 1).Next(100, 100).Next(100, 1);  // no out; the throw gets away
    ThrowTo(1);
    EXPECT_EQ(game::Game().Play.RunnerSafe, secondTaken ? std::string_view("Y") : std::string_view("E"));
  }
}

// After the wild throw the runner tries for the next base.
TEST_F(CatcherPickoffTest, AfterTheWildThrowTheRunnerTakesTheBaseOrIsThrownOut) {
  struct Case {
    int base;
    int tries;  // the draw of 10 that sends him out when 1
    const char* cell;
    int outs;
    int outsAfterPlay;
  };
  for (const Case& k : {Case{1, 2, "12/e2 ", 0, 1}, Case{1, 1, " /296 ", 1, 2}, Case{2, 1, " /285 ", 1, 2}}) {
    SCOPED_TRACE(k.cell);
    FreshPlay();
    Runners({k.base});
    test::RiggedDraws draws;
    draws.Next(7, 1).Next(100, 100).Next(100, 1).Next(10, 10).Next(10, 10).Next(10, k.tries);
    ThrowTo(k.base);
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, k.outs);
    EXPECT_EQ(Counts().OutsAfterPlay, k.outsAfterPlay);
    EXPECT_EQ(HomeFielding(2).E, k.outs == 0 ? 1 : 0);
    EXPECT_EQ(Counts().RunnerOnBase[k.base + 1], k.outs == 0 ? 3 + k.base : 0);
  }
}

}  // namespace
}  // namespace zephra::engine

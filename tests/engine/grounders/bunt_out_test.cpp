#include <gtest/gtest.h>

#include <string>

#include "engine/outs/out_resolvers.h"
#include "grounder_test.h"
#include "narration/phrases/phrase_defaults.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class BuntOutTest : public test::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    Player(2, 2).LastName = "Backstop";
  }

  // A good bunt laid down to `position` at `location`, not yet told.
  static void GoodBunt(game::BaseState bases, int outs, int position, int location) {
    Grounder(bases, outs, position, location, game::BallDepth::Short);
    game::GameState& g = game::Game();
    *game::CurrentBatterCell() = std::string_view();
    g.Play.PlayLines = {};
    g.Play.PlayLineCount = 0;
    g.Play.Result = game::ResultCode::GoodBunt;
    g.Play.Calls.BuntOn = true;
  }

  // The first line of the bunt out after the bunt's own description: the
  // first that carries a ball marker.
  static int OutLine() {
    const game::CurrentPlay& play = game::Game().Play;
    for (int line = 1; line <= play.PlayLineCount; ++line) {
      if (play.Cues.PlayMarkerCode[line] != 0) return line;
    }
    return 0;
  }

  static std::string_view BuiltIn(int phrase) {
    return narration::kBuiltInPhrases[static_cast<std::size_t>(phrase - 1)];
  }
};

TEST_F(BuntOutTest, WithTheBasesEmptyABuntOutIsNoSacrificeAndOpensWithTheThrow) {
  int outs = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    GoodBunt(game::BaseState::Empty, 0, 5, 5);
    store::SeedRandom(seed);
    ResolveGroundBall();
    if (game::Game().Play.GroundBall.BuntHitsBatterFlag) continue;
    ++outs;
    EXPECT_GT(OutLine(), 1) << seed;
    EXPECT_EQ(game::PlayLineText(OutLine()), BuiltIn(157)) << seed;
    EXPECT_FALSE(game::Game().Scoring.SacrificePending) << seed;
    EXPECT_EQ(Counts().Outs, 1) << seed;
    EXPECT_EQ(Cell(), "B54 ") << seed;
    EXPECT_EQ(Description(), "Slugger bunted out to third") << seed;
  }
  EXPECT_GT(outs, 30);
}

// With a runner on the sacrifice stands: the game step then credits the
// sacrifice hit and takes back the at-bat charged here.
TEST_F(BuntOutTest, WithARunnerOnTheBuntOutIsASacrificeThatMovesHimUp) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    GoodBunt(game::BaseState::First, 0, 5, 5);
    store::SeedRandom(seed);
    ResolveGroundBall();
    if (game::Game().Play.GroundBall.BuntHitsBatterFlag) continue;
    EXPECT_GT(OutLine(), 1) << seed;
    EXPECT_EQ(game::PlayLineText(OutLine()), BuiltIn(106)) << seed;
    EXPECT_TRUE(game::Game().Scoring.SacrificePending) << seed;
    EXPECT_EQ(Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB, 1) << seed;
    Player(1, kBatter).Batting(3, 1).AB = Player(1, kBatter).Batting(3, 2).AB = 0;
    EXPECT_EQ(Counts().RunnerOnBase[1], 0) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], 4) << seed;
    // A throw in the dirt may be taken by the first baseman instead.
    const char receiver = static_cast<char>('0' + game::Game().Play.RelayPosition);
    EXPECT_EQ(Cell(), std::string("B5") + receiver + ",12 ") << seed;
    EXPECT_EQ(Counts().BaseSituation, game::BaseState::Second) << seed;
  }
}

TEST_F(BuntOutTest, ABuntOutForTheThirdOutMovesNobodyAndCancelsTheSacrifice) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    GoodBunt(game::BaseState::FirstSecond, 2, 5, 5);
    store::SeedRandom(seed);
    ResolveGroundBall();
    if (game::Game().Play.GroundBall.BuntHitsBatterFlag) continue;
    EXPECT_EQ(Counts().Outs, 3) << seed;
    EXPECT_FALSE(game::Game().Scoring.SacrificePending) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[1], 4) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], 5) << seed;
    EXPECT_EQ(Cell(), "B54 ") << seed;
  }
}

// Fielded by the first baseman at the bag or down the line with fewer than
// two out, one bunt in three is his tag: no throw is told.
TEST_F(BuntOutTest, TheFirstBasemanTagsTheBunterAboutOneTimeInThree) {
  int tags = 0;
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    GoodBunt(game::BaseState::Empty, static_cast<int>(seed % 2), 3, seed % 3 == 0 ? 30 : 3);
    const int assists = Player(2, 3).Fielding(3, 3).A;
    store::SeedRandom(seed);
    ResolveGroundBall();
    if (!game::Game().Play.GroundBall.BuntTagPlay) continue;
    ++tags;
    EXPECT_EQ(Cell(), "B3u ") << seed;
    EXPECT_EQ(OutLine(), game::Game().Play.PlayLineCount) << seed;
    EXPECT_EQ(game::PlayLineText(OutLine()), "Firstbase will tag Slugger for the out") << seed;
    EXPECT_EQ(Player(2, 3).Fielding(3, 3).A, assists) << seed;
  }
  EXPECT_GT(tags, 150);
  EXPECT_LT(tags, 250);
}

// With the squeeze on a popped bunt is thrown to third: the runner there
// is doubled off and leaves his base with every entry.
TEST_F(BuntOutTest, ASqueezePoppedUpDoublesTheRunnerOffThird) {
  Grounder(game::BaseState::FirstThird, 0, 5, 5, game::BallDepth::Short);
  *game::CurrentBatterCell() = std::string_view();
  game::Game().Play.Calls.SqueezeOn = true;
  Counts().RunnerMisplayBases[3] = 1;
  Counts().RunnerReachedOnPassedBall[3] = 1;
  Counts().RunnerScoredMark[3] = 1;
  const int doublePlays = Counts().TeamDoublePlays[2];
  test::ScriptedDraws draws;
  draws.Int(10, 1).Int(10, 5).Int(10, 1).Int(3, 1).Int(3, 2).Int(2, 2).Int(10, 6);
  ResolvePoppedBunt();
  draws.ExpectAllUsed();
  EXPECT_EQ(Cell(), "P25/dp ");
  EXPECT_EQ(Lines(), "he pops it up!\ncaught by Backstop\nhe fires to 3rd\nto double up Threeman!\n");
  EXPECT_EQ(Description(), "Slugger popped a bunt to the catcher, Threeman out off 3rd");
  EXPECT_EQ(Counts().Outs, 2);
  EXPECT_EQ(Counts().TeamDoublePlays[2], doublePlays + 1);
  EXPECT_EQ(Player(2, 2).Fielding(2, 3).PO, 1);
  EXPECT_EQ(Player(2, 2).Fielding(2, 3).A, 1);
  EXPECT_EQ(Player(2, 2).Fielding(2, 3).DP, 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).PO, 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).DP, 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerMisplayBases[3], 0);
  EXPECT_EQ(Counts().RunnerReachedOnPassedBall[3], 0);
  EXPECT_EQ(Counts().RunnerScoredMark[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], 4);
}

TEST_F(BuntOutTest, ABuntThatHitsTheBatterIsTheCatchersPutout) {
  GoodBunt(game::BaseState::Empty, 0, 1, 1);
  // As if the one draw in 250 had come.
  game::Game().Play.GroundBall.BuntHitsBatterFlag = true;
  store::SeedRandom(3);
  ResolveGroundBall();
  EXPECT_EQ(Cell(), "B2u ");
  EXPECT_EQ(Description(), "Slugger hit by his bunt");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Player(2, 2).Fielding(2, 3).PO, 1);
  EXPECT_TRUE(AnyLine("and he's out"));
}

}  // namespace
}  // namespace zephra::engine

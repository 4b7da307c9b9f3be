#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "narration/phrases/phrase_defaults.h"
#include "narration/state.h"
#include "game/parts/lines/animation_marks.h"
#include "store/league/league_tables.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class BangPlayTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
    store::League().LeagueRules.AllowReplayReviews = 1;
  }

  void Close(game::BaseState bases, int outs, std::uint64_t seed) {
    FreshPlay(game::ResultCode::BangBang, bases, seed);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    Counts().TeamErrors[2] = 0;
    Counts().TeamRuns = {};
    Counts().TeamHits = {};
    game::Game().GameOver = false;
    game::Game().Play.FielderPosition = 6;
    game::Game().Play.HitLocation = 6;
    game::Game().Play.Calls = game::PitchCalls{};
  }

  static bool Safe() { return game::Game().Play.Result == game::ResultCode::BangBangSafe; }
};

// Out or infield single, one in two; the out names the fielder and the
// receiver, or the fielder alone ("u") when he takes it to the bag.
TEST_F(BangPlayTest, TheCloseCallGoesEitherWayAndTheOutIsNotedFielderToReceiver) {
  constexpr int kPlays = 600;
  int safe = 0;
  int unassisted = 0;
  for (int seed = 1; seed <= kPlays; ++seed) {
    Close(game::BaseState::Empty, 0, static_cast<std::uint64_t>(seed));
    ResolveBangPlay();
    const int fielder = game::Game().Play.FielderPosition;
    const int receiver = game::Game().Play.RelayPosition;
    if (Safe()) {
      ++safe;
      EXPECT_EQ(Cell(), "S ");
      EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
      EXPECT_EQ(Counts().TeamHits[1], 1);
      EXPECT_EQ(Counts().Outs, 0);
      continue;
    }
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::BangBang);
    EXPECT_TRUE(game::Game().Play.BangBangPlay);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    const std::string digits = std::string(1, static_cast<char>('0' + fielder));
    if (fielder == receiver) {
      ++unassisted;
      EXPECT_EQ(Cell(), "G" + digits + "u ") << seed;
      EXPECT_EQ(game::Game().Play.UnassistedFlag, 1);
      EXPECT_TRUE(AnyLine("out!"));
    } else {
      EXPECT_EQ(Cell(), "G" + digits + std::string(1, static_cast<char>('0' + receiver)) + " ") << seed;
    }
    if (fielder == 6) {
      EXPECT_EQ(Cell(), "G63 ");
    }
  }
  EXPECT_NEAR(safe, kPlays / 2, kPlays / 10);
  EXPECT_GT(unassisted, 0);
}

// The animation is told whether the close play at first went by a throw:
// exactly when a line carries the throw to first.
TEST_F(BangPlayTest, TheThrowToFirstIsMarkedForTheAnimation) {
  int thrown = 0;
  int himself = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Close(game::BaseState::Empty, 0, seed);
    ResolveBangPlay();
    const game::CurrentPlay& play = game::Game().Play;
    bool throwLine = false;
    for (int line = 1; line <= play.PlayLineCount; ++line) {
      throwLine = throwLine || play.Cues.PlayMarkerCode[line] == game::marker::kThrowToFirst;
    }
    EXPECT_EQ(game::PlayAnimationMarks().BangThrowToFirst, throwLine) << seed;
    ++(throwLine ? thrown : himself);
  }
  EXPECT_GT(thrown, 0);
  EXPECT_GT(himself, 0);
}

// After "they'll never get him" the throw is told by who fielded the ball:
// the pitcher runs it to first himself, the second baseman flips to the
// pitcher covering while the first baseman stays the receiver, and any
// other fielder throws by name, whether or not his speed was told.
TEST_F(BangPlayTest, TheThrowAfterTheyllNeverGetHimIsToldByTheFielder) {
  for (int id = 1; id <= narration::kPhraseIdsInUse; ++id) {
    for (int variant = 1; variant <= 10; ++variant) {
      narration::Phrases().Table.Set(id, variant, narration::kBuiltInPhrases[static_cast<std::size_t>(id - 1)]);
    }
  }
  Player(2, 1).LastName = "Hurler";
  Player(2, 6).LastName = "Shortman";
  struct Case {
    int fielder;
    std::string_view line;
  };
  for (const Case& k : {Case{1, "he'll take it to 1st himself"}, Case{4, "he flips to Hurler covering"},
                        Case{6, "Shortman throws to first"}}) {
    int told = 0;
    for (std::uint64_t seed = 1; seed <= 3000 && told < 5; ++seed) {
      Close(game::BaseState::Empty, 0, seed);
      game::Game().Play.FielderPosition = game::Game().Play.HitLocation = k.fielder;
      ResolveBangSafe();
      if (!AnyLine("they'll never get") || AnyLine("won't even make a throw")) continue;
      ++told;
      EXPECT_TRUE(AnyLine(k.line)) << k.fielder << " seed " << seed;
      if (k.fielder == 1) EXPECT_FALSE(AnyLine("throws to first")) << seed;
      if (k.fielder == 4) EXPECT_EQ(game::Game().Play.RelayPosition, 3) << seed;
    }
    EXPECT_EQ(told, 5) << k.fielder;
  }
}

TEST_F(BangPlayTest, TheCallIsNeverOfferedForReviewWithARunnerOnThird) {
  int offered = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Close(game::BaseState::Third, 0, seed);
    ResolveBangPlay();
    EXPECT_TRUE(game::Game().Play.ReviewPlayCode.Empty()) << seed;
    Close(game::BaseState::Empty, 0, seed);
    ResolveBangPlay();
    const std::string_view code = game::Game().Play.ReviewPlayCode.View();
    if (code.empty()) continue;
    ++offered;
    // A safe call stays open only where nobody threw: the race to the bag.
    if (Safe()) {
      EXPECT_EQ(code, "BANGBANG-SAFE");
      EXPECT_EQ(game::Game().Play.ReviewPlayerSlot, Counts().FieldingSide);
      EXPECT_EQ(game::Game().Play.UnassistedFlag, 1);
    } else {
      EXPECT_EQ(code, "BANGBANG-OUT");
      EXPECT_EQ(game::Game().Play.ReviewPlayerSlot, Counts().BattingSide);
    }
  }
  EXPECT_GT(offered, 20);
}

TEST_F(BangPlayTest, OnAnInfieldSingleTheRunnerFromThirdMostlyScoresAndTheRunnerFromFirstMovesUp) {
  int singles = 0;
  int scored = 0;
  for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
    Close(game::BaseState::FirstThird, 1, seed);
    ResolveBangPlay();
    if (!Safe()) continue;
    ++singles;
    if (Counts().TeamRuns[1] >= 1) ++scored;
    EXPECT_TRUE(Counts().RunnerOnBase[2] == 4 || Counts().RunnerOnBase[3] == 4) << seed;
    EXPECT_TRUE(Counts().RunnerOnBase[1] == kBatter || Counts().RunnerOnBase[2] == kBatter) << seed;
  }
  // The runner from third scores 8 times in 10 with one out: a sample of
  // some 2000 singles lands well within 5 points of it.
  EXPECT_GT(singles, 1500);
  EXPECT_GE(scored * 100, singles * 75) << scored << " of " << singles;
  EXPECT_LE(scored * 100, singles * 85) << scored << " of " << singles;
}

// A fielder who often errs throws the ball away now and then: the batter
// takes second and the thrower is charged.
TEST_F(BangPlayTest, AThrowingErrorAfterTheSingleSendsTheBatterToSecond) {
  for (int position = 1; position <= 9; ++position) Player(2, position).Fielding(position, 1).E = 30;
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 4000 && found < 3; ++seed) {
    Close(game::BaseState::Empty, 0, seed);
    ResolveBangPlay();
    if (!Safe() || !AnyLine(" with an error")) continue;
    ++found;
    const int thrower = game::Game().Scoring.ErrorNotationText.View().empty()
                            ? 0
                            : game::Game().Scoring.ErrorNotationText.View().back() - '0';
    EXPECT_EQ(Counts().TeamErrors[2], 1);
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerMisplayBases[2], 1);
    EXPECT_TRUE(game::Game().Scoring.PlayFinished);
    const std::string mark = std::string("S,E") + static_cast<char>('0' + thrower) + ",";
    EXPECT_TRUE(Cell().starts_with(mark)) << Cell();
    EXPECT_TRUE(AnyLine("credit "));
  }
  EXPECT_EQ(found, 3);
}

// The runner who went from second to third may try to score, but not once
// the out at first ended the inning; when he is thrown out the outs after
// the play count him too.
TEST_F(BangPlayTest, TheRunnerFromSecondTriesToScoreOnlyWhileTheInningGoesOn) {
  Player(1, 5).BaseRun = 10;
  int tries = 0;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    Close(game::BaseState::Second, 2, seed);
    ResolveBangPlay();
    const bool tried = AnyLine("is trying to score!");
    if (!Safe()) {
      EXPECT_FALSE(tried) << seed;
      EXPECT_EQ(Counts().Outs, 3);
      EXPECT_EQ(Counts().OutsAfterPlay, 3);
      continue;
    }
    if (!tried) continue;
    ++tries;
    if (AnyLine("he's out!")) {
      EXPECT_EQ(Counts().Outs, 3);
      EXPECT_EQ(Counts().OutsAfterPlay, 3);
      EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    } else {
      EXPECT_EQ(Counts().TeamRuns[1], 1);
    }
  }
  EXPECT_GT(tries, 0);
}

}  // namespace
}  // namespace zephra::engine

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

constexpr int kCatcher = 2;

std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[3].View()); }

bool AnyLineIs(std::string_view text) {
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    if (game::PlayLineText(line) == text) return true;
  }
  return false;
}

bool AnyLineContains(std::string_view text) {
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    if (game::PlayLineText(line).find(text) != std::string_view::npos) return true;
  }
  return false;
}

class WildPitchTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::Game().PlayWithoutScreen = true;
    Player(2, kPitcher).LastName = "Hurler";
    Player(2, kCatcher).LastName = "Backstop";
    for (int slot = 4; slot <= 6; ++slot) Player(1, slot).LastName = kNames[slot - 4];
    store::SeedRandom(11);
  }
  static constexpr const char* kNames[] = {"Onfirst", "Onsecond", "Onthird"};

  static void Resolve(game::ResultCode code) {
    game::Game().Play.Result = code;
    Counts().BaseSituation = game::BasesFromRunners(Counts());
    ResolveWildPitchPassedBall();
  }
  static void LoadBases() {
    PutRunner(1, 4);
    PutRunner(2, 5);
    PutRunner(3, 6);
  }
  static int BatterRbi() { return Player(1, kBatter).Batting(3, 1).RBI + Player(1, kBatter).Batting(3, 2).RBI; }
  static store::PlayerRecord& Catcher() { return Player(2, kCatcher); }
};

// Nobody is thrown out at the plate or going for third: every runner moves
// up a base, one run scores and nobody drives it in.
TEST_F(WildPitchTest, WithTheBasesLoadedEveryRunnerMovesUpAndTheRunIsNotBattedIn) {
  struct Case {
    game::ResultCode code;
    std::string_view cell;
    int pitcherWildPitches;
    int catcherPassedBalls;
    int balks;
  };
  const Case cases[] = {
      {game::ResultCode::WildPitch, "WP,3H,23,12 ", 1, 0, 0},
      {game::ResultCode::PassedBall, "PB,3H,23,12 ", 0, 1, 0},
      {game::ResultCode::Balk, "BK,3H,23,12 ", 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    SetUp();
    LoadBases();
    const test::PinnedDraws noPlayAtThePlate(std::map<int, int>{{10, 2}});
    Resolve(k.code);
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(BatterRbi(), 0);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().RunnerOnBase[2], 4);
    EXPECT_EQ(Counts().RunnerOnBase[3], 5);
    EXPECT_EQ(Counts().BaseSituation, game::BaseState::SecondThird);
    EXPECT_EQ(Counts().Outs, 0);
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(PitcherLine(set).WP, k.pitcherWildPitches) << set;
      EXPECT_EQ(Catcher().PassedBalls[set], k.catcherPassedBalls) << set;
      EXPECT_EQ(PitcherLine(set).BK, k.balks) << set;
    }
    EXPECT_EQ(Counts().InningPassedBalls(2, 1), k.catcherPassedBalls);
    EXPECT_EQ(PitcherLine(3).R, 1);
    // Each runner is marked with the base he moved up to, home 4.
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(game::Game().Play.Steal.RunnerTargetBase[base], base + 1) << base;
  }
}

// A drawn wild pitch or passed ball may be a ball that gets away, 276
// times in 1000; with a runner on third, three balls, a play entered by
// hand or a pitch not marked for it, never.
TEST_F(WildPitchTest, ADrawnPassedBallIsABallThatGetsAwayAtMost276TimesIn1000) {
  struct Case {
    const char* name;
    int draw;
    bool runnerOnThird;
    int balls;
    bool entered;
    bool eligible;
    game::ResultCode result;
  };
  const Case cases[] = {
      {"the draw of 276", 276, false, 1, false, true, game::ResultCode::BallPassedBall},
      {"the draw of 277", 277, false, 1, false, true, game::ResultCode::PassedBall},
      {"a runner on third", 1, true, 1, false, true, game::ResultCode::PassedBall},
      {"three balls", 1, false, 3, false, true, game::ResultCode::PassedBall},
      {"entered by hand", 1, false, 1, true, true, game::ResultCode::PassedBall},
      {"not marked", 1, false, 1, false, false, game::ResultCode::PassedBall},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    game::Game().PlayWithoutScreen = false;  // the runners' phase waits for the play to be shown
    PutRunner(1, 4);
    if (k.runnerOnThird) PutRunner(3, 6);
    Counts().Balls = k.balls;
    game::Game().Manual.ManualEntryOn = k.entered;
    game::Game().Play.WildPitchOnBall = k.eligible;
    const test::PinnedDraws draws(std::map<int, int>{{1000, k.draw}, {10, 2}});
    Resolve(game::ResultCode::PassedBall);
    EXPECT_EQ(game::Game().Play.Result, k.result);
    if (k.result != game::ResultCode::BallPassedBall) continue;
    // Told, and left to the runners' phase: nobody has moved, nothing is charged.
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::ContinueBallPassedBall);
    EXPECT_EQ(Counts().RunnerOnBase[1], 4);
    EXPECT_EQ(Catcher().PassedBalls[3], 0);
    EXPECT_EQ(Counts().InningPassedBalls(2, 1), 0);
    EXPECT_EQ(Cell(), "");
    EXPECT_TRUE(AnyLineContains("Backstop"));
  }
}

// Without the screen the runners' phase of a ball that got away runs at
// once, inside the resolver's call.
TEST_F(WildPitchTest, WithoutTheScreenTheBallThatGotAwayIsFinishedAtOnce) {
  for (game::ResultCode code : {game::ResultCode::BallWildPitch, game::ResultCode::BallPassedBall}) {
    SCOPED_TRACE(std::string(Text(code)));
    SetUp();
    PutRunner(1, 4);
    Resolve(code);
    EXPECT_NE(game::Game().Play.Result, code);
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  }
}

// The runner from second carries two more misplayed bases and the runner
// from first two; the base he left keeps none for the next man put there.
TEST_F(WildPitchTest, OnAPassedBallTheMisplayedBasesGoWithTheRunners) {
  PutRunner(1, 4);
  PutRunner(2, 5, 1);
  Resolve(game::ResultCode::PassedBall);
  ASSERT_EQ(Counts().RunnerOnBase[3], 5);
  ASSERT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerMisplayBases[3], 3);
  EXPECT_EQ(Counts().RunnerMisplayBases[2], 2);
  EXPECT_EQ(Counts().RunnerMisplayBases[1], 0);
  EXPECT_EQ(Cell(), "PB,23,12 ");
}

// The speed of a fastball that got away is told; other pitches are not.
TEST_F(WildPitchTest, TheSpeedOfAFastballThatGotAwayIsTold) {
  struct Case {
    game::ResultCode code;
    game::PitchKind kind;
    std::string_view line;
    bool told;
  };
  const Case cases[] = {
      {game::ResultCode::WildPitch, game::PitchKind::Fastball, "that was a wild 99 mph fastball!", true},
      {game::ResultCode::PassedBall, game::PitchKind::Fastball, "Backstop couldn't catch that 99 mph fastball", true},
      {game::ResultCode::WildPitch, game::PitchKind::Curve, "that was a wild 99 mph fastball!", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    SetUp();
    PutRunner(3, 6);
    game::Game().Step.PitchType = k.kind;
    game::Game().Step.PitchSpeed = 99;
    const test::PinnedDraws draws(std::map<int, int>{{3, 1}, {100, 1}, {1000, 2}});
    Resolve(k.code);
    EXPECT_EQ(AnyLineIs(k.line), k.told);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
  }
}

// The third wild pitch of the game by one pitcher is told; the fifth makes
// the play a highlight.
TEST_F(WildPitchTest, TheThirdWildPitchOfTheGameIsToldAndTheFifthIsAHighlight) {
  struct Case {
    int before;
    std::string_view line;
    bool highlight;
  };
  const Case cases[] = {{1, "", false}, {2, "3 wild pitches for Hurler today!", false},
                        {4, "5 wild pitches for Hurler today!", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.before);
    SetUp();
    game::Game().Play.PitcherNameText = "Hurler";
    PutRunner(1, 4);
    PitcherLine(3).WP = static_cast<std::uint8_t>(k.before);
    Resolve(game::ResultCode::WildPitch);
    EXPECT_EQ(PitcherLine(3).WP, k.before + 1);
    EXPECT_EQ(AnyLineContains("wild pitches for"), !k.line.empty());
    if (!k.line.empty()) {
      EXPECT_TRUE(AnyLineIs(k.line));
    }
    EXPECT_EQ(game::Game().Records.HighlightWorthy, k.highlight);
  }
}

// The runner on third is thrown out at the plate: the pitcher's putout and
// the catcher's assist. The trailing runner still moves up unless the out
// ended the inning, and then the wild pitch is not counted.
TEST_F(WildPitchTest, AThirdOutAtThePlateTakesTheWildPitchBack) {
  struct Case {
    int outs;
    int wildPitches;
    int runnerOnSecond;
  };
  for (const Case& k : {Case{0, 1, 4}, Case{2, 0, 0}}) {
    SCOPED_TRACE(k.outs);
    SetUp();
    PutRunner(1, 4);
    PutRunner(3, 6);
    Player(1, 6).BaseRun = 0;
    Counts().Outs = k.outs;
    const test::PinnedDraws outAtThePlate(std::map<int, int>{{10, 1}});
    Resolve(game::ResultCode::WildPitch);
    EXPECT_EQ(Counts().Outs, k.outs + 1);
    EXPECT_EQ(Counts().TeamRuns[1], 0);
    EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    EXPECT_EQ(Counts().RunnerOnBase[2], k.runnerOnSecond);
    EXPECT_TRUE(AnyLineIs("they'll have a play on Onthird"));
    EXPECT_TRUE(AnyLineIs("out!"));
    EXPECT_EQ(Player(2, kPitcher).Fielding(1, 3).PO, 1);
    EXPECT_EQ(Catcher().Fielding(2, 3).A, 1);
    EXPECT_EQ(PitcherLine(3).Outs, 1);
    EXPECT_EQ(PitcherLine(3).WP, k.wildPitches);
    // The runner out at the plate has no base to head to.
    const auto& targets = game::Game().Play.Steal.RunnerTargetBase;
    EXPECT_EQ(targets[1], k.runnerOnSecond == 0 ? 0 : 2);
    EXPECT_EQ(targets[3], 0);
  }
}

// A balk entered by hand: every runner up a base, each notation keeping
// its blank.
TEST_F(WildPitchTest, AnEnteredBalkMovesEveryRunnerUp) {
  PutRunner(1, 4);
  PutRunner(3, 6);
  game::Game().Manual.ManualEntryOn = true;
  Resolve(game::ResultCode::Balk);
  EXPECT_EQ(Cell(), ",BK ,BH ,12 ");
  ASSERT_EQ(game::Game().Play.PlayLineCount, 3);
  EXPECT_EQ(game::PlayLineText(1), "Balk");
  EXPECT_EQ(game::PlayLineText(2), "Onthird scored");
  EXPECT_EQ(game::PlayLineText(3), "Onfirst to 2nd");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(PitcherLine(3).BK, 1);
}

// The balk called on a pickoff move past the throw limit is told as that
// move, and the pickoff count starts afresh.
TEST_F(WildPitchTest, APickoffLimitBalkTellsTheMoveAndStartsTheCountAfresh) {
  PutRunner(1, 4);
  Counts().PickoffThrowCount = 3;
  game::Game().PlateAppearance.PickoffLimitBalk = true;
  game::Game().Play.Calls.PickoffTargetBase = 1;
  const test::PinnedDraws notToldAsBalked(std::map<int, int>{{2, 2}});
  Resolve(game::ResultCode::Balk);
  EXPECT_TRUE(AnyLineIs("safe"));
  EXPECT_TRUE(AnyLineIs("too many pickoff attempts"));
  EXPECT_TRUE(AnyLineIs("by rule, that's a balk"));
  EXPECT_TRUE(AnyLineContains("first"));
  EXPECT_EQ(Counts().PickoffThrowCount, 0);
  EXPECT_FALSE(game::Game().PlateAppearance.PickoffLimitBalk);
  EXPECT_EQ(game::Game().Play.RelayPosition, 3);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(PitcherLine(3).BK, 1);
}

// A balk on a pickoff move to second names the shortstop as the covering
// fielder one time in three.
TEST_F(WildPitchTest, ABalkOnAMoveToSecondNamesTheShortstopOnceInThree) {
  for (const auto& [draw, cover] : std::map<int, int>{{1, 6}, {2, 4}}) {
    SetUp();
    PutRunner(2, 5);
    game::Game().PlateAppearance.PickoffLimitBalk = true;
    game::Game().Play.Calls.PickoffTargetBase = 2;
    const test::PinnedDraws draws(std::map<int, int>{{3, draw}});
    Resolve(game::ResultCode::Balk);
    EXPECT_EQ(game::Game().Play.RelayPosition, cover) << draw;
    EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  }
}

}  // namespace
}  // namespace zephra::engine

/*
 * Checks how a ball or strike that has already been decided becomes play lines, sounds and swing
 * flags. The tests set Play.Result and the count as it stood before the pitch, then call
 * ResolveBall or ResolveStrike. Scripted draws pin the exact lines of one branch, while the loops
 * over seeds check rules that must hold whatever is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class BallStrikeTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    // The catcher's displayed name and his record's last name differ on purpose, so a test can
    // tell which of the two a line or field was taken from.
    game::Game().Play.CatcherNameText = "Catcher";
    Player(2, 2).LastName = "Backstop";
  }

  // Play lines are numbered from 1 and the last one is at PlayLineCount, hence the inclusive loop.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= game::Game().Play.PlayLineCount; ++i) lines.emplace_back(game::PlayLineText(i));
    return lines;
  }

  // Clears the lines and the swing flags only. The count, the clock violations and the manager's
  // calls survive, so the loops below can set a call once and must set the count on each pass.
  static void Reset(game::ResultCode result) {
    game::CurrentPlay& play = game::Game().Play;
    play.PlayLineCount = 0;
    play.CheckSwingFlag = play.SwingingStrikeFlag = play.BallBlockedFlag = play.FoulTipFlag = 0;
    play.Result = result;
  }
};

TEST_F(BallStrikeTest, ABallWithNoRareBranchWritesTheLocationAndTheCount) {
  Reset(game::ResultCode::Ball);
  {
    test::ScriptedDraws draws;
    draws.Int(50, 2).Int(8, 1).Int(10, 2).Int(2, 2).Int(2, 2).Int(10, 1);
    ResolveBall();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"inside", "ball one"}));
  // ResolveBall has replaced the displayed name with the last name from the catcher's record.
  EXPECT_EQ(game::Game().Play.CatcherNameText, std::string_view("Backstop"));
  EXPECT_EQ(game::Game().Play.PlayEffectSounds[2], 3);
  EXPECT_EQ(game::Game().Play.PlayExtraSounds[1], 1);

  // One time in ten the count replaces the location.
  Reset(game::ResultCode::Ball);
  // The count is the one before the pitch, so one ball here is told as "ball two".
  Counts().Balls = 1;
  {
    test::ScriptedDraws draws;
    draws.Int(50, 2).Int(8, 1).Int(10, 2).Int(2, 2).Int(2, 2).Int(10, 10);
    ResolveBall();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ball two"}));

  // Ball four of a walk is told without a count line.
  Reset(game::ResultCode::Walk);
  Counts().Balls = 3;
  {
    test::ScriptedDraws draws;
    // A walk takes five draws. The sixth, which chose between location and count above, has no
    // count line to decide on.
    draws.Int(50, 2).Int(8, 1).Int(10, 2).Int(2, 2).Int(2, 2);
    ResolveBall();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"inside"}));
}

TEST_F(BallStrikeTest, APitchClockBallAtThreeBallsAwardsFirstBase) {
  Reset(game::ResultCode::Walk);
  game::Game().Play.PitcherClockViolation = true;
  Counts().Balls = 3;
  {
    test::ScriptedDraws draws;
    // A clock violation has no pitch to locate, so a single draw replaces the five or six of a
    // thrown ball.
    draws.Int(10, 5);
    ResolveBall();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Hurler is slow to the plate", "pitch clock violation", "ball!",
                                               "Slugger is awarded 1st base"}));
}

TEST_F(BallStrikeTest, ABatterClockViolationOnStrikeTwoIsStrikeThree) {
  Reset(game::ResultCode::Strikeout);
  game::Game().Play.BatterClockViolation = true;
  Counts().Strikes = 2;
  {
    test::ScriptedDraws draws;
    draws.Int(100, 10).Int(10, 1);
    ResolveStrike();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Slugger is slow to the plate", "clock violation", "strike!"}));
  // Strike three comes from the clock here, so it must not be marked as a swing.
  EXPECT_EQ(game::Game().Play.SwingingStrikeFlag, 0);
}

TEST_F(BallStrikeTest, ATakenPitchIsNeverACheckSwingAndEveryStrikeIsCalled) {
  game::Game().Play.Calls.TakePitchOn = 1;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    store::SeedRandom(seed);
    Reset(game::ResultCode::Strike);
    // The remainder runs through 0, 1 and 2, so every count before the pitch meets about a hundred
    // seeds.
    Counts().Strikes = static_cast<int>(seed % 3);
    ResolveStrike();
    EXPECT_EQ(game::Game().Play.SwingingStrikeFlag, 0) << seed;
    EXPECT_EQ(game::Game().Play.CheckSwingFlag, 0) << seed;
    ASSERT_GE(game::Game().Play.PlayLineCount, 1);

    Reset(game::ResultCode::Ball);
    Counts().Balls = static_cast<int>(seed % 3);
    ResolveBall();
    // For a ball the rule is checked on the text, since a check swing would show up in the wording
    // of a line.
    for (const std::string& line : Lines()) EXPECT_EQ(line.find("check"), std::string::npos) << seed << line;
  }
}

TEST_F(BallStrikeTest, WithTheHitAndRunOnEveryStrikeIsSwungAt) {
  // Set once before the loop, as Reset leaves the calls alone.
  game::Game().Play.Calls.HitAndRunOn = true;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    store::SeedRandom(seed);
    Reset(game::ResultCode::Strike);
    ResolveStrike();
    EXPECT_EQ(game::Game().Play.SwingingStrikeFlag, 1) << seed;
  }
}

TEST_F(BallStrikeTest, AFoulTipWithTwoStrikesEndsWithTheCatcherHangingOn) {
  Reset(game::ResultCode::Strikeout);
  Counts().Strikes = 2;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // The foul tip, the batter's swing, then the catcher holding on.
    draws.Int(100, 1).Int(100, 3).Int(5, 2).Int(10, 2).Int(100, 2).Int(1000, 2);
    draws.Phrase(1).Int(10, 5).Int(1000, 2);
    ResolveStrike();
  }
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  // "Catcher" is the displayed name from SetUp. Unlike ResolveBall, this path has not refreshed it
  // from the record, or the line would name Backstop.
  EXPECT_EQ(lines.back(), "Catcher hung on");
  EXPECT_EQ(game::Game().Play.FoulTipFlag, 1);
}

TEST_F(BallStrikeTest, ACalledThirdStrikeNamesNoCount) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    store::SeedRandom(seed);
    Reset(game::ResultCode::Strikeout);
    game::Game().Play.Calls.TakePitchOn = 1;
    Counts().Strikes = 2;
    ResolveStrike();
    // With two strikes before the pitch neither count line can be right. Any other wording is
    // allowed, because the phrase depends on the seed.
    for (const std::string& line : Lines()) {
      EXPECT_NE(line, "strike one") << seed;
      EXPECT_NE(line, "strike two") << seed;
    }
  }
}

}  // namespace
}  // namespace zephra::engine

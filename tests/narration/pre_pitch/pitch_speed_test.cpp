/*
 * Checks the steps that make a pitch's speed and kind: the base speed, the slowing for fatigue,
 * the choice of kind and the final settling. They hand the pitch on through the speed and kind in
 * the shared game step, so a test can start at a later step by writing the speed there first. The
 * scripted draws follow the order in which the steps ask for them, and a case that skips a branch
 * must leave out that branch's draws.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/pre_pitch/pitch_speed.h"
#include "pre_pitch_test.h"

namespace zephra::narration {
namespace {

using game::PitchKind;
using test::ScriptedDraws;

class PitchSpeedTest : public test::PrePitchTest {
 protected:
  static int Speed() { return game::Game().Step.PitchSpeed; }
  static PitchKind Kind() { return game::Game().Step.PitchType; }
};

// The first draw of three is added to the rating of 95 and the second taken off: 95 + 3 - 1 = 97.
// With the rare spread, draws of 2 and 1 make that 97 + 2 - 1 = 98.
TEST_F(PitchSpeedTest, AFastballComesWithinTwoOfTheRatingAndThreeWithTheRareSpread) {
  struct Case {
    int up, down, spread, spreadUp, spreadDown, speed;
  };
  // The one-in-twenty spread adds and takes a draw of two more.
  const Case cases[] = {{3, 1, 2, 0, 0, 97}, {1, 3, 2, 0, 0, 93}, {2, 2, 2, 0, 0, 95},
                        {3, 1, 1, 2, 1, 98}, {1, 3, 1, 1, 2, 92}};
  for (const Case& k : cases) {
    ScriptedDraws draws;
    draws.Int(3, k.up).Int(3, k.down).Int(20, k.spread);
    if (k.spread == 1) draws.Int(2, k.spreadUp).Int(2, k.spreadDown);
    draws.Int(5, 2);
    DrawBaseSpeed();
    SlowForFatigue();
    draws.ExpectAllUsed();
    EXPECT_EQ(Speed(), k.speed);
  }
}

// A form of -2 gives 93, but 91 when the draw of five comes up 1, which doubles it. Slowing starts
// below the limit of 100: 92 pitches already cost one mile per hour, and 108 cost five.
TEST_F(PitchSpeedTest, RestFormAndWorkBeyondTheLimitSlowTheFastball) {
  struct Case {
    int rest, form, formTwice, pitches, speed;
  };
  // 122 pitches are 1.21 times a limit of 100 and 22 over it: 7 + 3 slower.
  const Case cases[] = {{0, 0, 2, 122, 85}, {-1, 0, 2, 0, 94}, {0, -2, 2, 0, 93},
                        {0, -2, 1, 0, 91},  {0, 1, 1, 0, 97},  {0, 0, 2, 92, 94},
                        {0, 0, 2, 108, 90}};
  for (const Case& k : cases) {
    game::Game().Players.PitcherRestMarks(2, kPitcher) = k.rest;
    store::Sides().VelocityFormToday(2, kPitcher) = k.form;
    PitchesThrown() = k.pitches;
    ScriptedDraws draws;
    draws.Int(3, 2).Int(3, 2).Int(20, 2).Int(5, k.formTwice);
    DrawBaseSpeed();
    SlowForFatigue();
    draws.ExpectAllUsed();
    EXPECT_EQ(Speed(), k.speed) << k.pitches;
  }
}

TEST_F(PitchSpeedTest, TheKindAndItsSpeedFollowThePitchersStuff) {
  struct Case {
    int code, base, plain, special, specialSpeed;
    PitchKind kind;
    int speed;
  };
  // A change-up from 96 would be 86 and is redrawn as 83 + 1..2; a
  // knuckler comes seven times in ten at 61..75 whatever the rating.
  const Case cases[] = {{100, 96, 5, 0, 1, PitchKind::Change, 84},   {100, 96, 5, 0, 2, PitchKind::Change, 85},
                        {100, 98, 20, 0, 3, PitchKind::Curve, 91},  {100, 94, 50, 0, 0, PitchKind::Fastball, 94},
                        {103, 95, 50, 70, 1, PitchKind::Knuckle, 61}, {103, 80, 50, 70, 15, PitchKind::Knuckle, 75},
                        {103, 95, 50, 71, 0, PitchKind::Fastball, 95}, {105, 95, 50, 25, 4, PitchKind::Slider, 91}};
  for (const Case& k : cases) {
    Player(2, kPitcher).SpecialtyPitch = static_cast<std::uint8_t>(k.code);
    game::Game().Step.PitchSpeed = k.base;
    ScriptedDraws draws;
    draws.Int(100, k.plain);
    // The plain draw picks the branch: up to 10 a draw of two follows, from 11 to 35 a draw of
    // three, and above that none.
    if (k.plain <= 35) draws.Int(k.plain <= 10 ? 2 : 3, k.specialSpeed);
    // Code 100 means no special pitch and takes no second percentage draw. For code 103 a draw of
    // 70 still gives the knuckler and 71 leaves the fastball at 95.
    if (k.code != 100) draws.Int(100, k.special);
    if (k.code == 103 && k.special <= 70) draws.Int(15, k.specialSpeed);
    if (k.code == 105) draws.Int(4, k.specialSpeed);
    // These two draws close the choice whatever the kind, so they are scripted in each case.
    draws.Int(10, 2).Int(100, 100);
    ChoosePitchKind();
    draws.ExpectAllUsed();
    EXPECT_EQ(Kind(), k.kind) << k.code << " " << k.plain;
    EXPECT_EQ(Speed(), k.speed) << k.code << " " << k.plain;
  }
}

TEST_F(PitchSpeedTest, AFastballOfEightyFiveOrLessIsNeverNamed) {
  SetPhrase(238, "fastball");
  for (int base : {85, 86}) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Step.PitchSpeed = base;
    ScriptedDraws draws;
    // The last draw is a 1 in both passes, so the speed alone decides: 86 goes on to draw a phrase
    // and 85 stops.
    draws.Int(100, 50).Int(10, 2).Int(100, 1);
    if (base == 86) draws.Phrase(1).Int(3000, 2);
    ChoosePitchKind();
    draws.ExpectAllUsed();
    EXPECT_EQ(LineCount(), base == 85 ? 0 : 1);
  }
  EXPECT_EQ(Line(1), "fastball");
  EXPECT_EQ(game::Game().Play.PitchLineIndex, 1);
}

TEST_F(PitchSpeedTest, AFastballPastNinetyNineIsMostlyBroughtBackAndJoinsTheHistory) {
  game::Game().Step.PitchType = PitchKind::Fastball;
  // Six pitches are one more than the five history entries checked below, so each of those holds a
  // settled speed. Speeds from 101 to 106 all come back to 98 with these draws.
  for (int pitch = 1; pitch <= 6; ++pitch) {
    game::Game().Step.PitchSpeed = 100 + pitch;
    ScriptedDraws draws;
    draws.Int(2, 1).Int(3, 2).Int(200, 2);
    SettlePitchSpeed();
  }
  EXPECT_EQ(game::Game().Commentary.RecentFastballSpeeds(2, 1), 98);
  game::Game().Step.PitchSpeed = 101;
  {
    ScriptedDraws draws;
    // A 2 in the first draw spares the pitch from being brought back, and the 1 in two hundred
    // lets it end at 103.
    draws.Int(2, 2).Int(200, 1).Int(3, 3);
    SettlePitchSpeed();
  }
  EXPECT_EQ(game::Game().Step.PitchSpeed, 103);
  game::Game().Step.PitchType = PitchKind::Curve;
  game::Game().Step.PitchSpeed = 80;
  // A curve stays out of the fastball history: entry 1 is still the 103, with the older 98s behind
  // it.
  SettlePitchSpeed();
  const auto& history = game::Game().Commentary.RecentFastballSpeeds;
  EXPECT_EQ(history(2, 1), 103);
  for (int entry = 2; entry <= 5; ++entry) EXPECT_EQ(history(2, entry), 98);
}

}  // namespace
}  // namespace zephra::narration

#pragma once

#include <cstdint>

// The phrase builders the resolvers call to tell a ball in play. Each
// appends its lines to the play and reads the play's state; none takes
// arguments.
namespace zephra::narration {

void DescribeLineDriveStart();
void DescribeFlyBallStart();
void DescribeBaseHit();
void DescribeSingle();
void DescribeBlooper();
void DescribeMayDropIn();
void DescribeFielderLeaps();
void DescribeFielderGoingBack();
void DescribeFielderComingIn();
// A bunted ball on its way to the fielder.
void DescribeBallToFielder();
void DescribeLookAtSecond();
void DescribeHoldOn();
void DescribeFielderDives();
void DescribeTwoFieldersChase();
void DescribeGoingForTwo();
void DescribeGoingForItExclamation();
void DescribeThrowFrom();
// The catch after a diving or leaping attempt.
void DescribeCatchForOut();
// The catch of a routine fly or liner.
void DescribeFlyCatch();
// The out-count line, unless an out call was already merged.
void DescribeOutCount();
// The tag by the fielder in PlayerSlot and FielderNameText.
void DescribeTag();
// How an infielder fields the ground ball.
void DescribeFieldsBall();
// The batter's reaction to a great defensive play.
void ColorGreatPlayReaction();
// Praise of the fielder by his age.
void DescribeNicePlayByAge();

// The builders, for counting their calls while they are stand-ins.
enum class PhraseBuilder : std::uint8_t {
  LineDriveStart,
  FlyBallStart,
  BaseHit,
  Single,
  Blooper,
  MayDropIn,
  FielderLeaps,
  FielderGoingBack,
  FielderComingIn,
  LookAtSecond,
  GrounderStart,
  HoldOn,
  FielderDives,
  TwoFieldersChase,
  GoingForTwo,
  GoingForItExclamation,
  ThrowFrom,
  CatchForOut,
  FlyCatch,
  OutCount,
  Tag,
  Bunt,
  FieldsBall,
  GreatPlayReaction,
  BallToFielder,
  NicePlayByAge,
  Count,
};

// How often a builder was called since the count was last cleared.
int PhraseBuilderCalls(PhraseBuilder builder);
void ClearPhraseBuilderCalls();

}  // namespace zephra::narration

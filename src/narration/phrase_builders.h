#pragma once

// The phrase builders the resolvers call to tell a ball in play. Each
// appends its lines to the play and reads the play's state; none takes
// arguments.
namespace zephra::narration {

void DescribeLineDriveStart();
// The opening of a fly ball: what kind of fly, where, the wind, and how the
// fielder goes after it; it leaves the flags the resolver reads.
void DescribeFlyBallStart();

// The base-hit line, once a play; DescribeSingle may then word it as a single.
void DescribeBaseHit();
void DescribeSingle();
// The out-count line, unless a line of the play already called the out.
void DescribeOutCount();
// The remark that the pitcher is not sharp today.
void DescribePitcherOffDay();

// The chase: one fielder or two (who may collide), reaching in, leaping,
// diving, coming in, going back, a ball that may drop in and the blooper.
void DescribeSingleFielderChase();
void DescribeTwoFieldersChase();
void DescribeFielderReachesIn();
void DescribeFielderLeaps();
void DescribeFielderDives();
void DescribeFielderComingIn();
void DescribeFielderGoingBack();
void DescribeMayDropIn();
void DescribeBlooper();

// The batter-runner looks at and goes for second.
void DescribeLookAtSecond();
void DescribeGoingForTwo();
void DescribeGoingForItExclamation();
// A second thought: "hold on".
void DescribeHoldOn();
// The throw from FielderNameText.
void DescribeThrowFrom();
// The outfielder fires the ball to the play's FiresToNameText.
void DescribeFiresTo();
// The current line becomes a word that the defence can get the runner.
void DescribeChanceToGetRunner();
// The tag by FielderNameText; the tagger is the fielder at RelayPosition.
void DescribeTag();

// The catch after a diving or leaping attempt.
void DescribeCatchForOut();
// The catch of a routine fly or liner.
void DescribeFlyCatch();
// How an infielder fields the ground ball.
void DescribeFieldsBall();
// The batter's reaction to a great defensive play.
void ColorGreatPlayReaction();
// Praise of the fielder in the PlayerSlot cursor by his age.
void DescribeNicePlayByAge();

}  // namespace zephra::narration

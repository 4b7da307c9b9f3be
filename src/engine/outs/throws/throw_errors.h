#pragma once

// The error test of a throw to a base and the charging of the error. The
// resolver sets the thrower (`ThrowPlay::ErrorTestPosition` and
// `ErrorTestSlot`) and the receiver (`RelayPosition`), then calls, on a
// throw to first: TestThrowingError; DescribeThrowQuality when its own
// condition holds (always after a throwing error); TestReceiverError when
// no throwing error was made and the thrower is not the receiver; then
// ChargeThrowingError when the play is finished by the bad throw, or
// ChargeReceiverError when the throw was dropped.
namespace zephra::engine {

// The thrower's chance of a throwing error per 10000 for the play, every
// factor applied (it makes the draws the factors need). At most 1500
// before the situation's factor of 1.15 or 0.95, except on the developer's
// forced-result panel.
double ThrowingErrorChance();

// Draws the throwing error: a bad throw finishes the play and counts the
// out the defence would have made. No test for a ball an outfielder
// fielded first, a hit-and-run, or a play without a thrower.
void TestThrowingError();

// The receiver's chance per 10000 of dropping the throw, at most 30.
double ReceiverErrorChance();

// Draws the receiver's error, unless the throw was already wild.
void TestReceiverError();

// Charges the throwing error to the thrower, at most once per play and not
// for a double-play try on which no runner gained a base; the batter's
// cell ends in "/e" and the position, no blank.
void ChargeThrowingError();

// Charges the dropped throw to the receiver: "/e" + position + " ".
void ChargeReceiverError();

// Tells how the throw arrives at first and the receiver's play on it.
void DescribeThrowQuality();

}  // namespace zephra::engine

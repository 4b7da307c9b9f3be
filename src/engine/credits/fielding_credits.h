#pragma once

// The outs of a play credited to the pitcher and the fielders who made them.
// In a playoff game each credit raises the playoff line instead of the
// season and game lines.
namespace zephra::engine {

// One out recorded by CurrentPitcher.
void CreditPitcherOut();

// One putout to the fielder at PutoutPosition, one assist to the fielder at
// AssistPosition; a position outside 1..9 credits nobody. Each marks the
// position in FieldersInPlay.
void CreditPutout();
void CreditAssist();

// One putout to the fielder at a position 1..9 who caught a fly: the
// play's putout position and its fielders in play are left as they are.
void CreditCatch(int position);

// One error to the fielder at a position 1..9: the fielding side's game
// and inning errors, his fielding lines, ErrorFielderSlot, and the
// position's digit in the error notation and code ("E6").
void CreditError(int position);

// `count` errors entered by hand against the fielder at a position 1..9:
// the fielding side's game and inning errors and his fielding lines, with
// no notation (the entered play writes its own).
void ChargeEnteredErrors(int position, int count);

// Takes back an error CreditError charged to the fielder at a position
// 1..9: the side's game and inning errors, his fielding lines, the
// position's last digit in the error notation and the error code.
void TakeBackError(int position);

// One great play to the fielder at a position 1..9.
void CreditGreatPlay(int position);

// One double play to the fielder at a position 1..9.
void CreditDoublePlay(int position);

// One triple play to the fielder at a position 1..9.
void CreditTriplePlay(int position);

// One out of his range (a grounder or fly hit away from his position) to
// the fielder at a position 1..9, outside playoff games.
void CreditRangePlay(int position);

// For a play entered by hand: a double play (ManualOutCount 2) or triple
// play (3) to every fielder who handled the ball.
void CreditFieldingChances();

}  // namespace zephra::engine

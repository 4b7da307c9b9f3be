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

// For a play entered by hand: a double play (ManualOutCount 2) or triple
// play (3) to every fielder who handled the ball.
void CreditFieldingChances();

}  // namespace zephra::engine

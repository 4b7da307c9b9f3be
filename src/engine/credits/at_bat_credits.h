#pragma once

// The at-bat of the current batter, credited to him and against the
// pitcher with every companion counter, and taken back. In a playoff game
// only the two playoff lines change.
namespace zephra::engine {

// Credits one at-bat, once per batter until LastCreditedBatter is cleared.
void CreditAtBat();

// Takes the at-bat back, counter by counter, where the counts allow; it
// changes nothing unless the game lines show an at-bat to take back.
void RemoveAtBat();

}  // namespace zephra::engine

#pragma once

namespace zephra::engine {

// Prepares one pitch: the chance that a pitch not put in play is a strike,
// and the chance that the batter puts it in play, from both players'
// pitch-count models against the era's, the count and the situation;
// scales the hit chances by the count and draws whether the ball is put in
// play (`BallInPlayNow`).
void CalcPitchChances();

// The chance in per cent that a batter of a hit-and-run rating 0..10 misses
// the pitch on a hit-and-run; `unrated` for a rating outside that range.
int HitAndRunMissChance(int rating, int unrated);

}  // namespace zephra::engine

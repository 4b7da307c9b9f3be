#pragma once

namespace zephra::engine {

// The foul chance in per cent of a park's plate appearances played in one
// draw: more with little foul ground, where fewer fouls are caught.
int ParkFoulChance(int park);

// After a draw in at-bat mode: now and then a foul first (not in the first
// inning before an out, unless the home side bats without a bunt), and a
// batter or pitcher who has already been in a hit-by-pitch this game more
// often walks than gets hit again.
void ApplyAtBatOverrides();

// A pitchout is a ball, one time in 300 a wild pitch.
void ApplyPitchout();

// A hit-and-run in at-bat mode: now and then fouled off, or missed by the
// batter by his hit-and-run rating, which leaves the runner stealing.
void ApplyHitAndRunOverrides();

// The pitcher's strikeouts in a row.
void CountConsecutiveStrikeouts();

// One decision in 50000 at 0-0, after the first inning: a short delay.
void DrawMiscDelay();

}  // namespace zephra::engine

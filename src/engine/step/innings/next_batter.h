#pragma once

namespace zephra::engine {

// After the play: when it ended the plate appearance, the runners left on
// base are charged, the batting order moves on and the next batter starts
// with a fresh count and the defence back in its normal alignment.
void AdvanceToNextBatter();

// At the end of the game: marks a game that ended with its batter standing
// on first base.
void NoteBatterLeftOnFirst();

// The batter and side of a plate appearance are noted when it begins, so
// that its runs and the runners it leaves count for it; a plate appearance
// that ends, or a half inning that ends, lets the next one begin.
void NotePlateAppearanceStart();
void EndPlateAppearance();

// A side's plate appearances so far, by its batting order's turns; the
// turn of a batter still at the plate does not count yet.
int PlateAppearancesOf(int side);

// The batting side's runners left on base: its plate appearances so far,
// less the outs its opponents' pitchers recorded and its runs.
void SetTeamLeftOnBase();

// The runners the side batting last left on base when the game ended,
// after a third out or on a winning run before it.
void SetLeftOnBaseAtGameEnd();

// The outs the fielding side's pitchers have recorded in this game.
int FieldingSideOutsRecorded();

}  // namespace zephra::engine

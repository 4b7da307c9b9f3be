#pragma once

// What the close play at first shares between its out and safe roads.
namespace zephra::engine {

// The throw's arrival at first: the first baseman's target beside the bag
// and the throw-to-first animation.
void MarkThrowToFirst(int line);

// The fielder carries the ball to the bag himself, as the line just
// written says: his run to first and the race to the bag with its call.
void TakeItToFirstHimself();

// "it'll be close" one time in five, a bang-bang play for an infielder.
// Returns whether the line was written.
bool TellItWillBeClose();

// The long throw from deep behind third now and then.
void MayCallItALongThrow();

// The pitcher fielding: whether he beats the batter to the bag himself,
// when a 1..n draw is at most `upTo` or, one time in five, by his rating.
bool PitcherTakesItHimself(int n, int upTo);

// The first baseman fielding: whether the pitcher covers, by the location.
bool PitcherCovers();

}  // namespace zephra::engine

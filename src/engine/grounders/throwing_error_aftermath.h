#pragma once

// What a throwing error on a grounder leaves: the batter on first (or
// second on a wild throw), the runners ahead of him moved up, the error
// charged or, when the receiver was only pulled off the bag on a
// double-play try, taken back.
namespace zephra::engine {

// False when a run ended the game: the resolver stops at once. After the
// third out the error is charged and nobody moves.
bool PutBatterOnAfterThrowingError();

}  // namespace zephra::engine

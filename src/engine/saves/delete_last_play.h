#pragma once

// "Delete Last Play": the game taken back to its save from before the last
// play, the deletion noted in the pitch log and the film.
namespace zephra::engine {

// A usable previous-play save is at least this long.
inline constexpr unsigned long long kUsablePreviousPlayBytes = 10000;

enum class DeleteOutcome {
  NotNow,     // the internet peer's turn: a beep
  Unable,     // no usable previous-play save, or a playoff game: told
  Kept,       // the user answered No
  Deleted,
};

// Asks, restores the game from its previous-play save (`PreviousPlaySaveName`,
// measured without creating it), adds a film page and a pitch-log line
// ending " *DELETED*", hands the sides back and deletes that save, so a
// second deletion before the next play finds none.
DeleteOutcome DeleteLastPlay();

}  // namespace zephra::engine

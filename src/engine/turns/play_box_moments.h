#pragma once

// The moments of a game the play box marks once: the seventh-inning
// stretch (at once in internet play, which has none) and the narrator's
// pre-game introduction. A new game clears both.
namespace zephra::engine {

struct PlayBoxMoments {
  bool SeventhInningStretchDone = false;
  bool PreGameSpoken = false;
};

PlayBoxMoments& Moments();

}  // namespace zephra::engine

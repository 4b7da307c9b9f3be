#pragma once

#include <span>

#include "game/parts/current_play.h"

// Where the told lines of each step go besides the screen: a game report,
// a live list or a test attaches a sink and is handed each step's lines
// before the next step clears them, and the last step's at game end.
namespace zephra::game {

class PlayLineSink {
 public:
  virtual ~PlayLineSink() = default;
  // Lines 1..count of the step, each 60 characters, blank-padded.
  virtual void TakePlayLines(std::span<const PlayLine> lines) = 0;
};

// nullptr detaches the sink.
void AttachPlayLineSink(PlayLineSink* sink);
bool PlayLineSinkAttached();

// Hands the step's lines to the attached sink, once: a second call for the
// same lines hands nothing. Nothing without a sink or without lines.
void HandPlayLinesToSink();
// The buffer was emptied for a new step: its lines are new to the sink.
void PlayLinesRestarted();

}  // namespace zephra::game

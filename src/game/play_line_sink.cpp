/*
 * Keeps the one attached sink and a flag that lets it take a step's lines only once. Attaching a
 * sink or restarting the lines clears the flag.
 */
#include "game/play_line_sink.h"

#include <algorithm>

#include "game/state.h"

namespace zephra::game {

namespace {

struct SinkState {
  PlayLineSink* Sink = nullptr;
  // The lines of this step are already handed over.
  bool Handed = false;
};

SinkState& Attached() {
  static SinkState state;
  return state;
}

}  // namespace

void AttachPlayLineSink(PlayLineSink* sink) { Attached() = SinkState{sink, false}; }

bool PlayLineSinkAttached() { return Attached().Sink != nullptr; }

void HandPlayLinesToSink() {
  SinkState& state = Attached();
  const CurrentPlay& play = Game().Play;
  const int count = std::clamp(play.PlayLineCount, 0, kPlayLineCapacity);
  if (state.Sink == nullptr || count == 0 || state.Handed) return;
  // Set only past the early return, so a call made while the buffer is still empty does not use up
  // the step's hand-over.
  state.Handed = true;
  state.Sink->TakePlayLines(std::span<const PlayLine>(play.PlayLines.items.data(), static_cast<std::size_t>(count)));
}

void PlayLinesRestarted() { Attached().Handed = false; }

}  // namespace zephra::game

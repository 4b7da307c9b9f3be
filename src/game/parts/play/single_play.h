#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"

namespace zephra::game {

// How an outfielder misplayed a single: a bobble, or the ball got past him.
enum class OutfieldErrorKind : std::uint8_t { None, Bobble, GotPast };

// The single's own per-play values, shared by its steps, its descriptions
// and its aftermath.
struct SinglePlay {
  // The runners take one base more than a plain single gives them.
  bool RunnersExtraBase = false;
  OutfieldErrorKind OutfieldError = OutfieldErrorKind::None;
  int LeadRunnerSpeed = 0;
  FixedLine<40> HitLocationText;  // kept for a single that becomes a double
  bool ThrowInDescribed = false;
  bool AftermathToldFlag = false;
  int RelayThrowPosition = 0;  // the relay man of the throw back in, 0 before it is told
  bool ThrowBackInTold = false;
  bool RunnerMishapEnded = false;
  bool BallGotPastFlag = false;
  int ExtraBasesLine = 0;  // "that will be extra bases" of a ball off the wall
};

}  // namespace zephra::game

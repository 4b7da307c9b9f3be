#pragma once

#include <cstdint>

#include "engine/game/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::engine {

// A ground ball's own values: what the grounder's start settles and the
// force, double-play and throw-to-first routines decide and leave.
struct GroundBallPlay {
  // Percent chance of a double play, -99 when none is possible.
  int DoublePlayChance = -99;
  bool HitBehindRunnerFlag = false;  // pulled to the right side behind the runner on first
  bool GloveDeflectionFlag = false;  // told deflecting off a fielder's glove
  // The fielder's place in the play summary: "the pitcher", "first", "short" ...
  FixedLine<16> FielderPlaceText;
  // Bases 1..3 before anything moved: the batter reaching on a force takes
  // the entries of the runner he put out.
  store::Array1<std::int32_t, 1, 3> PrePlayResponsiblePitcher{};
  store::Array1<std::uint8_t, 1, 3> PrePlayChargedPitcher{};
  store::Array1<std::uint8_t, 1, 3> PrePlayReachedOnError{};
  // The runner-advance phase decided on a throw home ("Y"), or decided
  // against one (NoThrowHomeChosen).
  bool ThrowHomeChoice = false;
  bool NoThrowHomeChosen = false;
  bool RunnerWasGoing = false;  // the runner on third was sent before the pitch
  bool RunnerHoldsAtSecond = false;
  // A throw to third for the lead runner: 0 none, 1 he is out, 2 he is safe.
  int ThirdBaseTry = 0;
  bool HardSlideFlag = false;  // the runner from first slid hard into the pivot man
  bool ShortstopCoversThird = false;
  bool BatterReachedByChoice = false;  // the batter would have been safe anyway on the try
  bool DoublePlayMade = false;
  bool TriplePlayMade = false;
  // Bases whose runners the third out on a force left standing: their
  // play is over.
  store::Array1<bool, 1, 3> RunnerFinished{};
};

}  // namespace zephra::engine

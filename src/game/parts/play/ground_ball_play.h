#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// A ground ball's own values: what the grounder's start settles and the
// force, double-play and throw-to-first routines decide and leave.
struct GroundBallPlay {
  // Percent chance of a double play, -99 when none is possible.
  int DoublePlayChance = -99;
  bool HitBehindRunnerFlag = false;  // pulled to the right side behind the runner on first
  bool AroundTheHornFlag = false;    // the third baseman starts a triple play around the horn
  // The opening lines told the ball deflected off the pitcher, a bunt laid
  // down, the bunt in the phrase table's words.
  bool PitcherDeflectionFlag = false;
  bool BuntLaidDownFlag = false;
  bool BuntPhraseFromTable = false;
  bool BuntHitsBatterFlag = false;  // the bunt hit the batter out of the box
  bool BuntPopUpFlag = false;       // the bunt was popped up and caught
  bool BuntTagPlay = false;         // the first baseman tagged the bunter himself
  // The base whose earned-run pitcher a throwing error that put the batter
  // on clears: 1 the batter's, 2 after a force or double-play try.
  int UnearnedRunnerBase = 1;
  // A misplayed grounder fielded cleanly and thrown away (the animation
  // shows the throw, not a boot).
  bool WildThrowFlag = false;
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
  // A runner caught off his base: the base he was caught off (2 or 3) and
  // the fielder who chased him; and the base of a runner the ball hit.
  int RundownBase = 0;
  int RundownChaserPosition = 0;
  int HitRunnerBase = 0;
};

}  // namespace zephra::game

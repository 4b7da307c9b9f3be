#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"

namespace zephra::game {

// How a throw to first arrives.
enum class ThrowArrival : std::uint8_t { Normal, Low, Wide, High };

// A throw of the play and its error test: what the resolver sets before
// the test, what the test and the throw phrases leave for the rest of the
// play.
struct ThrowPlay {
  int ErrorTestPosition = 0;  // the thrower tested and charged, 0 no test
  int ErrorTestSlot = 0;      // his roster slot, 0 no test
  bool SkipThrowTest = false;  // no throw to test or tell: the fielder races the batter
  bool SkipThrowPhrases = false;
  bool DroppedThrowFlag = false;
  bool ErrorWithRunnerOnThird = false;
  bool DoublePlayTried = false;
  int ErrorGainedBase = 0;  // bases a runner gained on the bad throw
  int ErrorBaseCount = 0;   // 1: the receiver was pulled off the bag
  ThrowArrival Quality = ThrowArrival::Normal;
  bool SafeOnBadThrowFlag = false;
  bool LeftBagFlag = false;
  bool ThrowDescribedFlag = false;
  bool ThrowToFirstDescribed = false;
  bool AcrossDiamondFlag = false;
  FixedLine<2> RunnerGoesOnGrounder;  // "Y", "N" or empty
  bool PlayAtHomeFlag = false;
  FixedLine<8> ThrowBaseWord;  // the base word the caller last stored ("second", "2nd" ...)
};

}  // namespace zephra::game

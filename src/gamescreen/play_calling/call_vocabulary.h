#pragma once

#include <string_view>

#include "game/parts/codes.h"

// The texts a play call may be, and what each asks for. Any other text is
// no call: a call that comes from the internet peer is taken only when it
// is one of these.
namespace zephra::gamescreen {

enum class CallKind {
  None,
  Pitch,            // a pitch strategy
  IntentionalWalk,  // "4 Int BB"
  Pickoff,          // the base asked when several are occupied
  PickoffTo,        // "5 PickOff-1".."-3", from the remote
  Hit,
  HitAndRun,
  RunAndHit,
  BuntSacrifice,
  BuntForHit,
  TakePitch,
  Squeeze,
  Steal,    // "5 Steal": the runners asked when several are on
  StealOf,  // "5 Steal-12" and the like, from the remote
};

struct CallWords {
  CallKind Kind = CallKind::None;
  game::PitchStrategy Strategy = game::PitchStrategy::Normal;  // for Pitch
  int PickoffBase = 0;                                          // for PickoffTo
  bool Bases[4] = {};                                           // for StealOf, by base 1..3
};

// The call a text is; trailing blanks are ignored.
CallWords ReadCall(std::string_view text);

// Calls of the defence (a pitch strategy, the walk, a pickoff).
bool DefenceCall(CallKind kind);

}  // namespace zephra::gamescreen

#pragma once

#include "store/basics/display_random.h"
#include "support/draws/scripted_draws.h"

namespace zephra::test {

// A script for the display draws only: the game's draws stay with its
// generator, so a test also sees that a display routine never takes one.
class ScriptedDisplayDraws : public ScriptedDraws {
 public:
  explicit ScriptedDisplayDraws(Mode mode = Mode::Strict) : ScriptedDraws(mode) {
    store::SetDrawSource(nullptr);
    store::SetDisplayDrawSource(this);
  }
  ~ScriptedDisplayDraws() override { store::SetDisplayDrawSource(nullptr); }
};

}  // namespace zephra::test

/*
 * Keeps the one substitution state; a reset assigns defaults in place, so references stay valid.
 */
#include "gamescreen/substitutions/substitution_state.h"

namespace zephra::gamescreen {

SubstitutionState& Substitutions() {
  static SubstitutionState state;
  return state;
}

void ResetSubstitutions() { Substitutions() = SubstitutionState{}; }

}  // namespace zephra::gamescreen

#include "season/state.h"

namespace zephra::season {

namespace {

SeasonState& Instance() {
  static SeasonState state;
  return state;
}

}  // namespace

SeasonState& Season() { return Instance(); }

void ResetSeasonState() { Instance() = SeasonState{}; }

}  // namespace zephra::season

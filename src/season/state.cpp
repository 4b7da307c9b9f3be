#include "season/state.h"

#include "season/autoplay_state.h"

namespace zephra::season {

namespace {

SeasonState& Instance() {
  static SeasonState state;
  return state;
}

AutoplayRun& RunInstance() {
  static AutoplayRun run;
  return run;
}

}  // namespace

SeasonState& Season() { return Instance(); }

AutoplayRun& RunState() { return RunInstance(); }

void ResetSeasonState() {
  Instance() = SeasonState{};
  RunInstance() = AutoplayRun{};
}

}  // namespace zephra::season

#include "season/state.h"

#include "game/run_flags.h"
#include "season/autoplay_state.h"

namespace zephra::season {

namespace {

AutoplayRun& RunInstance() {
  static AutoplayRun run;
  return run;
}

}  // namespace

AutoplayRun& RunState() { return RunInstance(); }

void ResetSeasonState() {
  game::Run() = game::RunFlags{};
  RunInstance() = AutoplayRun{};
}

}  // namespace zephra::season

/*
 * Overwrites the shared game counts in place to end or empty a half-inning, and tells whether the
 * developer folder is there.
 */
#include "gamescreen/developer/developer_hooks.h"

#include <filesystem>
#include <system_error>

#include "game/state.h"
#include "platform/files/folders.h"

namespace zephra::gamescreen {

namespace {

template <class Table>
void Zero(Table& table) {
  for (auto& value : table) value = 0;
}

}  // namespace

bool DeveloperMode() {
  std::error_code error;
  // The error code overload does not throw: a folder that cannot be examined counts as absent.
  return std::filesystem::is_directory(platform::DeveloperRoot(), error);
}

void ForceThreeOuts() {
  game::GameCounts& c = game::Game().Counts;
  c.Outs = 3;
  Zero(c.RunnerOnBase);
  // BaseSituation repeats what RunnerOnBase holds, so the two must change together.
  c.BaseSituation = game::BaseState::Empty;
}

void ClearForcedInning() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Outs = 0;
  c.OutsAfterPlay = 0;
  c.Strikes = 0;
  c.Balls = 0;
  Zero(c.InningRuns);
  Zero(c.InningErrors);
  Zero(c.RunnerChargedPitcher);
  Zero(c.RunnerResponsiblePitcher);
  Zero(c.RunnerOnBase);
  c.BaseSituation = game::BaseState::Empty;
  g.Play.PitchLogCount = 0;
}

}  // namespace zephra::gamescreen

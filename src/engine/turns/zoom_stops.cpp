#include "engine/turns/zoom_stops.h"

#include <cstdlib>

#include "engine/turns/zoom_hand_back.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// The preferences' pause options: the game window's two pause bytes, and
// display-option bytes 0..3 (a score within 1, 2 and 3 runs; a no-hitter).
bool PauseOnRunners() { return store::Setup().GamePauseOption == 1; }
bool PauseOnScoringPosition() { return store::Setup().GamePauseOption2 == 1; }
bool PauseScoreWithin(int runs) {
  const store::SetupRecord& s = store::Setup();
  const int option[] = {s.DisplayOption0, s.DisplayOption1, s.DisplayOption2};
  return option[runs - 1] == 1;
}
bool PauseNoHitter() { return store::Setup().DisplayOption3 == 1; }

int TargetValue() { return static_cast<int>(store::Val(game::Game().ZoomTarget.View())); }

// The inning of the target is over, or the target batter is up (from the
// 9th inning on, any batter).
bool TargetReached() {
  const game::GameCounts& c = game::Game().Counts;
  const int target = TargetValue();
  if (c.Inning > target) return true;
  if (target <= 100 || target >= 300) return false;
  return c.Inning > 8 || (target / 100 == c.BattingSide && target % 10 == c.BattingSpot[c.BattingSide]);
}

bool ScoringPositionPause() {
  const game::GameCounts& c = game::Game().Counts;
  return PauseOnScoringPosition() && (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0);
}

// The runners, close-score and no-hitter pauses.
bool SituationPause() {
  const game::GameCounts& c = game::Game().Counts;
  if (PauseOnRunners() && c.BaseSituation != game::BaseState::Empty) return true;
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  for (int runs = 1; runs <= 3; ++runs) {
    if (PauseScoreWithin(runs) && margin <= runs) return true;
  }
  return PauseNoHitter() && c.Inning >= 9 && (c.TeamHits[1] == 0 || c.TeamHits[2] == 0);
}

using game::Zooming;

// A zoom the game window started hands each side back to its manager.
void EndZoom() {
  game::GameState& g = game::Game();
  g.ZoomTarget = std::string_view("N");
  ZoomHandBack& back = ZoomManagers();
  if (!back.Pending) return;
  back.Pending = false;
  g.SideManagerType[1] = back.Visitors;
  g.SideManagerType[2] = back.Home;
}

}  // namespace

bool ZoomStopsAtEntry() {
  if (!Zooming()) return false;
  return TargetReached() || ScoringPositionPause() || SituationPause();
}

bool ZoomStopsBeforeTurn() {
  game::TurnState& t = game::Game().Turns;
  if (Zooming() && TargetReached()) {
    EndZoom();
    t.ZoomRefreshNeeded = true;
  }
  if (Zooming() && ScoringPositionPause()) {
    EndZoom();
    return true;
  }
  if (Zooming() && SituationPause()) {
    EndZoom();
    t.ZoomRefreshNeeded = true;
  }
  if (!Zooming()) t.ZoomRefreshNeeded = true;
  return false;
}

}  // namespace zephra::engine

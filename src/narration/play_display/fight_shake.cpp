#include "narration/play_display/fight_shake.h"

#include "game/game_view.h"
#include "game/state.h"
#include "platform/waits.h"
#include "store/display_random.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

constexpr int kRounds = 25;
constexpr double kRoundSeconds = 0.1;
constexpr int kSteps = 1000;

// A display draw 0 <= r < 1.
double Draw() { return (store::DisplayRandomInt(kSteps) - 1) / static_cast<double>(kSteps); }

}  // namespace

void FightShake() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int involved[] = {g.Play.PitchIncidentFlag1 == 1 ? kBatterMarker : 0,
                          g.Play.PitchIncidentFlag2 == 1 ? kPitcherMarker : 0,
                          g.Play.PitchIncidentFlag3 == 1 ? kCatcherMarker : 0};
  bool any = false;
  for (int marker : involved) any = any || marker != 0;
  if (prefs.DisplayVideoChalkboard != 1 || prefs.LimitVideoExtras != 0 || !any) return;
  game::GameView& view = game::CurrentGameView();
  for (int round = 0; round < kRounds; ++round) {
    for (int marker : involved) {
      if (marker == 0) continue;
      const double r1 = Draw();
      const double r2 = Draw();
      const double r3 = Draw();
      const double r4 = Draw();
      view.ShakeMarker(marker, r1 - r2, r3 - r4);
    }
    platform::CurrentWaiter().Sleep(kRoundSeconds);
  }
  for (int marker : involved) {
    if (marker != 0) view.RestoreMarker(marker);
  }
}

}  // namespace zephra::narration

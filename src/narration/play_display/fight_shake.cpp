#include "narration/play_display/fight_shake.h"

#include <vector>

#include "game/game_view.h"
#include "game/state.h"
#include "platform/playback/waits.h"
#include "store/basics/display_random.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

constexpr int kRounds = 25;
constexpr double kRoundSeconds = 0.1;
constexpr int kSteps = 1000;
// Of the fielders who joined a fight, those whose markers shake; the right
// fielder's stays still, but he too walks off.
constexpr int kFirstJoinedFielder = 3;
constexpr int kLastShakenFielder = 8;
constexpr int kLastJoinedFielder = 9;
constexpr int kRunnerFromFirstMarker = 101;

// A display draw 0 <= r < 1.
double Draw() { return (store::DisplayRandomInt(kSteps) - 1) / static_cast<double>(kSteps); }

// The markers that shake, or those of the players who leave the field in
// the order they go: the runner from first thrown out for his slide, the
// pitcher, the batter, the catcher, then the fielders who joined.
std::vector<int> Markers(bool leaving) {
  const game::PlayValues& play = game::Game().Play;
  std::vector<int> markers;
  if (leaving && play.SlideEjection) markers.push_back(kRunnerFromFirstMarker);
  if (play.PitchIncidentFlag2 == 1) markers.push_back(kPitcherMarker);
  if (play.PitchIncidentFlag1 == 1) markers.push_back(kBatterMarker);
  if (play.PitchIncidentFlag3 == 1) markers.push_back(kCatcherMarker);
  const int lastFielder = leaving ? kLastJoinedFielder : kLastShakenFielder;
  for (int position = kFirstJoinedFielder; position <= lastFielder; ++position) {
    if (play.JoinedFight[position]) markers.push_back(position);
  }
  return markers;
}

}  // namespace

void FightShake() {
  const store::SetupRecord& prefs = store::Setup();
  const std::vector<int> leaving = Markers(true);
  if (prefs.DisplayVideoChalkboard != 1 || prefs.LimitVideoExtras != 0 || leaving.empty()) return;
  const std::vector<int> shaken = Markers(false);
  game::GameView& view = game::CurrentGameView();
  for (int round = 0; round < kRounds; ++round) {
    for (int marker : shaken) {
      const double r1 = Draw();
      const double r2 = Draw();
      const double r3 = Draw();
      const double r4 = Draw();
      view.ShakeMarker(marker, r1 - r2, r3 - r4);
    }
    platform::CurrentWaiter().Sleep(kRoundSeconds);
  }
  for (int marker : leaving) view.RestoreMarker(marker);
}

}  // namespace zephra::narration

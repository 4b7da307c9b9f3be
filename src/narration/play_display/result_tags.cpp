/*
 * Draws the captions that follow a shown play on the ball marker, then asks the window for the
 * post-play icons. The play's result code and the user's popup choices decide what appears.
 * FinishPlayEffects calls ShowPitchTag before ShowResultTag; both write to the same marker, and
 * the pitch tag gives way if a marker is already up. ShowPostPlayIcons runs last and relies on the
 * graded fielder found earlier.
 */
#include "narration/play_display/result_tags.h"

#include <string_view>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "narration/play_display/play_display.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

using game::ResultCode;

constexpr int kTagPauseSteps = 5;
constexpr double kTagPauseStep = 0.1;

using game::Zooming;

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test must come first: with a shorter text the subtraction would wrap round and substr
  // would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void Draw(std::string_view caption) { game::CurrentGameView().DisplayBallMarker(caption); }

}  // namespace

void ShowPitchTag() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const ResultCode r = g.Play.Result;
  const bool pitchResult = r == ResultCode::Ball || r == ResultCode::Strike || r == ResultCode::PassedBall ||
                           r == ResultCode::WildPitch || r == ResultCode::Foul || r == ResultCode::Steal ||
                           r == ResultCode::BangBang || r == ResultCode::BangBangSafe;
  if (Zooming() || !pitchResult || game::CurrentGameView().BallMarkerShown() || game::PlayEnteredInFull()) return;
  const bool all = prefs.PostPlayPopupAllPlayResults != 0;
  const bool calls = all || prefs.PostPlayPopupSafeOut != 0;
  const std::string_view code = game::Text(r);
  std::string_view caption;
  if (g.Play.BangBangPlay || code.substr(0, 4) == "BANG") {
    const std::string_view bang = r == ResultCode::BangBangSafe || r == ResultCode::Single ? "BANGS" : "BANGGB";
    // Drawn at once whatever the popup choices; with `calls` on it is also held as the caption to
    // draw after the pause, unless a later step replaces it.
    Draw(bang);
    if (calls) caption = bang;
  }
  if (g.Play.Calls.RunnersGoing || g.Play.Calls.PickoffAttempt || g.Play.Calls.Strategy == game::PitchStrategy::Pickoff) {
    caption = r == ResultCode::Foul ? "FOUL" : g.Play.RunnerSafe == std::string_view("Y") ? "SAFE" : "OUT";
    if (!calls) caption = {};
  }
  // The later choice wins, even when it is empty: for these results the pitch's own code, or
  // nothing, takes the place of SAFE or OUT.
  if (r == ResultCode::Ball || r == ResultCode::Strike || r == ResultCode::PassedBall || r == ResultCode::WildPitch ||
      r == ResultCode::Foul) {
    caption = all || prefs.PostPlayPopupBallStrike != 0 ? code : std::string_view();
  }
  // Tested after the popup choices, so these two tags appear even with the choices off.
  if (EndsWith(code, "PB")) caption = "PB";
  if (EndsWith(code, "WP")) caption = "WP";
  if (caption.empty()) return;
  // Five steps of 0.1 make half a second, during which a close-play tag drawn above stays up
  // before the caption replaces it.
  for (int step = 0; step < kTagPauseSteps; ++step) platform::CurrentWaiter().Sleep(kTagPauseStep);
  Draw(caption);
}

void ShowResultTag() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const ResultCode r = g.Play.Result;
  const bool homeRun = r == ResultCode::HomeRun;
  const bool extraBases = homeRun || r == ResultCode::Double || r == ResultCode::Triple;
  const bool hit = extraBases || r == ResultCode::Single;
  // The groups nest: a home run is also an extra-base hit and a hit, so any of those choices shows
  // it, while a single needs the all-hits or all-results choice.
  const bool shown = prefs.PostPlayPopupAllPlayResults != 0 || (homeRun && prefs.PostPlayPopupHomeRunDistance != 0) ||
                     (extraBases && prefs.PostPlayPopupExtraBaseHits != 0) || (hit && prefs.PostPlayPopupAllHits != 0) ||
                     (r == ResultCode::Walk && prefs.PostPlayPopupWalks != 0) ||
                     (r == ResultCode::Strikeout && prefs.PostPlayPopupStrikeouts != 0);
  if (shown) Draw(game::Text(r));
}

void ShowPostPlayIcons() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const ResultCode r = g.Play.Result;
  const bool graded = PlayDisplay().GradedFielderSlot > 0;
  // A slot of 0 stands for nobody. Either milestone choice alone makes this due after any play.
  const bool due = (r == ResultCode::HomeRun && prefs.PostPlayPlayerCardHomeRuns != 0) ||
                   (r == ResultCode::Triple && prefs.PostPlayPlayerCardTriples != 0) ||
                   (r == ResultCode::Double && prefs.PostPlayPlayerCardDoubles != 0) ||
                   (g.Play.StealRunnerSlot > 0 && prefs.PostPlayPlayerCardStolenBases != 0) ||
                   (graded && (prefs.PostPlayPlayerCardGreatPlays != 0 || prefs.PostPlayPlayerCardPoorPlays != 0)) ||
                   (g.Play.ErrorFielderSlot > 0 && prefs.PostPlayPlayerCardErrors != 0) ||
                   (g.Play.InjuredPlayerSlot > 0 && g.Play.InjuredPlayerSide > 0 && prefs.PostPlayPlayerCardInjuries != 0) ||
                   prefs.PostPlayPlayerCardMilestones != 0 || prefs.GameDisplayOptionMilestoneBanner != 0;
  if (due) game::CurrentGameView().DisplayPostPlayOutcomeIcons();
}

}  // namespace zephra::narration

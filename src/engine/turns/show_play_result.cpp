#include "engine/turns/show_play_result.h"

#include <array>
#include <string_view>

#include "engine/frame/hand_on.h"
#include "engine/step/walk_off_check.h"
#include "engine/turns/play_box.h"
#include "engine/ports/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/crowd_reactions.h"
#include "game/state.h"
#include "gamescreen/presentation/narrator/announcements.h"
#include "gamescreen/presentation/sounds/play_sounds.h"
#include "narration/manual_entry_summary.h"
#include "narration/pitch_sequence.h"
#include "narration/play_commentary.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/fight_shake.h"
#include "narration/short_play_by_play.h"
#include "platform/dialogs.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

using game::ManagerType;

using game::Zooming;

// The summary of a play entered by hand, the
// pending forced change, the managers of the moment and the double-switch
// marks.
void Prepare() {
  game::GameState& g = game::Game();
  gamescreen::BeginPlaySounds();
  const game::GameCounts& c = g.Counts;
  const store::SetupRecord& setup = store::Setup();
  if (g.Manual.ManualEntryOn) {
    // A play entered in full is told by its entry and summary lines, so no
    // line is the one the ball was hit on; a result the engine plays keeps
    // its line, as its video traces the ball from there.
    if (game::PlayEnteredInFull()) g.Play.BallInPlayLine = 0;
    narration::AddManualEntrySummary();
  }
  int& forced = g.Records.ForcedPitchingChange;
  if (forced == 2) forced = 0;
  if (forced == 1) forced = 2;
  const auto managerOf = [&](int side, bool computerManagesBoth) {
    const bool otherHuman = g.SideManagerType[3 - side] != ManagerType::Computer;
    if (g.LocalInternetSide == 0 && computerManagesBoth && otherHuman) return ManagerType::Computer;
    return g.SideManagerType[side];
  };
  g.Records.BattingManagerType = managerOf(c.BattingSide, setup.ComputerManagesBothOffenses != 0);
  g.Records.FieldingManagerType = managerOf(c.FieldingSide, setup.ComputerManagesBothDefenses != 0);
  if (!g.PlayWithoutScreen) {
    for (int side = 1; side <= 2; ++side) {
      for (int spot = 1; spot <= 9; ++spot) {
        const int position = c.BattingOrderPosition(side, spot);
        if (position >= 2 && position <= 9) g.Records.DoubleSwitchMarks(side, spot) = position;
      }
    }
  }
  narration::PreparePlayEffects();
  narration::PlayDisplay().PlayByPlayShowing = true;
}


// The short mode drops the animation and the effects, and without video
// tells the play as its description.
void ShortenPlay() {
  game::GameState& g = game::Game();
  const store::SetupRecord& setup = store::Setup();
  if (setup.ShortPlayByPlayNoVideo != 1) return;
  g.Play.Cues.PlayMarkerCode = {};
  g.Play.PlayEffectSounds = {};
  if ((setup.DisplayVideoChalkboard != 1 || g.PlayWithoutScreen) && !g.IsInternetClient) narration::RebuildShortPlayByPlay();
}

// The runner-advance phase the play left, then the game's end and the
// half inning's recap.
void Continue() {
  game::GameState& g = game::Game();
  RunShownContinuation();
  CheckWalkOffAndNoHitter();
  if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
  narration::GradeAfterContinuation();
  if (!g.PlayWithoutScreen) narration::FightShake();
}

void Finish() {
  gamescreen::ClearPlateAppearanceMarks(game::Game().Play.Result);
  narration::PlayDisplay().PlayByPlayShowing = false;
  game::CurrentGameView().EndPlayDisplay();
}

// The remote's managers answer the runner and stealing questions of an
// internet game, so the host's computer coaches stand down.
bool SendPlayToRemote() {
  store::SetupRecord& setup = store::Setup();
  setup.ComputerBaseCoach = 0;
  setup.ComputerBaseStealing = 0;
  if (!InternetSendTable().SendPlayByPlay()) return false;
  InternetSendTable().AwaitPlaySent();
  return true;
}

// A remote whose host plays without video shows the play without it too,
// so both keep one pace; the user's own setting comes back afterwards.
class HostVideoPace {
 public:
  HostVideoPace() : own_(store::Setup().DisplayVideoChalkboard) {
    const game::GameState& g = game::Game();
    if (g.IsInternetClient && !g.HostVideoOn) store::Setup().DisplayVideoChalkboard = 0;
  }
  HostVideoPace(const HostVideoPace&) = delete;
  HostVideoPace& operator=(const HostVideoPace&) = delete;
  ~HostVideoPace() { store::Setup().DisplayVideoChalkboard = own_; }

 private:
  std::uint8_t own_;
};

}  // namespace

void ShowPlayResult() {
  game::GameState& g = game::Game();
  const HostVideoPace pace;
  const bool toRemote = g.IsInternetHost && !Zooming() && SendPlayToRemote();
  Prepare();
  game::SetGameEndCrowd();
  game::CurrentGameView().BeginPlayDisplay();
  ShortenPlay();
  if (Zooming()) {
    g.Play.Continuation = game::ContinuationCode::None;
    Finish();
    return;
  }
  game::CurrentGameView().BeginPlayAnimation();
  narration::ExtendPitchSequence();
  narration::ShowPlayLines();
  // The remote has shown the play before its runners go on; the window
  // stays disabled meanwhile, so nobody here starts the next pitch.
  if (toRemote) InternetSendTable().AwaitPlayViewed();
  if (!g.IsInternetClient) Continue();
  g.Play.Continuation = game::ContinuationCode::None;
  if (g.IsInternetHost || g.GameOver) {
    SetPlayBox();
    g.Play.Continuation = game::ContinuationCode::None;
  }
  g.Play.Calls.Strategy = game::PitchStrategy::Normal;
  narration::FinishPlayEffects();
  Finish();
  if (g.Play.Result == game::ResultCode::RainDelay && g.LocalInternetSide == 0) {
    platform::CurrentDialogs().ShowMessage("Rain delay. Check your pitchers!", "Rain delay. Check your pitchers!");
  }
}

}  // namespace zephra::engine

#include "shell/internet_install.h"

#include "engine/start/initialize_game.h"
#include "engine/turns/game_over.h"
#include "engine/turns/play_box.h"
#include "exchange/internet/game_start_messages.h"
#include "gamescreen/screen_services.h"
#include "engine/turns/show_play_result.h"
#include "exchange/internet/play_message.h"
#include "game/services.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "narration/play_display/play_by_play.h"
#include "narration/vocabulary/word_lists.h"
#include "exchange/internet/internet_services.h"
#include "game/game_view.h"
#include "gamescreen/sounds/game_sounds.h"
#include "shell/main_window.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::shell {

namespace {

void ShowBanner(const char* text) {
  if (MainWindowPort* window = CurrentMainWindow()) window->ShowInternetStatus(text);
}

// Connected: the entries that make a connection give way to the chat.
void ShowConnected(const char* banner) {
  MainWindowPort* window = CurrentMainWindow();
  if (window == nullptr) return;
  window->ShowInternetStatus(banner);
  for (const std::string_view entry : kOfflineInternetEntries) window->SetMenuEnabled(entry, false);
  window->SetMenuEnabled(kConnectedInternetEntry, true);
}

}  // namespace

// The remote's call matches a button of the box the host now offers: the
// same number, and the button enabled.
bool PlayBoxOffers(std::string_view call) {
  const std::vector<std::string>& items = gamescreen::PlayList().Items;
  for (std::size_t n = 0; n < items.size(); ++n) {
    if (!call.empty() && !items[n].empty() && items[n][0] == call[0]) return gamescreen::CallButtonEnabled(static_cast<int>(n) + 1);
  }
  return false;
}

void InstallInternetServices() {
  game::Services().ShowLineToRemote = exchange::ShowLineToRemote;
  exchange::InternetServices& s = exchange::InternetServiceTable();
  s.ShowPlayResult = engine::ShowPlayResult;
  s.RefreshPlayByPlay = narration::RefreshPlayByPlay;
  s.DisplayOutcomeAnalysis = gamescreen::DisplayOutcomeAnalysis;
  s.PositionAbbreviation = [](int position) {
    return position >= 0 && position <= 12 ? std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)])
                                           : std::string();
  };
  s.PlayBoxOffers = PlayBoxOffers;
  s.StartRemotePlay = exchange::StartRemotePlay;
  s.EndRemoteGame = engine::EndRemoteGame;
  s.ShowRosterWindow = [] { gamescreen::ScreenServiceTable().ShowBBROSTER(); };
  s.ShowGameWindow = [] { gamescreen::ScreenServiceTable().ShowGameWindow(); };
  s.InitializeGame = engine::InitializeGame;
  s.SetPlayBox = engine::SetPlayBox;
  s.ArrangeGameScreen = gamescreen::ArrangeGameScreen;
  s.LoadParkImage = gamescreen::LoadParkImage;
  s.DisplayBallpark = [] { game::CurrentGameView().DisplayBallpark(); };
  s.RefreshGameScreen = [] { game::CurrentGameView().RefreshGameScreen(); };
  s.Beep = [] { game::CurrentGameView().Beep(); };
  s.SpeakText = [](std::string_view text) { gamescreen::SpeakText(text); };
  s.ShowOpponentReady = [] { teams::Card().ReadyToPlay = true; };
  s.ShowInternetStatus = ShowBanner;
  s.ShowInternetHost = [] { ShowConnected(" * Internet Host * "); };
  s.ShowInternetRemote = [] { ShowConnected(" * Internet Remote * "); };
}

}  // namespace zephra::shell

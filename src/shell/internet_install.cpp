#include "shell/internet_install.h"

#include "engine/start/initialize_game.h"
#include "engine/turns/play_box.h"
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

void InstallInternetServices() {
  exchange::InternetServices& s = exchange::InternetServiceTable();
  s.InitializeGame = engine::InitializeGame;
  s.SetPlayBox = engine::SetPlayBox;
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

/*
 * Binds the host start table's entries to the exchange's send functions and to small adapters for
 * the box score, the main window and the internet table. The adapters look up their target at each
 * call, so only the table itself has to exist when the install runs.
 */
#include "shell/host_start_services.h"

#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/internet_sends.h"
#include "gamescreen/play_calling/internet_host_start.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/state.h"
#include "shell/main_window.h"

namespace zephra::shell {

namespace {

void ShowInternetStatus(const char* text) {
  if (MainWindowPort* window = CurrentMainWindow()) window->ShowInternetStatus(text);
}

}  // namespace

void InstallHostStartServices() {
  gamescreen::HostStartServices& s = gamescreen::HostStartServiceTable();
  s.SendRules = exchange::SendRules;
  s.SendGameData = exchange::SendGameData;
  s.SendTeamGameData = exchange::SendTeamGameData;
  s.SendPlayerGameData = exchange::SendPlayerGameData;
  s.SendPlayerPlayoffData = exchange::SendPlayerPlayoffData;
  s.SendManagerRecord = exchange::SendManagerRecord;
  s.SendPreGamePbpLines = exchange::SendPreGamePbpLines;
  s.SendAtBatText = exchange::SendAtBatText;
  s.SendTiredData = exchange::SendTiredData;
  s.SendGameUpdate = exchange::SendGameUpdate;
  // Reads the box when called, not at install, so the host gets the side held at that moment, as a
  // plain int.
  s.SavedBattingSide = [] { return static_cast<int>(postgame::Box().CurrentBoxScore.Game.BattingSide); };
  s.ShowInternetStatus = ShowInternetStatus;
  s.ShowInternetHost = [] { exchange::InternetServiceTable().ShowInternetHost(); };
}

}  // namespace zephra::shell

#include "exchange/windows/internet/internet_windows_install.h"

#include "exchange/internet/internet_services.h"
#include "exchange/windows/internet/internet_chat_window.h"
#include "exchange/windows/internet/internet_client_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/play_calling/play_called.h"
#include "manager/windows/dialog_decisions.h"
#include "manager/windows/replay_peer.h"
#include "teams/windows/roster_window.h"

namespace zephra::exchange {

void InstallInternetWindows() {
  InstallChatWindow();
  InternetServices& s = InternetServiceTable();
  // The host carries out the remote's call as it would its own person's.
  s.PlayCalled = gamescreen::PlayCalled;
  s.ReceiveReplayReview = manager::ReceiveReplayReview;
  s.ReceiveReplayReceived = manager::ReceiveReplayReceived;
  s.ReceiveReplayDecision = manager::ReceiveReplayDecision;
  s.ReceiveReplayOutcome = manager::ReceiveReplayOutcome;
  s.DisplayLineupCard = [] {
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) roster->DisplayLineupCard();
  };
  // "GAMEREADY": the remote's roster, open since its lineup was sent, goes.
  s.HideRosterWindow = [] {
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) roster->hide();
  };
  // A peer's close: the lamps out; the join window can call again.
  s.ConnectionEnded = [] {
    if (gamescreen::BBPLAYGAME* game = gamescreen::BBPLAYGAME::Instance()) game->ShowConnectionClosed();
    ShowChatConnectionClosed();
    JoinWindowConnectionEnded();
  };
  s.ReceiveBaseCoachQuestion = manager::ReceiveBaseCoachQuestion;
  s.ReceiveBaseCoachChoice = manager::ReceiveBaseCoachChoice;
  s.ReceiveCloseBaseChoice = manager::ReceiveCloseBaseChoice;
}

}  // namespace zephra::exchange

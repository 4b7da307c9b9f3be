/*
 * Joins the network layer to the windows by filling two tables of function slots, one for
 * connection events and one for messages from the peer during play. The network side calls through
 * the slots and needs no knowledge of the window classes. The roster handlers look the window up
 * each time they run and do nothing when it is missing or hidden, so a peer's message does not
 * open it.
 */
#include "exchange/windows/internet/internet_windows_install.h"

#include <QLabel>

#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/peer_windows.h"
#include "exchange/windows/internet/internet_chat_window.h"
#include "exchange/windows/internet/internet_client_window.h"
#include "exchange/windows/internet/internet_host_window.h"
#include "gamescreen/windows/game_over/game_over_windows.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "manager/windows/dialog_decisions.h"
#include "manager/windows/replay_peer.h"
#include "platform/qt/qt_text.h"
#include "teams/windows/roster_opponent.h"
#include "teams/windows/roster_window.h"

namespace zephra::exchange {

void InstallInternetWindows() {
  InstallChatWindow();
  InternetServices& s = InternetServiceTable();
  s.ShowCall = HostWindowShowsCall;
  // A caller gone before the call was taken leaves the window waiting.
  s.CallEnded = HostWindowWaits;
  s.CallAccepted = JoinWindowCallAccepted;
  // A peer's close: the lamps out; the join window can call again.
  s.ConnectionEnded = [] {
    // The game window may not exist when the connection ends, so it is tested on its own and the
    // chat and join windows are still told.
    if (gamescreen::BBPLAYGAME* game = gamescreen::BBPLAYGAME::Instance()) game->ShowConnectionClosed();
    ShowChatConnectionClosed();
    JoinWindowConnectionEnded();
  };
  PeerWindows& w = PeerWindowTable();
  w.DisplayLineupCard = [] {
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) roster->DisplayLineupCard();
  };
  w.ShowOpponentPitcher = [](std::string_view caption, std::string_view tip) {
    teams::BBROSTER* roster = teams::BBROSTER::Existing();
    // The label is found by its object name, so renaming it in the roster window would make this
    // handler do nothing, without any error.
    QLabel* opp = roster != nullptr && roster->isVisible() ? roster->findChild<QLabel*>("OppPitcherLabel") : nullptr;
    if (opp == nullptr) return;
    opp->setText(platform::ToQString(caption));
    // An empty tip leaves the earlier tooltip standing, while the caption is replaced every time.
    if (!tip.empty()) opp->setToolTip(platform::ToQString(tip));
  };
  w.ShowOpponentReady = [] {
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) {
      teams::ShowOpponentReady(*roster);
    }
  };
  w.HideRosterWindow = [] {
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) roster->hide();
  };
  w.HideGameEndWindows = gamescreen::HideGameEndWindows;
  // These slots take the manager functions directly, so any check of which window is open is left
  // to them.
  w.ReceiveReplayReview = manager::ReceiveReplayReview;
  w.ReceiveReplayReceived = manager::ReceiveReplayReceived;
  w.ReceiveReplayDecision = manager::ReceiveReplayDecision;
  w.ReceiveReplayOutcome = manager::ReceiveReplayOutcome;
  w.ReceiveBaseCoachQuestion = manager::ReceiveBaseCoachQuestion;
  w.ReceiveBaseCoachChoice = manager::ReceiveBaseCoachChoice;
  w.ReceiveCloseBaseChoice = manager::ReceiveCloseBaseChoice;
}

}  // namespace zephra::exchange

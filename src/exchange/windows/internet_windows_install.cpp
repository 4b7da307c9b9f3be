/*
 * Fills the internet service table with the functions that handle a peer's replay, base coach and
 * lineup card messages, after the chat window has installed its own part.
 */
#include "exchange/windows/internet_windows_install.h"

#include "exchange/internet/internet_services.h"
#include "exchange/windows/internet_chat_window.h"
#include "manager/windows/dialog_decisions.h"
#include "manager/windows/replay_peer.h"
#include "teams/windows/roster_window.h"

namespace zephra::exchange {

void InstallInternetWindows() {
  InstallChatWindow();
  InternetServices& s = InternetServiceTable();
  s.ReceiveReplayReview = manager::ReceiveReplayReview;
  s.ReceiveReplayReceived = manager::ReceiveReplayReceived;
  s.ReceiveReplayDecision = manager::ReceiveReplayDecision;
  s.ReceiveReplayOutcome = manager::ReceiveReplayOutcome;
  s.DisplayLineupCard = [] {
    // The roster is redrawn only if it exists and is visible, so a peer's message does not open
    // it.
    if (teams::BBROSTER* roster = teams::BBROSTER::Existing(); roster != nullptr && roster->isVisible()) roster->DisplayLineupCard();
  };
  s.ReceiveBaseCoachQuestion = manager::ReceiveBaseCoachQuestion;
  s.ReceiveBaseCoachChoice = manager::ReceiveBaseCoachChoice;
  s.ReceiveCloseBaseChoice = manager::ReceiveCloseBaseChoice;
}

}  // namespace zephra::exchange

#include "manager/windows/dialog_decisions.h"

#include "exchange/internet_play/internet_sends.h"
#include "game/decision_provider.h"
#include "game/state.h"
#include "exchange/internet/peer_wait.h"
#include "store/state/sides.h"
#include "manager/windows/base_coach_window.h"
#include "manager/windows/peer_wait.h"
#include "manager/windows/replay_challenge_window.h"

namespace zephra::manager {

namespace {

struct PeerQuestion {
  bool Waiting = false;
  bool Replied = false;
  bool Answer = false;
};

PeerQuestion& Peer() {
  static PeerQuestion peer;
  return peer;
}

// With no answer (the user gave up waiting, or the connection ended) the
// runner stays (No) and the game goes on.
bool AskPeer() {
  PeerQuestion& peer = Peer();
  peer = {};
  peer.Waiting = true;
  exchange::SendBaseCoachQuery();
  exchange::AwaitPeer([] { return Peer().Replied; }, kPeerWaitSeconds);
  peer.Waiting = false;
  return peer.Replied && peer.Answer;
}

class DialogDecisions : public game::DecisionProvider {
 public:
  // A computer side's review too goes through the window, which starts it
  // by itself, so the person sees it.
  bool ChallengeCall() override { return BBReplayChallenge::Offer(); }

  bool AnswerBaseCoach() override {
    const game::GameState& g = game::Game();
    int side = g.Play.Advance.DecidingSide;
    if (side < 1 || side > 2) side = g.Counts.BattingSide;
    if (g.IsInternetHost && side != g.LocalInternetSide) return AskPeer();
    if (g.SideManagerType[side] != game::ManagerType::Human) return DecisionProvider::AnswerBaseCoach();
    return BBbasecoach::Ask();
  }
};

DialogDecisions& Dialogs() {
  static DialogDecisions decisions;
  return decisions;
}

}  // namespace

void InstallDialogDecisions() {
  const game::GameState& g = game::Game();
  const bool person = g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  if (person) {
    game::InstallDecisionProvider(&Dialogs());
  } else if (&game::CurrentDecisionProvider() == &Dialogs()) {
    game::InstallDecisionProvider(nullptr);
  }
}

bool ReceiveBaseCoachChoice(std::string_view message) {
  PeerQuestion& peer = Peer();
  if (!peer.Waiting || peer.Replied || message.empty()) return false;
  const char answer = message.back();
  if (answer != 'Y' && answer != 'y' && answer != 'N' && answer != 'n') return false;
  peer.Answer = answer == 'Y' || answer == 'y';
  peer.Replied = true;
  return true;
}

// A question about no runner (a fielder's dive, a risky play) names slot 0.
// One that cannot be put to this machine's manager is answered No at once,
// so the host, which waits for every question it sends, goes on.
bool ReceiveBaseCoachQuestion(std::string_view question, int side, int fielder, int runnerSlot,
                              std::string_view hitLine) {
  game::GameState& g = game::Game();
  const bool ours = g.IsInternetClient && g.LocalInternetSide > 0 && side == g.LocalInternetSide;
  if (!ours || fielder < 1 || fielder > 9 || runnerSlot < 0 || runnerSlot > store::kRosterSlots) {
    if (g.IsInternetClient) exchange::SendBaseCoachChoice(false);
    return false;
  }
  g.Play.Advance.BaseCoachQuestion = question;
  g.Play.Advance.DecidingSide = side;
  g.Play.Advance.DecisionRunnerSlot = runnerSlot;
  g.Play.FielderPosition = fielder;
  g.Records.HitLabelText = hitLine;
  // A question the host closed before it was answered sends nothing back.
  if (const std::optional<bool> answer = BBbasecoach::Put()) exchange::SendBaseCoachChoice(*answer);
  return true;
}

bool ReceiveCloseBaseChoice() {
  const game::GameState& g = game::Game();
  if (!g.IsInternetClient) return false;
  BBbasecoach::CloseUnanswered();
  return true;
}

}  // namespace zephra::manager

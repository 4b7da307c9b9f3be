/*
 * Keeps one machine's half of the review exchange: the Receive functions test an arriving message
 * against shared state and record or refuse it, and the Await functions wait until that record
 * appears or the time runs out. Each Await raises its waiting flag and clears the old answer
 * first, so a leftover from an earlier review cannot satisfy it. On the remote,
 * ReceiveReplayReview opens a review and the first valid ReceiveReplayOutcome closes it.
 */
#include "manager/windows/replay_peer.h"

#include <array>

#include "exchange/internet/peer_wait.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/state.h"
#include "manager/windows/peer_wait.h"
#include "manager/windows/replay_challenge_window.h"

namespace zephra::manager {

namespace {

struct ReplayPeerState {
  bool WaitingReceived = false;
  bool Received = false;
  bool WaitingDecision = false;
  std::optional<bool> Decision;
  bool ReviewOpen = false;  // remote: a review the host has not closed yet
  bool WaitingOutcome = false;
  std::optional<int> Outcome;
};

// One instance lives for the whole run, so the captureless lambdas given to AwaitPeer see the same
// state the Receive functions write.
ReplayPeerState& Peer() {
  static ReplayPeerState peer;
  return peer;
}

bool KnownPlayCode(std::string_view code) {
  constexpr std::array<std::string_view, 7> kCodes = {"STEAL-OUT", "STEAL-SAFE", "BANGBANG-OUT", "BANGBANG-SAFE",
                                                      "FOUL-D",    "FOUL-T",     "FOUL-HR"};
  for (std::string_view known : kCodes) {
    if (code == known) return true;
  }
  // These two may carry a suffix; with the caller's limit of 16 characters, "BASEPLAY-OUT" leaves
  // room for four more.
  return code.starts_with("BASEPLAY-OUT") || code.starts_with("BASEPLAY-SAFE");
}

}  // namespace

bool ReceiveReplayReview(std::string_view code, int chance, int side, bool crewChief, bool booth,
                         std::string_view name) {
  game::GameState& g = game::Game();
  // A review already on screen here is not replaced.
  if (!g.IsInternetClient || BBReplayChallenge::Instance()->isVisible() || !KnownPlayCode(code) || code.size() > 16 || chance < 1 || chance > 99 || side < 1 ||
      side > 2) {
    return false;
  }
  game::PlayValues& play = g.Play;
  play.ReviewPlayCode = code;
  play.ReviewOverturnChance = chance;
  play.ReviewPlayerSlot = side;
  play.CrewChiefReview = crewChief;
  play.BoothReview = booth;
  play.ComputerChallenge = false;
  play.RunnerNameText = name.substr(0, 15);
  // Must be set before the window is offered, because ReceiveReplayOutcome refuses an outcome
  // while no review is open.
  Peer().ReviewOpen = true;
  BBReplayChallenge::OfferFromHost();
  return true;
}

bool ReceiveReplayReceived() {
  ReplayPeerState& peer = Peer();
  if (!game::Game().IsInternetHost || !peer.WaitingReceived || peer.Received) return false;
  peer.Received = true;
  return true;
}

bool ReceiveReplayDecision(bool challenge) {
  ReplayPeerState& peer = Peer();
  // `peer.Decision` tests whether an answer is present, not what it is: a stored "false" also
  // blocks a second decision.
  if (!game::Game().IsInternetHost || !peer.WaitingDecision || peer.Decision) return false;
  peer.Decision = challenge;
  return true;
}

bool ReceiveReplayOutcome(int result) {
  ReplayPeerState& peer = Peer();
  if (!game::Game().IsInternetClient || !peer.ReviewOpen || result < 0 || result > 2) return false;
  peer.ReviewOpen = false;
  if (peer.WaitingOutcome) {
    peer.Outcome = result;
  } else {
    // The window gave up waiting; the host still hears that it may go on.
    exchange::SendReplayReceived();
  }
  return true;
}

void AwaitReplayReceived() {
  ReplayPeerState& peer = Peer();
  peer.WaitingReceived = true;
  peer.Received = false;
  exchange::AwaitPeer([] { return Peer().Received; }, kPeerWaitSeconds);
  peer.WaitingReceived = false;
}

std::optional<bool> AwaitReplayDecision() {
  ReplayPeerState& peer = Peer();
  peer.WaitingDecision = true;
  peer.Decision.reset();
  exchange::AwaitPeer([] { return Peer().Decision.has_value(); }, kPeerWaitSeconds);
  peer.WaitingDecision = false;
  // Still empty if the wait ran out; the flag is already down, so a late decision is refused.
  return peer.Decision;
}

std::optional<int> AwaitReplayOutcome() {
  ReplayPeerState& peer = Peer();
  peer.WaitingOutcome = true;
  peer.Outcome.reset();
  exchange::AwaitPeer([] { return Peer().Outcome.has_value(); }, kPeerWaitSeconds);
  peer.WaitingOutcome = false;
  return peer.Outcome;
}

}  // namespace zephra::manager

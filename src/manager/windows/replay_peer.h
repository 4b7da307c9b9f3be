#pragma once

#include <optional>
#include <string_view>

// The replay review between the two machines of an internet game: the
// host sends the review and its outcome and waits for the remote to have
// them on screen; the remote sends its manager's decision. Each message the
// peer sends is refused (false) unless it fits what this machine waits
// for, and every wait ends after `kPeerWaitSeconds`.
namespace zephra::manager {

// Remote, on "REPLAY": the review the host granted, its values checked
// (a known play code, chance 1..99, side 1 or 2), shown in the window.
bool ReceiveReplayReview(std::string_view code, int chance, int side, bool crewChief, bool booth,
                         std::string_view name);
// Host, on "CLIENT-GOT-REPLAY": the remote shows the review or its outcome.
bool ReceiveReplayReceived();
// Host, on "CLIENT-CHALLENGE": the remote manager challenges or lets the call stand.
bool ReceiveReplayDecision(bool challenge);
// Remote, on "CLOSE-CHALLENGE": 0 the call stands, 1 overturned, 2 not challenged.
bool ReceiveReplayOutcome(int result);

// The waits of the window.
// Host: until the remote has the review or outcome on screen.
void AwaitReplayReceived();
// Host: the remote manager's decision; none when it does not come in time.
std::optional<bool> AwaitReplayDecision();
// Remote: the host's outcome; none when it does not come in time.
std::optional<int> AwaitReplayOutcome();

}  // namespace zephra::manager

#include <array>
#include <string>

#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
#include "exchange/internet_play/internet_sends.h"
#include "platform/text_helpers.h"

// The replay review's messages: the review the host grants, the remote's
// acknowledgement and decision, and the outcome.
namespace zephra::exchange {

namespace {

// The acknowledgement travels as its fixed text.
constexpr std::string_view kGotReplay = "CLIENT-GOT-REPLAY   ";
constexpr std::string_view kChallengeYes = "CLIENT-CHALLENGE    Y";
constexpr std::string_view kChallengeNo = "CLIENT-CHALLENGE    N";

char Digit(int value, int highest) { return static_cast<char>('0' + std::clamp(value, 0, highest)); }

}  // namespace

void SendReplayReview(std::string_view code, int chance, int side, bool crewChief, bool booth,
                      std::string_view name) {
  MessageBuffer<90> m;
  m.Start(Tag::Replay, ' ');
  code.substr(0, 50).copy(m.bytes.data() + 20, 50);
  const std::string percent = std::to_string(std::clamp(chance, 0, 99));
  percent.copy(m.bytes.data() + 70, 2);
  m.bytes[72] = Digit(side, 2);
  m.bytes[73] = crewChief ? '1' : '0';
  m.bytes[74] = booth ? '1' : '0';
  name.substr(0, 15).copy(m.bytes.data() + 75, 15);
  SendFromHost(m.View());
}

void SendReplayReceived() { SendFromRemote(kGotReplay); }

void SendReplayDecision(bool challenge) { SendFromRemote(challenge ? kChallengeYes : kChallengeNo); }

void SendCloseChallenge(int result) {
  MessageBuffer<21> m;
  m.Start(Tag::CloseChallenge, ' ');
  m.bytes[20] = Digit(result, 2);
  SendFromHost(m.View());
}

}  // namespace zephra::exchange

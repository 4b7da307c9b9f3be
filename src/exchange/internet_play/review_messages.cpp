/*
 * Builds and sends the four messages of a replay review. The host's two are written field by field
 * from their layouts and leave through SendFromHost; the remote's two are fixed texts that leave
 * through SendFromRemote. Nothing is kept between calls, so the order of the exchange rests with
 * the callers.
 */
#include <array>
#include <string>

#include "exchange/internet/control_layouts.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/internet_sends.h"
#include "platform/text_helpers.h"

// The replay review's messages: the review the host grants, the remote's
// acknowledgement and decision, and the outcome.
namespace zephra::exchange {

namespace {

// The acknowledgement travels as its fixed text.
constexpr std::string_view kGotReplay = "CLIENT-GOT-REPLAY   ";
// The four blanks belong to the text: they put the answer in the 21st character, after sixteen of
// keyword.
constexpr std::string_view kChallengeYes = "CLIENT-CHALLENGE    Y";
constexpr std::string_view kChallengeNo = "CLIENT-CHALLENGE    N";

}  // namespace

void SendReplayReview(std::string_view code, int chance, int side, bool crewChief, bool booth,
                      std::string_view name) {
  MessageBuffer<kReplayMessage.Length> m;
  m.Start(kReplayMessage.Message, ' ');
  FieldWriter w(m.Payload(), kReplayMessage);
  w.Text(ReplayField::ReviewPlayCode, code);
  // A chance of 120 goes out as 99 and one of -5 as 0, so the number never needs more than two
  // digits.
  w.Number(ReplayField::ReviewReversalChance, std::clamp(chance, 0, 99));
  w.Number(ReplayField::ChallengeSide, std::clamp(side, 0, 2));
  w.Number(ReplayField::CrewChiefReview, crewChief ? 1 : 0);
  w.Number(ReplayField::ReplayBoothReview, booth ? 1 : 0);
  w.Text(ReplayField::RunnerNameText, name);
  SendFromHost(m.View());
}

void SendReplayReceived() { SendFromRemote(kGotReplay); }

void SendReplayDecision(bool challenge) { SendFromRemote(challenge ? kChallengeYes : kChallengeNo); }

void SendCloseChallenge(int result) {
  MessageBuffer<kCloseChallengeMessage.Length> m;
  m.Start(kCloseChallengeMessage.Message, ' ');
  FieldWriter w(m.Payload(), kCloseChallengeMessage);
  // Results outside 0..2 go out as the nearest end: 5 is sent as 2.
  w.Number(CloseChallengeField::ReviewResultCode, std::clamp(result, 0, 2));
  SendFromHost(m.View());
}

}  // namespace zephra::exchange

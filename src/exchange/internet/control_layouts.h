/*
 * Fixes where each field of five small messages sits, as tables built at compile time. Every
 * message is a tag of 20 characters followed by a payload, and the offsets in the tables count
 * from the payload's first byte. Each table pairs with one enum, and the layouts at the end join
 * tag, whole length and table.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"

// The handshake's name, the replay review's messages and a chat line.
namespace zephra::exchange {

enum class CallerNameField { MyScreenName };
enum class ReplayField {
  ReviewPlayCode, ReviewReversalChance, ChallengeSide, CrewChiefReview, ReplayBoothReview, RunnerNameText,
};
enum class ChallengeField { Challenge };
enum class CloseChallengeField { ReviewResultCode };
enum class ChatField { Text };

namespace control_fields {

inline constexpr std::array<WireField, 1> kCallerName = {{
    TextField(CallerNameField::MyScreenName, "MyScreenName", 0, 25),
}};
static_assert(InFieldOrder(kCallerName));

// The six fields lie without gaps: 50 + 2 + 1 + 1 + 1 + 15 = 70 bytes. Widening one moves the
// offset of each field after it and the 90 in kReplayMessage, which is 70 plus the tag's 20.
inline constexpr std::array<WireField, 6> kReplay = {{
    TextField(ReplayField::ReviewPlayCode, "ReviewPlayCode", 0, 50),
    DigitsField(ReplayField::ReviewReversalChance, "ReviewReversalChance", 50, 2),
    DigitsField(ReplayField::ChallengeSide, "ChallengeSide", 52, 1),
    DigitsField(ReplayField::CrewChiefReview, "CrewChiefReview", 53, 1),
    DigitsField(ReplayField::ReplayBoothReview, "ReplayBoothReview", 54, 1),
    TextField(ReplayField::RunnerNameText, "RunnerNameText", 55, 15),
}};
static_assert(InFieldOrder(kReplay));

inline constexpr std::array<WireField, 1> kChallenge = {{
    TextField(ChallengeField::Challenge, "Challenge", 0, 1),
}};
static_assert(InFieldOrder(kChallenge));

inline constexpr std::array<WireField, 1> kCloseChallenge = {{
    DigitsField(CloseChallengeField::ReviewResultCode, "ReviewResultCode", 0, 1).In(0, 2),
}};
static_assert(InFieldOrder(kCloseChallenge));

inline constexpr std::array<WireField, 1> kChat = {{TextField(ChatField::Text, "Text", 0, 65)}};
static_assert(InFieldOrder(kChat));

}  // namespace control_fields

// Lengths include the tag: 25 characters of name plus 20 give 45, as 65 of chat give 85.
inline constexpr WireLayout<CallerNameField> kCallerNameMessage{Tag::HereIsMyName, 45, control_fields::kCallerName};
inline constexpr WireLayout<ReplayField> kReplayMessage{Tag::Replay, 90, control_fields::kReplay};
inline constexpr WireLayout<ChallengeField> kChallengeMessage{Tag::ClientChallenge, 21, control_fields::kChallenge};
inline constexpr WireLayout<CloseChallengeField> kCloseChallengeMessage{Tag::CloseChallenge, 21,
                                                                        control_fields::kCloseChallenge};
inline constexpr WireLayout<ChatField> kChatMessage{Tag::Chat, 85, control_fields::kChat};

}  // namespace zephra::exchange

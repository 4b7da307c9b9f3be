#pragma once

#include <span>

// What the remote (and, for "LINEUP" and "PLAYCALL", the host) does with
// the game-start, play, lineup, play-box and base-coach messages. Each gets
// the whole message, tag and payload.
namespace zephra::exchange {

void ReceiveRules(std::span<const char> message);
void ReceiveGameData(std::span<const char> message);
void ReceiveTeamGameData(std::span<const char> message);
void ReceivePlayerGameData(std::span<const char> message);
void ReceivePlayerPlayoffData(std::span<const char> message);
// "MANAGER-1" / "MANAGER-2": the manager of `side`, the tag's last digit.
void ReceiveManagerRecord(std::span<const char> message, int side);
void ReceivePreGamePbpLines(std::span<const char> message);
void ReceiveAtBatText(std::span<const char> message);
void ReceivePlayByPlay(std::span<const char> message);
void ReceiveLineup(std::span<const char> message);
// True when the call is one the host's play box offers the remote now.
bool ReceivePlayCall(std::span<const char> message);
void ReceivePlayBox(std::span<const char> message);
void ReceiveBaseCoachQuery(std::span<const char> message);
void ReceiveChanceGrid(std::span<const char> message);
void ReceiveQuickPrint(std::span<const char> message);

}  // namespace zephra::exchange

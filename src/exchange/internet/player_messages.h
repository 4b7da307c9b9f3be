#pragma once

#include <span>

// The players' records and counters the host sends after each play, and
// the pitch-count limits it sends once at the game's start ("TIRED").
// The batter and pitcher are those of the sender's and the receiver's own
// lineup state; a slot outside 1..100 sends or takes nothing.
namespace zephra::exchange {

void SendBatterRecord();
void SendPitcherRecord();
void SendBatterPlayoffStats();
void SendPitcherPlayoffStats();
void SendFieldBaseRun();
void SendFieldBaseRunPlayoff();
void SendTiredData();

void ReceiveBatterRecord(std::span<const char> message);
void ReceivePitcherRecord(std::span<const char> message);
void ReceiveBatterPlayoffStats(std::span<const char> message);
void ReceivePitcherPlayoffStats(std::span<const char> message);
void ReceiveFieldBaseRun(std::span<const char> message);
void ReceiveFieldBaseRunPlayoff(std::span<const char> message);
// Takes the limits and works out the remote's own pitchers' season games,
// pitches per batter and values; the league's player table is left alone.
void ReceiveTiredData(std::span<const char> message);

}  // namespace zephra::exchange

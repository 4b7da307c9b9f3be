#pragma once

#include <span>

// The players' records and counters the host sends after each play, and
// the pitch-count limits it sends once at the game's start ("TIRED").
// The batter and pitcher are those the last "UPDATE" named, on both
// machines: the host sends the players of the step just played, whose
// records it changed, and the remote stores each where its own state (that
// "UPDATE") names him. A record that is not of the player named goes to the
// slot of the player it is, or nowhere; a slot outside 1..100 sends or
// takes nothing.
namespace zephra::exchange {

void SendBatterRecord();
void SendPitcherRecord();
void SendBatterPlayoffStats();
void SendPitcherPlayoffStats();
void SendFieldBaseRun();
void SendFieldBaseRunPlayoff();
void SendTiredData();
// Host: the batter and the pitcher an "UPDATE" just sent names.
void NoteUpdatedPlayers();
// Host: the side that fielded the play just made; after the half inning's
// last out, the side that has come in to bat.
int PlayFieldingSide();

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

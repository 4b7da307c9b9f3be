#pragma once

#include <string_view>

namespace zephra::engine {

// What the delays of a game share: the waiting lines, the line of the
// restart and the word on each pitcher after the wait.

// `units` lines of "..".
void AddWaitingLines(int units);
// "after 45 minutes we're ready to go".
void AddReadyLine(int minutes);
// The roster slot of a side's pitcher on the mound, 0 none.
int MoundPitcher(int side);
// The wait lowers his estimated count and his limit for today, not below 0.
void ShortenPitcherDay(int side, int slot, int estimateCut, int limitCut);

// How the pitcher is after a delay, by his pitches beyond his limit: the
// rain delay's words (" Is Tired") or another delay's (" is tired").
enum class StatusWords { RainDelay, OtherDelay };
std::string_view PitcherStatus(int over, StatusWords words);

// The line of the side's pitcher on the mound: his name and his status. A
// rain delay leaves his name in `PitcherNameText`.
void AddPitcherStatusLine(int side, int over, StatusWords words);

}  // namespace zephra::engine

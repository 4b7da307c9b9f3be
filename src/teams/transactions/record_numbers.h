#pragma once

// Record numbers of the players a move appends to "BBPLAYER".
namespace zephra::teams {

// Each move rounds the file's length in records up from its own point.
inline constexpr double kImportRounding = 0.8;
inline constexpr double kTradeRounding = 0.9;  // trades and the multi-player release
// The highest number a new record takes: player numbers are 16-bit.
inline constexpr int kLastNewPlayerNumber = 32000;

// The whole part of (the league's "BBPLAYER" length / 1200 + rounding), plus 1.
int NumberAfterPlayerFile(double rounding);

// A traded player's new number: past kLastNewPlayerNumber, the first
// deleted record (team 0) of 1..32000 is reused; 0 when there is none.
int TradeRecordNumber();

}  // namespace zephra::teams

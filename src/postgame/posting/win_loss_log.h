#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"

namespace zephra::postgame {

inline constexpr int kWinLossRecordLength = 40;
// The part of each record the log writes: the packed record.
inline constexpr int kWinLossWrittenBytes = 32;

// One team's standing after a game, as the win-loss log "BBWL" keeps it.
struct WinLossRecord {
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::int16_t Team = 0;
  std::int16_t Wins = 0;
  std::int16_t Losses = 0;
  std::int16_t Streak = 0;
  std::int16_t RunsScored = 0;
  std::int16_t RunsAllowed = 0;
  std::int16_t HomeWins = 0;
  std::int16_t HomeLosses = 0;
  std::int16_t DivisionWins = 0;
  std::int16_t DivisionLosses = 0;
  store::Array1<std::uint8_t, 1, 10> LastTen;
};

template <class Io>
void Fields(Io& io, WinLossRecord& r) {
  io(r.Month, r.Day, r.Team, r.Wins, r.Losses, r.Streak, r.RunsScored, r.RunsAllowed, r.HomeWins, r.HomeLosses,
     r.DivisionWins, r.DivisionLosses, r.LastTen);
}

// The standing of the team of a side as its team record holds it now.
WinLossRecord StandingOfSide(int side, int month, int day);

// Appends the standings of the visitors and then the home team to "BBWL";
// returns the record the visitors took.
int AppendWinLossRecords(int month, int day);

}  // namespace zephra::postgame

/*
 * Holds a playoff bracket as one fixed-length record, with the arithmetic that moves through it.
 * GameEntry finds a game in the per-game tables, RoundOf gives a series its round, and NextSeries
 * links the series: 1 and 2 lead to 9, 9 and 10 to 13, 13 and 14 to 15. For 15 it returns 15
 * again, so a walk up the bracket has to stop there.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kPlayoffsFile[] = "BBPLAYOFFS";
// The fields take 22228 bytes of the slot.
inline constexpr int kPlayoffsRecordLength = 30000;
inline constexpr int kBracketCount = 5;

// Per-game tables: game g (1..9) of series s (1..15) is entry s + 16 * g.
using PerGame = Array1<std::uint8_t, 0, 159>;
using PerSeries = Array1<std::uint8_t, 0, 15>;
using PerSeries16 = Array1<std::int16_t, 0, 15>;

// One playoff bracket: up to 15 series in four rounds (1..8, 9..12, 13..14, 15).
struct PlayoffsRecord {
  Array1<std::uint8_t, 0, 16> Seeds;  // entry 0 unused
  PerSeries16 SeriesTeamA;
  PerSeries16 SeriesTeamB;
  PerSeries16 SeriesNumbers81;
  // B's wins are stored before A's, although the teams above are stored A first. Swapping these
  // two lines and their names in Fields would exchange the wins.
  PerSeries SeriesWinsB;
  PerSeries SeriesWinsA;
  std::uint8_t WindowClosedByte = 0;
  Array1<std::uint8_t, 0, 5> RoundWins;  // entries 1..4
  std::uint8_t RoundMarker = 0;
  std::uint8_t RoundByte153 = 0;
  std::uint8_t RoundByte154 = 0;
  PerSeries NextGameMonth;
  PerSeries NextGameDay;
  Array1<FixedText<20>, 0, 159> GameBoxFiles;
  Array1<FixedText<50>, 0, 159> GameResults;
  PerSeries LastGameMonth;
  PerSeries LastGameDay;
  PerGame PlayedMonth;
  PerGame PlayedDay;
  std::uint8_t FinalHomeFieldSwapped = 0;
  SpareBytes<1> Reserved11740;
  std::uint8_t UpdateRecordsWithPlayoffs = 0;
  std::uint8_t GameDatesMarker = 0;
  PerGame GameMonth;
  PerGame GameDay;
  PerGame NightGame;
  std::uint8_t ReSeedMarker = 0;
  std::uint8_t ReSeed = 0;
  std::uint8_t RoundGapsMarker = 0;
  std::uint8_t DaysBetweenRounds = 0;
  std::uint8_t TravelDays = 0;
  SpareBytes<10000> ReservedText;
};

template <class Io>
void Fields(Io& io, PlayoffsRecord& r) {
  io(r.Seeds, r.SeriesTeamA, r.SeriesTeamB, r.SeriesNumbers81, r.SeriesWinsB, r.SeriesWinsA,
     r.WindowClosedByte, r.RoundWins, r.RoundMarker, r.RoundByte153, r.RoundByte154,
     r.NextGameMonth, r.NextGameDay, r.GameBoxFiles, r.GameResults, r.LastGameMonth,
     r.LastGameDay, r.PlayedMonth, r.PlayedDay, r.FinalHomeFieldSwapped, r.Reserved11740,
     r.UpdateRecordsWithPlayoffs, r.GameDatesMarker, r.GameMonth, r.GameDay, r.NightGame,
     r.ReSeedMarker, r.ReSeed, r.RoundGapsMarker, r.DaysBetweenRounds, r.TravelDays,
     r.ReservedText);
}

// Series 1, game 1 is entry 17 and series 15, game 9 is entry 159, the last one. Games count from
// 1, so entries 0 to 15 belong to no game. Neither argument is checked.
inline int GameEntry(int series, int game) { return series + 16 * game; }

// The round 1..4 of series 1..15.
inline int RoundOf(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }

// The series the winner of series 1..14 moves on to.
inline int NextSeries(int series) { return series <= 8 ? 9 + (series - 1) / 2 : series <= 12 ? 13 + (series - 9) / 2 : 15; }

}  // namespace zephra::store

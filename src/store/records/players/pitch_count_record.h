#pragma once

// The pitches a player threw on each date of the season: the record of
// "BBPitchCounts" (record number = player number).

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kPitchCountFile[] = "BBPitchCounts";
inline constexpr char kTempPitchCountFile[] = "TempPitchCount";
inline constexpr std::size_t kPitchCountRecordLength = 400;
inline constexpr std::uint8_t kPitchCountsClearedStamp = 99;

struct PitchCountRecord {
  // (month 1..12, day 1..31): the byte of a date lies at (day - 1) * 12 + (month - 1),
  // so every date has its own byte and impossible dates are simply unused.
  Array2<std::uint8_t, 1, 12, 1, 31> PitchesOnDate;
  std::uint8_t ClearedStamp = 0;  // kPitchCountsClearedStamp once the table was cleared
  SpareBytes<27> Field373;
};

template <class Io>
void Fields(Io& io, PitchCountRecord& r) {
  io(r.PitchesOnDate, r.ClearedStamp, r.Field373);
}

// Pitches thrown on a date; 0 for a date outside the table.
int PitchesOn(const PitchCountRecord& record, int month, int day);

// Adds a game's pitches to a date, keeping the byte at most 255. A date
// outside the table changes nothing.
void AddPitches(PitchCountRecord& record, int month, int day, int pitches);

}  // namespace zephra::store

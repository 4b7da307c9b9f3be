/*
 * Reads or raises the count of one date, checking the date against the table's own bounds first.
 */
#include "store/records/players/pitch_count_record.h"

#include "store/basics/numbers.h"

namespace zephra::store {

namespace {
using DateTable = decltype(PitchCountRecord::PitchesOnDate);
}  // namespace

int PitchesOn(const PitchCountRecord& record, int month, int day) {
  if (!DateTable::Contains(month, day)) return 0;
  return record.PitchesOnDate(month, day);
}

void AddPitches(PitchCountRecord& record, int month, int day, int pitches) {
  if (!DateTable::Contains(month, day)) return;
  std::uint8_t& count = record.PitchesOnDate(month, day);
  // Adding in 64 bits lets 250 + 10 be stored as 255 rather than wrapping to 4.
  count = ClampToByte(static_cast<std::int64_t>(count) + pitches);
}

}  // namespace zephra::store

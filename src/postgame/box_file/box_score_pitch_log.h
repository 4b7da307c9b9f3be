#pragma once

#include <cstdint>

#include "postgame/box_file/box_pitch_log_entry.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// Records 5 and 6 of a box-score file: pitch-log entries 1..200 and
// 201..400; the count is written in record 5 only.
struct BoxScorePitchLog {
  std::int16_t Count = 0;
  store::Array1<BoxPitchLogEntry, 1, 200> Entries;
  bool operator==(const BoxScorePitchLog&) const = default;
};

template <class Io>
void Fields(Io& io, BoxScorePitchLog& r) {
  io(r.Count, r.Entries);
}

}  // namespace zephra::postgame

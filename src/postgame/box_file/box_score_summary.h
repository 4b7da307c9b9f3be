#pragma once

#include <cstddef>
#include <cstdint>

#include "postgame/box_file/box_score_groups.h"
#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// The short view of record 1 read with this record length.
inline constexpr std::size_t kBoxSummaryRecordLength = 20000;

// An older, shorter form of record 1 (19996 bytes): the same groups with
// 85-character text lines and without the situation counters and the later
// groups. On a record 1 written today it agrees only in bytes 0..158; from
// there on its fields fall on other bytes. Its line fields also serve other
// reports as a shared line buffer.
struct BoxScoreSummary {
  BoxHeader Header;
  store::Array1<store::FixedText<85>, 1, 80> Lines;
  BoxGameLines Game;
  store::SpareBytes<2025> Filler;
  store::SpareBytes<1> Reserved19995;
  bool operator==(const BoxScoreSummary&) const = default;
};

template <class Io>
void Fields(Io& io, BoxScoreSummary& r) {
  io(r.Header, r.Lines, r.Game, r.Filler, r.Reserved19995);
}

}  // namespace zephra::postgame

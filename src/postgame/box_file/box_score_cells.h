#pragma once

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// Records 3 and 4 of a box-score file: the scoresheet of side 1 and of side 2.
struct BoxScoreTeamCells {
  // (roster slot 1..100, column 1..14).
  store::Array2<store::FixedText<20>, 1, 100, 1, 14> Cells;
  // Per pitcher's roster slot: the situations in which he came in and left.
  store::Array1<store::FixedText<6>, 1, 100> PitcherInCodes;
  store::Array1<store::FixedText<6>, 1, 100> PitcherOutCodes;
  bool operator==(const BoxScoreTeamCells&) const = default;
};

template <class Io>
void Fields(Io& io, BoxScoreTeamCells& r) {
  io(r.Cells, r.PitcherInCodes, r.PitcherOutCodes);
}

}  // namespace zephra::postgame

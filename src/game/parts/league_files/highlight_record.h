#pragma once

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The league's highlights: "Highlights" in the league folder, one record per
// saved play, appended.
inline constexpr char kHighlightsFile[] = "Highlights";
inline constexpr std::size_t kHighlightRecordLength = 1700;
inline constexpr int kHighlightLines = 30;

// A play's first 30 lines of 50 characters and the situation before it.
struct HighlightRecord {
  store::Array1<store::FixedText<50>, 1, kHighlightLines> Lines;
  std::uint8_t Inning = 0;
  std::uint8_t VisitorRuns = 0;
  std::uint8_t HomeRuns = 0;
  store::FixedText<10> Bases;  // "Empty", "1st", ... "1st & 3rd", "Full"
  std::uint8_t Outs = 0;
  std::uint8_t VisitorTeam = 0;
  std::uint8_t HomeTeam = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  bool operator==(const HighlightRecord&) const = default;
};

template <class Io>
void Fields(Io& io, HighlightRecord& r) {
  io(r.Lines, r.Inning, r.VisitorRuns, r.HomeRuns, r.Bases, r.Outs, r.VisitorTeam, r.HomeTeam, r.Month, r.Day);
}

}  // namespace zephra::game

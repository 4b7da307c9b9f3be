/*
 * Builds a batting line from plain int counts, so a test can state just the counts it cares about
 * and leave the extra-base, walk, hit-by-pitch and sacrifice-fly counts at zero.
 */
#pragma once

#include "store/records/players/stat_lines.h"

namespace zephra::test {

// A batting line from its main counts.
inline store::BattingStatLine Line(int ab, int h, int doubles = 0, int triples = 0, int hr = 0, int bb = 0,
                                   int hbp = 0, int sf = 0) {
  store::BattingStatLine line;
  line.AB = static_cast<std::int16_t>(ab);
  line.H = static_cast<std::int16_t>(h);
  // The byte-wide counts must stay within 0 to 255; the cast wraps without notice, so 300 doubles
  // would be stored as 44.
  line.Doubles = static_cast<std::uint8_t>(doubles);
  line.Triples = static_cast<std::uint8_t>(triples);
  line.HR = static_cast<std::uint8_t>(hr);
  line.BB = static_cast<std::int16_t>(bb);
  line.HBP = static_cast<std::uint8_t>(hbp);
  line.SF = static_cast<std::uint8_t>(sf);
  return line;
}

}  // namespace zephra::test

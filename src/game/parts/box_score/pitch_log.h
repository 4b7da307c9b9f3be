#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::game {

// The log holds 1000 entries; the box score keeps the first 400 of them.
inline constexpr int kPitchLogCapacity = 1000;

// One entry of the game's pitch log: the situation when a plate appearance
// or running event began and a line on what came of it. It is held in the
// form the box-score file stores it (143 bytes).
struct PitchLogEntry {
  store::SpareBytes<2> Reserved;
  std::uint8_t Inning = 0;  // 99 a half-inning separator; 0 or 199 a text-only entry
  std::uint8_t Balls = 0;
  std::uint8_t Strikes = 0;
  std::uint8_t Outs = 0;
  std::uint8_t BatterSlot = 0;
  std::uint8_t BattingSide = 0;
  std::uint8_t Side1Runs = 0;
  std::uint8_t Side2Runs = 0;
  store::FixedText<3> Bases;  // the occupied bases as digits, "-" or blank when empty
  store::FixedText<120> Description;
  store::SpareBytes<10> Spare;
  bool operator==(const PitchLogEntry&) const = default;
};

template <class Io>
void Fields(Io& io, PitchLogEntry& e) {
  io(e.Reserved, e.Inning, e.Balls, e.Strikes, e.Outs, e.BatterSlot, e.BattingSide, e.Side1Runs, e.Side2Runs,
     e.Bases, e.Description, e.Spare);
}

}  // namespace zephra::game

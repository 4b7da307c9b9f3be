#pragma once

#include <cstdint>

#include "engine/game/current_play.h"
#include "store/records/fixed_text.h"

namespace zephra::postgame {

// One pitch-log entry as the box-score file stores it (143 bytes). The
// reserved bytes at both ends are kept as they were read.
struct BoxPitchLogEntry {
  store::SpareBytes<2> Reserved;
  std::uint8_t Inning = 0;  // 99 a half-inning separator; 0 or 199 a text-only entry
  std::uint8_t Balls = 0;
  std::uint8_t Strikes = 0;
  std::uint8_t Outs = 0;
  std::uint8_t BatterSlot = 0;
  std::uint8_t BattingSide = 0;
  std::uint8_t Side1Runs = 0;
  std::uint8_t Side2Runs = 0;
  store::FixedText<3> Bases;  // the occupied bases as digits: "", "1" .. "123"
  store::FixedText<120> Description;
  store::SpareBytes<10> Spare;
  bool operator==(const BoxPitchLogEntry&) const = default;
};

template <class Io>
void Fields(Io& io, BoxPitchLogEntry& e) {
  io(e.Reserved, e.Inning, e.Balls, e.Strikes, e.Outs, e.BatterSlot, e.BattingSide, e.Side1Runs, e.Side2Runs,
     e.Bases, e.Description, e.Spare);
}

// The game's log entry into the file's form, counters narrowed to a byte.
void StoreLogEntry(const engine::PitchLogEntry& from, BoxPitchLogEntry& to);
// The file's entry back into the game's log; a base digit other than 1..3
// names no base.
void RestoreLogEntry(const BoxPitchLogEntry& from, engine::PitchLogEntry& to);

}  // namespace zephra::postgame

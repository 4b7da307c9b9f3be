#include "postgame/box_file/box_pitch_log_entry.h"

#include <string_view>

#include "postgame/box_file/box_values.h"

namespace zephra::postgame {

namespace {

engine::BaseState BasesFromDigits(std::string_view digits) {
  int bits = 0;
  for (char c : digits) {
    if (c >= '1' && c <= '3') bits |= 1 << (c - '1');
  }
  return static_cast<engine::BaseState>(bits);
}

// The stored text without the blanks that pad it on the right.
std::string_view Unpadded(std::string_view raw) {
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
  return raw;
}

}  // namespace

void StoreLogEntry(const engine::PitchLogEntry& from, BoxPitchLogEntry& to) {
  to.Inning = Byte(from.Inning);
  to.Balls = Byte(from.Balls);
  to.Strikes = Byte(from.Strikes);
  to.Outs = Byte(from.Outs);
  to.BatterSlot = Byte(from.BatterSlot);
  to.BattingSide = Byte(from.BattingSide);
  to.Side1Runs = Byte(from.Side1Runs);
  to.Side2Runs = Byte(from.Side2Runs);
  to.Bases = engine::Text(from.Bases);
  to.Description = from.Description.View();
}

void RestoreLogEntry(const BoxPitchLogEntry& from, engine::PitchLogEntry& to) {
  to.Inning = from.Inning;
  to.Balls = from.Balls;
  to.Strikes = from.Strikes;
  to.Outs = from.Outs;
  // The batter's slot and side index the rosters: others name no batter.
  const bool batter = from.BatterSlot <= store::kRosterSlots && from.BattingSide <= 2;
  to.BatterSlot = batter ? from.BatterSlot : 0;
  to.BattingSide = batter ? from.BattingSide : 0;
  to.Side1Runs = from.Side1Runs;
  to.Side2Runs = from.Side2Runs;
  to.Bases = BasesFromDigits(from.Bases.Raw());
  to.Description = Unpadded(from.Description.Raw());
}

}  // namespace zephra::postgame

#pragma once

#include <cstdint>

#include "ratings/corrections/correction_rows.h"

namespace zephra::store {
struct PlayerRecord;
struct BattingStatLine;
}  // namespace zephra::store

// The whole-number fields the correction rows name, read and written in
// their own widths.
namespace zephra::ratings {

// One field of a record: a byte or a 16-bit number.
class NumberField {
 public:
  explicit NumberField(std::uint8_t& byte) : byte_(&byte) {}
  explicit NumberField(std::int16_t& word) : word_(&word) {}
  int Get() const { return byte_ != nullptr ? *byte_ : *word_; }
  // Clamped to the field's range.
  void Set(int value);

 private:
  std::uint8_t* byte_ = nullptr;
  std::int16_t* word_ = nullptr;
};

NumberField FieldOf(store::PlayerRecord& player, FieldRef field);
NumberField CounterOf(store::BattingStatLine& line, Counter counter);
store::BattingStatLine& LineOf(store::PlayerRecord& player, Line line);

// Sets the chosen counters of the batting or against totals to the sum of
// their two rows.
void RecomputeTotals(store::PlayerRecord& player, bool against, std::uint16_t counters);

}  // namespace zephra::ratings

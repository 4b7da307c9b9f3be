#pragma once

#include <cstdint>

#include "ratings/corrections/correction_rows.h"

namespace zephra::store {
struct PlayerRecord;
struct PlayerRecord2;
struct BattingStatLine;
}  // namespace zephra::store

// The whole-number fields the correction rows name, read and written in
// their own widths.
namespace zephra::ratings {

// One field of a record: a byte, a 16-bit or a 32-bit number.
class NumberField {
 public:
  explicit NumberField(std::uint8_t& byte) : byte_(&byte) {}
  explicit NumberField(std::int16_t& word) : word_(&word) {}
  explicit NumberField(std::int32_t& whole) : whole_(&whole) {}
  int Get() const { return byte_ != nullptr ? *byte_ : word_ != nullptr ? *word_ : *whole_; }
  // Clamped to the field's range.
  void Set(int value);

 private:
  std::uint8_t* byte_ = nullptr;
  std::int16_t* word_ = nullptr;
  std::int32_t* whole_ = nullptr;
};

// A field of the player's record; an extended-record field is read from
// `extended`, and only a row engine that has one names such a field.
NumberField FieldOf(store::PlayerRecord& player, FieldRef field);
NumberField FieldOf(store::PlayerRecord& player, store::PlayerRecord2& extended, FieldRef field);
NumberField CounterOf(store::BattingStatLine& line, Counter counter);
store::BattingStatLine& LineOf(store::PlayerRecord& player, Line line);

// Sets the chosen counters of the batting or against totals to the sum of
// their two rows.
void RecomputeTotals(store::PlayerRecord& player, bool against, std::uint16_t counters);

}  // namespace zephra::ratings

#include "store/records/field_offset.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

// Bytes that differ from field to field, so a field read at a wrong offset
// or width shows.
std::vector<std::uint8_t> PatternedRecord(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// A field read alone holds what the whole record's decoding gives it:
// texts, scalars in records within records, and array elements.
TEST(FieldOffsetTest, AFieldReadAloneMatchesTheWholeRecord) {
  const std::vector<std::uint8_t> bytes = PatternedRecord(PackedSize<PlayerRecord>());
  PlayerRecord whole;
  DecodeRecord(bytes.data(), bytes.size(), whole);
  PlayerRecord alone;
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.LastName; });
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.BuntSac; });
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.SeasonBatting.AB; });
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.Pitching[2].G; });
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.PitcherType; });
  DecodeField(bytes, alone, [](PlayerRecord& r) -> auto& { return r.Team; });
  EXPECT_EQ(alone.LastName, whole.LastName);
  EXPECT_EQ(alone.BuntSac, whole.BuntSac);
  EXPECT_EQ(alone.SeasonBatting.AB, whole.SeasonBatting.AB);
  EXPECT_EQ(alone.Pitching[2].G, whole.Pitching[2].G);
  EXPECT_EQ(alone.PitcherType, whole.PitcherType);
  EXPECT_EQ(alone.Team, whole.Team);
  EXPECT_NE(whole.Team, 0);
}

// Bytes cut short read as zeros past their end, as a short record does.
TEST(FieldOffsetTest, AFieldPastTheBytesReadsAsZero) {
  const std::vector<std::uint8_t> bytes = PatternedRecord(100);
  PlayerRecord p;
  p.Team = 5;
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.Team; });
  EXPECT_EQ(p.Team, 0);
}

}  // namespace
}  // namespace zephra::store

#include "store/records/packed_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fields out of memory order, with padding between them and a text and an
// array of records: the layout must follow the field list, not the memory.
struct Line {
  std::int16_t AB = 0;
  std::uint8_t HR = 0;
};

template <class Io>
void Fields(Io& io, Line& r) {
  io(r.AB, r.HR);
}

struct Mixed {
  std::uint8_t Byte = 0;
  std::int32_t Long = 0;
  FixedText<5> Name;
  double Double = 0;
  Array1<Line, 1, 3> Lines;
  float Single = 0;
};

template <class Io>
void Fields(Io& io, Mixed& r) {
  io(r.Name, r.Long, r.Lines, r.Byte, r.Double, r.Single);
}

Bytes RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 draw(seed);
  Bytes bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(draw());
  return bytes;
}

// Decoding with the layout gives the record the field walk gives, which
// encodes back to the bytes; a span cut short reads as zeros past its end.
template <class T>
void ExpectSameAsTheFieldWalk() {
  const std::size_t size = PackedSize<T>();
  const PackedLayout<T>& layout = PackedLayout<T>::Of();
  for (const std::size_t length : {size, size / 2 + 1, std::size_t{0}}) {
    SCOPED_TRACE(length);
    const Bytes full = RandomBytes(size, static_cast<unsigned>(size + length));
    const std::span<const std::uint8_t> bytes(full.data(), length);
    auto walked = std::make_unique<T>();
    auto laid = std::make_unique<T>();
    DecodeRecord(bytes.data(), bytes.size(), *walked);
    layout.Decode(bytes, *laid);
    Bytes fromWalk(size, 0xEE);
    Bytes fromLayout(size, 0x11);
    EncodeRecord(*walked, fromWalk.data());
    layout.Encode(*laid, fromLayout.data());
    EXPECT_EQ(fromLayout, fromWalk);
    Bytes expected(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    expected.resize(size, 0);
    EXPECT_EQ(fromLayout, expected);
    EXPECT_TRUE(layout.Matches(*laid, fromWalk));
    EXPECT_FALSE(layout.Matches(*laid, std::span<const std::uint8_t>(fromWalk).first(size - 1)));
    for (const std::size_t changed : {std::size_t{0}, size / 3, size - 1}) {
      Bytes other = fromWalk;
      other[changed] ^= 0x5A;
      EXPECT_FALSE(layout.Matches(*laid, other)) << "byte " << changed;
    }
  }
}

TEST(PackedLayoutTest, RecordsDecodeAndEncodeAsTheFieldWalkDoes) {
  ExpectSameAsTheFieldWalk<Mixed>();
  ExpectSameAsTheFieldWalk<PlayerRecord>();
  ExpectSameAsTheFieldWalk<PlayerRecord2>();
  ExpectSameAsTheFieldWalk<PlayerRecord3>();
  ExpectSameAsTheFieldWalk<PitchCountRecord>();
  ExpectSameAsTheFieldWalk<PlayoffStatsRecord>();
}

TEST(PackedLayoutTest, FieldsOutOfMemoryOrderLieWhereTheFieldListPutsThem) {
  Mixed record;
  record.Name = "Abc";
  record.Long = 0x01020304;
  record.Lines[2].AB = 0x0506;
  record.Byte = 7;
  Bytes out(PackedSize<Mixed>(), 0xEE);
  PackedLayout<Mixed>::Of().Encode(record, out.data());
  EXPECT_EQ(out[0], 'A');
  EXPECT_EQ(out[3], ' ');
  EXPECT_EQ(out[5], 0x04);
  EXPECT_EQ(out[8], 0x01);
  EXPECT_EQ(out[12], 0x06);  // the second line, after one of three bytes
  EXPECT_EQ(out[13], 0x05);
  EXPECT_EQ(out[18], 7);
  EXPECT_GT(PackedLayout<Mixed>::Of().RunCount(), 1u);
}

}  // namespace
}  // namespace zephra::store

/*
 * Checks how the record codec turns structs into bytes and back, and how the indexed arrays it
 * stores guard their bounds. Each local struct names its members once in a Fields overload, and
 * the order of that list is the stored order. The tests compare exact bytes for scalars, texts and
 * arrays, send a whole record both ways and decode one that is cut short.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

struct Line {
  std::int16_t AB = 0;
  std::uint8_t HR = 0;
};

template <class Io>
void Fields(Io& io, Line& r) {
  io(r.AB, r.HR);
}

// Changing a member here shifts fixed numbers in the tests: Name ends at byte 5, Short at 7, Grid
// starts at 24 and the whole record takes 36 bytes.
struct Sample {
  FixedText<5> Name;
  std::int16_t Short = 0;
  std::int32_t Long = 0;
  std::uint8_t Byte = 0;
  float Single = 0;
  double Double = 0;
  Array2<std::uint8_t, 1, 3, 1, 2> Grid;
  Array1<Line, 1, 2> Lines;
};

template <class Io>
void Fields(Io& io, Sample& r) {
  io(r.Name, r.Short, r.Long, r.Byte, r.Single, r.Double, r.Grid, r.Lines);
}

using Bytes = std::vector<std::uint8_t>;

template <class T>
Bytes Encode(T value) {
  struct One {
    T v;
  } one{value};
  // The filler is nonzero so that a byte the encoder counts but does not write shows up as 0xEE.
  Bytes out(sizeof(T) + 8, 0xEE);
  Encoder encoder(out.data(), out.size());
  Walk(encoder, one.v);
  out.resize(encoder.Position());
  return out;
}

TEST(RecordCodecTest, ScalarsAreLittleEndian) {
  EXPECT_EQ(Encode<std::int16_t>(-2), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(Encode<std::int16_t>(0x1234), (Bytes{0x34, 0x12}));
  EXPECT_EQ(Encode<std::int32_t>(0x01020304), (Bytes{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(Encode<std::int32_t>(-1), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Encode<std::uint8_t>(200), (Bytes{200}));
  EXPECT_EQ(Encode<float>(1.0f), (Bytes{0x00, 0x00, 0x80, 0x3F}));
  EXPECT_EQ(Encode<double>(-2.0), (Bytes{0, 0, 0, 0, 0, 0, 0x00, 0xC0}));
}

TEST(RecordCodecTest, PackedSizeHasNoPadding) {
  // 5 + 2 + 4 + 1 + 4 + 8 + 6 + 2 * 3
  EXPECT_EQ(PackedSize<Sample>(), 36u);
  EXPECT_EQ(PackedSize<Line>(), 3u);
}

TEST(RecordCodecTest, EveryFieldKindRoundTrips) {
  Sample in;
  in.Name.Set("Abe");
  in.Short = -12345;
  in.Long = 2000000000;
  in.Byte = 255;
  in.Single = 0.1f;
  in.Double = 3.141592653589793;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) in.Grid(i, j) = static_cast<std::uint8_t>(i * 10 + j);
  in.Lines[1] = {300, 7};
  in.Lines[2] = {-1, 0};

  const Bytes bytes = EncodeRecord(in);
  ASSERT_EQ(bytes.size(), 36u);
  Sample out;
  DecodeRecord(bytes.data(), bytes.size(), out);
  EXPECT_EQ(out.Name.Str(), "Abe");
  EXPECT_EQ(out.Short, -12345);
  EXPECT_EQ(out.Long, 2000000000);
  EXPECT_EQ(out.Byte, 255);
  EXPECT_EQ(out.Single, 0.1f);
  EXPECT_EQ(out.Double, 3.141592653589793);
  EXPECT_EQ(out.Grid, in.Grid);
  EXPECT_EQ(out.Lines[1].AB, 300);
  EXPECT_EQ(out.Lines[2].AB, -1);
  // Encoding the decoded record again compares all 36 bytes, which takes in the HR values that no
  // line above checks.
  EXPECT_EQ(EncodeRecord(out), bytes);
}

TEST(RecordCodecTest, ArraysStoreTheFirstIndexFastest) {
  Sample in;
  // Each cell gets its own value, 21 for (2, 1) and 12 for (1, 2), so storing the second index
  // fastest would put 12 in the second byte.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) in.Grid(i, j) = static_cast<std::uint8_t>(i * 10 + j);
  const Bytes bytes = EncodeRecord(in);
  const std::size_t gridStart = 5 + 2 + 4 + 1 + 4 + 8;
  // (i, j) at (i - 1) + (j - 1) * 3
  EXPECT_EQ(bytes[gridStart + 0], 11);
  EXPECT_EQ(bytes[gridStart + 1], 21);
  EXPECT_EQ(bytes[gridStart + 2], 31);
  EXPECT_EQ(bytes[gridStart + 3], 12);
  EXPECT_EQ(bytes[gridStart + 5], 32);
}

TEST(RecordCodecTest, TextsArePaddedWithBlanksAndCutToWidth) {
  Sample in;
  in.Name.Set("Ab");
  Bytes bytes = EncodeRecord(in);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "Ab   ");

  in.Name.Set("Abcdefgh");
  bytes = EncodeRecord(in);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "Abcde");
  EXPECT_EQ(bytes[5], 0);  // the next field is untouched by the long text
}

TEST(RecordCodecTest, TextsAreTrimmedOnUseButKeptAsStored) {
  FixedText<8> text;
  EXPECT_EQ(text.Str(), "");  // a never-written record holds zero bytes
  text.bytes = {' ', 'A', ' ', 'B', ' ', ' ', '\0', ' '};
  EXPECT_EQ(text.Str(), "A B");
  // The length is given because the literal contains a zero byte, where a view made from the
  // pointer alone would end.
  EXPECT_EQ(text.Raw(), std::string_view(" A B  \0 ", 8));
}

TEST(RecordCodecTest, ShortInputDecodesAsZeros) {
  Sample in;
  in.Name.Set("Zed");
  in.Short = 99;
  in.Long = 77;
  Bytes bytes = EncodeRecord(in);
  bytes.resize(7);  // the name and the 16-bit field only
  Sample out;
  // A value other than the default shows that decoding overwrites a field the input does not
  // reach.
  out.Long = 5;
  DecodeRecord(bytes.data(), bytes.size(), out);
  EXPECT_EQ(out.Name.Str(), "Zed");
  EXPECT_EQ(out.Short, 99);
  EXPECT_EQ(out.Long, 0);
  EXPECT_EQ(out.Double, 0.0);
}

TEST(IndexedArrayTest, IndexesOutsideTheTableAreRefused) {
  Array1<int, 1, 3> one;
  one[3] = 4;
  EXPECT_EQ(one[3], 4);
  EXPECT_THROW(one[0], std::out_of_range);
  EXPECT_THROW(one[4], std::out_of_range);
  Array2<int, 0, 2, 1, 2> two;
  // Each index is held to its own bounds. With the first index fastest, (3, 1) would fall on
  // position 3, the cell of (0, 2), so a check of the flat position alone would let it through.
  EXPECT_THROW(two(3, 1), std::out_of_range);
  EXPECT_THROW(two(0, 0), std::out_of_range);
  EXPECT_NO_THROW(two(2, 2));
}

}  // namespace
}  // namespace zephra::store

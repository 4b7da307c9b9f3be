#include "generator/picture_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zephra::generator {
namespace {

constexpr std::size_t kRunsStart = 14 + 40 + 4 * 256;

// A run is at most 255 pixels: a 300-pixel row of one colour is two runs.
TEST(PictureFileTest, RowsAreRunsOfOneColourFromTheBottomUp) {
  Picture picture(300, 2, 0x112233);
  picture.At(0, 0) = 0xFFFFFF;  // the top row's first pixel
  const std::vector<std::uint8_t> bytes = EncodeBitmap(picture);
  ASSERT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[14 + 16], 1);  // run-length coded, 8 bits a pixel
  const std::vector<std::uint8_t> runs(bytes.begin() + kRunsStart, bytes.end());
  const std::vector<std::uint8_t> expected = {255, 1, 45, 1, 0, 0,         // bottom row
                                              1, 0, 255, 1, 44, 1, 0, 0,  // top row
                                              0, 1};
  EXPECT_EQ(runs, expected);
  // The palette in the order the colours first show from the top, each as
  // blue, green, red: white, then the background.
  EXPECT_EQ(bytes[54], 0xFF);
  EXPECT_EQ(bytes[58], 0x33);
  EXPECT_EQ(bytes[60], 0x11);
}

TEST(PictureFileTest, MoreThan256ColoursIsRefused) {
  Picture picture(257, 1);
  for (int x = 0; x < 257; ++x) picture.At(x, 0) = static_cast<std::uint32_t>(x);
  EXPECT_THROW(EncodeBitmap(picture), std::runtime_error);
}

}  // namespace
}  // namespace zephra::generator

#include "platform/qt/controls/qt_fixed_font.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zephra::platform {
namespace {

// Columns of text line up only when every character is as wide as another.
TEST(FixedFontTest, EveryCharacterIsAsWide) {
  const QFont font = FixedPitchFont(9);
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 9);
  const QFontMetrics metrics(font);
  EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
  EXPECT_EQ(metrics.horizontalAdvance("1.000"), metrics.horizontalAdvance("MMMMM"));
}

}  // namespace
}  // namespace zephra::platform

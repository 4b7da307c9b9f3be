/*
 * Converts Windows-1252 text to Unicode and back: byte 80 hex is the euro sign, and a character
 * that has no byte becomes "?".
 */
#include <gtest/gtest.h>

#include "platform/qt/qt_text.h"

namespace zephra::platform {
namespace {

TEST(QtTextTest, SingleByteTextsConvertBothWays) {
  const std::string text = "Jos\xE9 \x80 \x93quote\x94";
  const QString unicode = ToQString(text);
  EXPECT_EQ(unicode, QString::fromUtf8("José € “quote”"));
  EXPECT_EQ(FromQString(unicode), text);
  EXPECT_EQ(FromQString(QString::fromUtf8("日")), "?");
}

}  // namespace
}  // namespace zephra::platform

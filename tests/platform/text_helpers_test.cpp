/*
 * Checks the trimming, padding and lookup helpers on short texts. One family of trims drops spaces
 * only, while TrimmedText and RightTrimmedText also drop zero bytes.
 */
#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace zephra::platform {
namespace {

using namespace std::string_view_literals;

// Each trim drops only its own characters and only at its own ends.
TEST(TextHelpersTest, EachTrimDropsItsPaddingAtItsEnds) {
  // In "\0 to left \0" the zeros are outermost, so the space trims change nothing, while
  // TrimmedText goes through both kinds and leaves "to left". A zero inside the text, as in
  // "a\0b", stays. The sv suffix keeps the full length, where a plain C string would end at the
  // first zero.
  const struct {
    std::string_view text;
    std::string_view trimmed, right, left, record, recordRight;
  } cases[] = {
      {""sv, ""sv, ""sv, ""sv, ""sv, ""sv},
      {"   \0\0 "sv, "\0\0"sv, "   \0\0"sv, "\0\0 "sv, ""sv, ""sv},
      {"x"sv, "x"sv, "x"sv, "x"sv, "x"sv, "x"sv},
      {"  to left  "sv, "to left"sv, "  to left"sv, "to left  "sv, "to left"sv, "  to left"sv},
      {"\0 to left \0"sv, "\0 to left \0"sv, "\0 to left \0"sv, "\0 to left \0"sv, "to left"sv, "\0 to left"sv},
      {" a\0b "sv, "a\0b"sv, " a\0b"sv, "a\0b "sv, "a\0b"sv, " a\0b"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trimmed(c.text), c.trimmed) << c.text.size();
    EXPECT_EQ(RightTrimmed(c.text), c.right) << c.text.size();
    EXPECT_EQ(LeftTrimmed(c.text), c.left) << c.text.size();
    EXPECT_EQ(TrimmedText(c.text), c.record) << c.text.size();
    EXPECT_EQ(RightTrimmedText(c.text), c.recordRight) << c.text.size();
  }
}

TEST(TextHelpersTest, TrimmedOfDropsTheGivenCharacters) {
  EXPECT_EQ(TrimmedOf("\t 12 \t"sv, " \t"), "12");
  // CR is not in the given set, so it shields what lies behind it.
  EXPECT_EQ(TrimmedOf("\r12\r"sv, " \t"), "\r12\r");
  EXPECT_EQ(RightTrimmedOf("\t12 \r"sv, " \t\r"), "\t12");
}

TEST(TextHelpersTest, PaddedPadsOrCutsToTheWidth) {
  EXPECT_EQ(Padded("ab", 4), "ab  ");
  // Text that is too long loses its end and keeps its first characters.
  EXPECT_EQ(Padded("abcdef", 4), "abcd");
  EXPECT_EQ(Padded("", 2), "  ");
}

TEST(TextHelpersTest, OneOfFindsAValueInAListOrATable) {
  EXPECT_TRUE(OneOf(std::string("IP"), {"OB", "IP"}));
  // Values are compared whole, so "I" does not match "IP".
  EXPECT_FALSE(OneOf("I"sv, {"OB"sv, "IP"sv}));
  constexpr int kSpots[] = {3, 5, 7};
  EXPECT_TRUE(OneOf(5, kSpots));
  EXPECT_FALSE(OneOf(4, kSpots));
  constexpr std::array<std::string_view, 2> kWords = {"Date", "Team"};
  EXPECT_TRUE(OneOf("Team"sv, kWords));
}

}  // namespace
}  // namespace zephra::platform

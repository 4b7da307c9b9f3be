/*
 * Checks that TrimBlanks removes blanks and NULs at the ends but keeps a NUL inside; the sv suffix
 * matters, as a plain literal would end at its first NUL.
 */
#include "narration/phrase_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zephra::narration {
namespace {

using namespace std::string_view_literals;

TEST(TrimBlanksTest, DropsBlanksAndNulsAtBothEndsOnly) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {""sv, ""sv},
      {"   \0\0 "sv, ""sv},
      {"x"sv, "x"sv},
      {"\0 to left \0"sv, "to left"sv},
      {" a\0b "sv, "a\0b"sv},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << c.text.size();
}

}  // namespace
}  // namespace zephra::narration

#include <gtest/gtest.h>

#include "store/basics/line_writer.h"

namespace zephra::store {
namespace {

TEST(LineWriterTest, MovesToAColumnOrToThatColumnOfANewLine) {
  struct Case {
    const char* before;
    int column;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Padded with blanks up to column 6 (five characters in front of it).
      {"abc", 6, {"abc  x"}},
      // Exactly at the column: nothing added, no new line.
      {"abcde", 6, {"abcdex"}},
      // Already past it: the line ends, the next is padded to the column.
      {"abcdefg", 6, {"abcdefg", "     x"}},
      // Column 1 and below are the start of the line.
      {"", 1, {"x"}},
      {"", 0, {"x"}},
  };
  for (const Case& c : cases) {
    LineWriter page;
    page.Write(c.before);
    page.TabTo(c.column);
    page.Write('x');
    page.EndLine();
    EXPECT_EQ(page.Lines(), c.lines) << c.before << " to " << c.column;
  }
}

TEST(LineWriterTest, FitsFieldsToTheirWidth) {
  struct Case {
    std::string got;
    std::string want;
  };
  const Case cases[] = {
      {RightJustified("42", 5), "   42"},
      {RightJustified("123456", 4), "3456"},  // keeps its last characters
      {LeftPadded("Ab", 4), "Ab  "},
      {LeftPadded("Abcdef", 4), "Abcd"},  // keeps its first characters
      {std::string(Left("Abcdef", 2)), "Ab"},
      {std::string(Left("Ab", 9)), "Ab"},
      {RightJustified("x", 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(LineWriterTest, KeepsLinesInOrderAndLeavesTheOpenLineOut) {
  LineWriter page;
  page.Line("one");
  page.Line("");
  page.Write("open");
  EXPECT_EQ(page.Lines(), (std::vector<std::string>{"one", ""}));
}

}  // namespace
}  // namespace zephra::store

#include "store/basics/csv_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephra::store {
namespace {

using Items = std::vector<std::string>;

// Each line holding items, with its number; the stream is the same items
// one after another.
TEST(CsvItemsTest, LinesKeepTheStreamsItemsAndTheFilesLineNumbers) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, Items>> lines;
  };
  const Case cases[] = {
      {"a,b\r\nc\r\n", {{1, {"a", "b"}}, {2, {"c"}}}},
      {"a\n\n  \nb, c ,\"d,e\"\n", {{1, {"a"}}, {4, {"b", "c", "d,e"}}}},
      {"a\rb\r\n\r\nc", {{1, {"a"}}, {2, {"b"}}, {4, {"c"}}}},
      // A comma before a line end adds an empty item to its line.
      {"a,\nb,", {{1, {"a", ""}}, {2, {"b", ""}}}},
      // A quoted item's line end is its own; the item is on the line it starts.
      {"\"x\ny\",z\nw\n", {{1, {"x\ny", "z"}}, {3, {"w"}}}},
      {"", {}},
      {"\n\n", {}},
  };
  for (const Case& c : cases) {
    const std::vector<CsvLine> lines = ReadCsvLines(c.text);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    Items stream;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].Number, c.lines[i].first) << c.text;
      EXPECT_EQ(lines[i].Items, c.lines[i].second) << c.text;
      stream.insert(stream.end(), c.lines[i].second.begin(), c.lines[i].second.end());
    }
    EXPECT_EQ(ReadCsvItems(c.text), stream) << c.text;
  }
}

}  // namespace
}  // namespace zephra::store

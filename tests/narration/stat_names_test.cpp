/*
 * Loads the name tables in start-up order and compares them with lists read from text files beside
 * the tests. The fixture runs LoadRecordStatNames first, each test then calls LoadStatNames
 * itself, and the results are read through Names(). Two tests sweep a whole range of codes against
 * a list, so a name stored under a wrong code fails as surely as a misspelt one. The last test
 * checks single entries by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "support/source_folders.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/stat_names.h"
#include "narration/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;

// A list of "code|name|title" lines (title optional) by code.
std::map<int, std::pair<std::string, std::string>> ReadNameList(const char* file) {
  // A list that can't be opened reads as an empty map, which the size checks in the tests turn
  // into a failure.
  std::ifstream in(zephra::test::SourceFolder() / "tests" / "narration" / file);
  std::map<int, std::pair<std::string, std::string>> names;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t first = line.find('|');
    const std::size_t second = line.find('|', first + 1);
    // For "30|At Bats vs Lefty|AB" the bars are at 2 and 19, so the name is the 19 - 2 - 1 = 16
    // characters between them. With no second bar the name runs to the end of the line.
    const std::string name = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string title = second == std::string::npos ? "" : line.substr(second + 1);
    // Each line must start with a number, because std::stoi throws otherwise. A repeated code
    // replaces the earlier entry and so lowers the size the tests check.
    names[std::stoi(line.substr(0, first))] = {name, title};
  }
  return names;
}

class StatNamesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The fielding names take the position abbreviations that the word
    // tables fill before the statistic names at start-up.
    LoadRecordStatNames();
  }
};

// Screens recognise statistics by their long names in upper case, so every
// name and title is pinned letter for letter, and every other code is empty.
TEST_F(StatNamesTest, EveryStatisticNameAndTitleIsExact) {
  LoadStatNames();
  const auto expected = ReadNameList("stat_column_names.txt");
  ASSERT_EQ(expected.size(), 425u);
  const NameTables& names = Names();
  // The loop reads slots 0 to 776, so both tables need at least 777 entries.
  for (int code = 0; code <= 776; ++code) {
    const auto it = expected.find(code);
    EXPECT_EQ(names.StatColumnNames[code], it == expected.end() ? "" : it->second.first) << code;
    EXPECT_EQ(names.StatColumnTitles[code], it == expected.end() ? "" : it->second.second) << code;
  }
}

TEST_F(StatNamesTest, EveryRecordCategoryNameIsExact) {
  LoadStatNames();
  const auto expected = ReadNameList("record_category_names.txt");
  ASSERT_EQ(expected.size(), 161u);
  // Categories count from 1; slot 0 is not checked.
  for (int category = 1; category <= 595; ++category) {
    const auto it = expected.find(category);
    EXPECT_EQ(Names().RecordCategoryNames[category], it == expected.end() ? "" : it->second.first) << category;
  }
}

TEST_F(StatNamesTest, NamesTheScreensLookFor) {
  LoadStatNames();
  const NameTables& names = Names();
  EXPECT_EQ(names.StatColumnNames[30], "At Bats vs Lefty");
  EXPECT_EQ(names.StatColumnTitles[30], "AB");
  EXPECT_EQ(names.StatColumnNames[101], "Slugging Pct on Road");
  EXPECT_EQ(names.StatColumnTitles[101], "Slg");
  // Two codes may carry the same wording, so a name alone does not identify its code.
  EXPECT_EQ(names.StatColumnNames[116], names.StatColumnNames[101]);
  EXPECT_EQ(names.StatColumnNames[308], "Chances/Total");
  EXPECT_EQ(names.StatColumnNames[309], "");
  EXPECT_EQ(names.RecordCategoryNames[110], "Triples vs LHB");
  EXPECT_EQ(names.RecordCategoryNames[119], "");
  EXPECT_EQ(names.PositionAbbreviations[9], "RF");
  EXPECT_EQ(names.PositionAbbreviations[0], "");
}

}  // namespace
}  // namespace zephra::narration

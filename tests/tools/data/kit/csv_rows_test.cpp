/*
 * Covers the helpers shared by the data tools: cutting comma-separated text into rows, counting
 * and reading player records, locating input folders, and running a tool so that a stop becomes a
 * message. The row reader counts items and does not trust line ends, which explains several of the
 * expected results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/recording_dialogs.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

// The rows come in by value, so reading them to the end does not move the caller's position.
std::vector<std::vector<std::string>> AllRows(CsvRows rows, bool header) {
  if (header) rows.SkipHeader();
  std::vector<std::vector<std::string>> out;
  while (rows.Next()) {
    std::vector<std::string> row;
    for (int c = 1; c <= rows.ItemsPerRow(); ++c) row.push_back(rows.Item(c));
    out.push_back(row);
  }
  return out;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvRowsTest, ItemsAreCutIntoRowsOfTheToolsCount) {
  struct Case {
    const char* what;
    const char* text;
    int perRow;
    bool header;
    Rows expected;
  };
  // In the shifting case the five items 1 to 5 are dealt out in pairs, giving 1 2, then 3 4, then
  // 5 and an empty item, although the file's lines were split differently.
  const Case cases[] = {
      {"a quoted item keeps its comma", "id,name\n7,\"Smith, Joe\"\n", 2, true, {{"7", "Smith, Joe"}}},
      {"a line end ends an item as a comma does", "a,b\nc,d\ne,f\n", 3, false, {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"a short last row has its missing items empty", "h1,h2,h3\n1,2,3\n4\n", 3, true,
       {{"1", "2", "3"}, {"4", "", ""}}},
      {"a row with another count shifts the later rows", "1,2\n3\n4,5\n", 2, false, {{"1", "2"}, {"3", "4"}, {"5", ""}}},
      {"a header only holds no row", "x,y\n", 2, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AllRows(CsvRows(c.text, c.perRow, "test.csv"), c.header), c.expected);
  }
}

TEST(CsvRowsTest, RowsAreNumberedWithTheHeaderAndReadNumbersByTheirLeadingPart) {
  CsvRows rows("year,games\n1927,155x\n", 2, "teams.csv");
  rows.SkipHeader();
  ASSERT_TRUE(rows.Next());
  // The header counts as row 1, so the number matches the line a user sees in the file.
  EXPECT_EQ(rows.RowNumber(), 2);
  EXPECT_EQ(rows.Number(1), 1927);
  EXPECT_EQ(rows.Number(2), 155);
  // Asking past the end of a row gives an empty item, not a failure.
  EXPECT_EQ(rows.Item(3), "");
  EXPECT_FALSE(rows.Next());
}

TEST(StrTest, ANonNegativeNumberGetsOneLeadingBlank) {
  EXPECT_EQ(store::Str(5), " 5");
  EXPECT_EQ(store::Str(0), " 0");
  EXPECT_EQ(store::Str(-5), "-5");
}

class ToolKitFilesTest : public test::DataTreeTest {};

TEST_F(ToolKitFilesTest, RecordsAreCountedWithAHalfAddedOrWholeOnly) {
  struct Case {
    std::size_t bytes;
    int addHalf, wholeOnly;
  };
  // The default rule adds half a record of 1200 bytes before dividing: 1799 + 600 is 2399 and
  // gives 1, while 1800 + 600 is 2400 and gives 2. The whole-only rule just divides, so 1199 gives
  // 0.
  const Case cases[] = {{0, 0, 0}, {1199, 1, 0}, {1200, 1, 1}, {1799, 1, 1}, {1800, 2, 1}, {3000, 3, 2}};
  const std::filesystem::path file = folder_ / "BBPLAYER";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::filesystem::remove(file);
    if (c.bytes > 0) {
      // With a record length of 1, one byte written at this position stretches the file to exactly
      // that many bytes. The zero case writes nothing and tests a missing file.
      store::RecordFile(file, 1).WriteBytes(c.bytes, std::vector<std::uint8_t>{1});
    }
    EXPECT_EQ(CountRecords(file, store::kPlayerRecordLength), c.addHalf);
    EXPECT_EQ(CountRecords(file, store::kPlayerRecordLength, RecordCountRule::WholeOnly), c.wholeOnly);
    EXPECT_EQ(PlayerRecordCount(folder_.Path()), c.addHalf);
    EXPECT_EQ(ReadToolPlayers(folder_.Path()), c.addHalf);
    EXPECT_EQ(store::PlayerTables().Players.size(), static_cast<std::size_t>(c.addHalf));
  }
  EXPECT_EQ(CountRecords(folder_ / "missing", 1200), 0);
}

TEST_F(ToolKitFilesTest, InputFoldersAndSeasonsLieUnderTheDeveloperRoot) {
  EXPECT_EQ(InputFolder(InputSet::HistoricalDatabase), platform::DeveloperRoot() / "historical-database");
  EXPECT_EQ(SeasonFolder(1927), platform::DeveloperRoot() / "oqsports-data" / "baseball" / "Seasons" / "BB1927");
  EXPECT_EQ(SeasonFolder(2022, "-WHAT-IF").filename(), "BB2022-WHAT-IF");
  EXPECT_EQ(platform::DeveloperRoot().parent_path(), drive_);
}

// Installs itself for as long as it lives and records the busy calls in order. It must outlive the
// runs it watches.
class BusyRecorder : public ToolProgress {
 public:
  BusyRecorder() { InstallProgress(this); }
  ~BusyRecorder() override { InstallProgress(nullptr); }
  void Busy(bool busy) override { busy_.push_back(busy); }
  void Show(std::string_view, std::string_view) override {}
  void Yield() override {}
  std::vector<bool> busy_;
};

TEST_F(ToolKitFilesTest, AStoppedToolSaysWhichRowStoppedItAndTheRunGoesOn) {
  const BusyRecorder pointer;
  CsvRows rows("a\nb\nc\n", 1, "people.csv");
  bool after = false;
  const bool finished = RunTool(talk_, [&] {
    while (rows.Next()) {
      // No header is skipped here, so b is row 2, the number the message names.
      if (rows.Item(1) == "b") StopAtRow(rows, "No season in this row");
    }
    after = true;
  });
  EXPECT_FALSE(finished);
  EXPECT_FALSE(after);
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "No season in this row (row 2 of people.csv)");
  EXPECT_EQ(talk_.Said[0].Title, "Tool Stopped");
  // The busy state is switched off again even though the tool was stopped halfway.
  EXPECT_EQ(pointer.busy_, (std::vector<bool>{true, false}));
  // A later run is not affected by the earlier stop and adds no message.
  EXPECT_TRUE(RunTool(talk_, [] {}));
  EXPECT_EQ(talk_.Said.size(), 1u);
}

}  // namespace
}  // namespace zephra::tools::data

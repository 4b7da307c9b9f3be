/*
 * Turns small grids into CSV text and files and compares the result byte for byte. CsvText does
 * the quoting, hiding and rounding; SaveCsvFile checks the name, asks before it overwrites and
 * reports a failure through a dialog, which the recorder captures.
 */
#include "reports/csv_save.h"

#include <gtest/gtest.h>

#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class CsvSaveTest : public test::StoreTest {
 protected:
  test::RecordingDialogs dialogs_;
};

TEST_F(CsvSaveTest, CellsAreTrimmedHiddenColumnsLeftOutAndAmountsWritten) {
  CsvGrid grid;
  grid.Cells = {{" Name ", "Pos", "Salary", "Value", "Notes"},
                {"Smith *", " C ", "1,250,000", "12.6", "x"},
                {"Jones#", "SS", "n/a", "12.5", "y"}};
  grid.Widths = {1200, 0, 900, 900, 600};
  // The width 0 hides Pos. The salary loses its commas, 12.6 and 12.5 both round to 13, and n/a
  // stays as text.
  EXPECT_EQ(CsvText(grid, false), "Name,Salary,Value,Notes\r\nSmith *,1250000,13,x\r\nJones#,n/a,13,y\r\n");
  // True also takes the * and # marks off the names.
  EXPECT_EQ(CsvText(grid, true), "Name,Salary,Value,Notes\r\nSmith,1250000,13,x\r\nJones,n/a,13,y\r\n");
  // A hidden last column still leaves its comma.
  grid.Widths = {1200, 600, 900, 900, 0};
  EXPECT_TRUE(CsvText(grid, false).starts_with("Name,Pos,Salary,Value,\r\n"));
}

TEST_F(CsvSaveTest, CommasQuotesAndLineBreaksAreQuotedAndFormulasDisarmed) {
  CsvGrid grid;
  grid.Cells = {{"Name", "Note"},
                {"Smith, John", "said \"hi\""},
                {"=HYPERLINK(\"x\")", "two\nlines"},
                {"+1+1", "-"},
                {"@SUM(A1)", "-5"},
                {"+3", "-2.5"}};
  // A leading =, +, - or @ gets an apostrophe unless the cell is a plain number such as +3 or
  // -2.5. The apostrophe stands inside the quotes when the cell needs both.
  EXPECT_EQ(CsvText(grid, false),
            "Name,Note\r\n"
            "\"Smith, John\",\"said \"\"hi\"\"\"\r\n"
            "\"'=HYPERLINK(\"\"x\"\")\",\"two\nlines\"\r\n"
            "'+1+1,'-\r\n"
            "'@SUM(A1),-5\r\n"
            "+3,-2.5\r\n");
}

TEST_F(CsvSaveTest, AFileIsWrittenUnderOnePlainNameAndAnExistingOneOnlyWhenAllowed) {
  // An empty list of widths hides no column.
  const CsvGrid grid{{{"A"}, {"1"}}, {}};
  EXPECT_TRUE(SaveCsvFile(folder_.Path(), " export ", grid, false));
  EXPECT_EQ(test::ReadRaw(folder_ / "export.csv"), "A\r\n1\r\n");
  EXPECT_TRUE(dialogs_.shown.empty());

  const CsvGrid other{{{"B"}}, {}};
  // No answer is queued, which counts as No, so the first file has to survive.
  EXPECT_FALSE(SaveCsvFile(folder_.Path(), "export", other, false));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, (folder_ / "export.csv").string() + " Already Exists. Overwrite?");
  EXPECT_EQ(test::ReadRaw(folder_ / "export.csv"), "A\r\n1\r\n");
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(SaveCsvFile(folder_.Path(), "export", other, false));
  EXPECT_EQ(test::ReadRaw(folder_ / "export.csv"), "B\r\n");
}

TEST_F(CsvSaveTest, ABadNameOrAFailedWriteIsToldAndNothingIsWritten) {
  const CsvGrid grid{{{"A"}}, {}};
  for (const char* name : {"", "   ", "../up", "a/b"}) {
    dialogs_.shown.clear();
    EXPECT_FALSE(SaveCsvFile(folder_.Path(), name, grid, false)) << name;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << name;
    EXPECT_EQ(dialogs_.shown[0].text, "Please select a valid file name!");
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "up.csv"));
  dialogs_.shown.clear();
  // The name is good here but the folder does not exist, so it is the write that fails, and the
  // message names the file.
  EXPECT_FALSE(SaveCsvFile(folder_ / "missing", "export", grid, false));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("export.csv"), std::string::npos);
}

}  // namespace
}  // namespace zephra::reports

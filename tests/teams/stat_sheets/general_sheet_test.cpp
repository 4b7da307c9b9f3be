/*
 * Checks the general sheet, where names, age, letters and ratings are edited as text. GeneralGrid
 * builds the cells and SaveGeneral checks them one by one, so a refused cell keeps its stored
 * value while others in the row are saved.
 */
#include "teams/stat_sheets/general_sheet.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class GeneralSheetTest : public SheetTest {};

TEST_F(GeneralSheetTest, BuntAndJumpRatingsShowAndSaveLessOneHundred) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.BuntHit = 104;
  SheetGrid grid = GeneralGrid(kSide, slots_);
  EXPECT_EQ(grid.At(1, 10), "-100");  // a bunt byte of 0
  EXPECT_EQ(grid.At(1, 11), "4");
  // Saving the untouched grid must change nothing: the byte 0 shown as -100 is still 0, and 4 goes
  // back to 104.
  SaveGeneral(grid);
  EXPECT_EQ(p.BuntSac, 0);
  EXPECT_EQ(p.BuntHit, 104);
  grid.At(1, 10) = "7";
  grid.At(1, 12) = "11";  // out of range
  SaveGeneral(grid);
  EXPECT_EQ(p.BuntSac, 107);
  EXPECT_EQ(p.SBJump, 0);
}

TEST_F(GeneralSheetTest, LettersAreCheckedAndNamesPadded) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.Bats = "R";
  p.Throws = "R";
  SheetGrid grid = GeneralGrid(kSide, slots_);
  // From column 0 the cells are first, last and short name, age, bats and throws. The " s " is
  // trimmed and made a capital; names are filled with spaces to 15 characters.
  Type(grid, 1, 0, {"Alfred", "Ableton", "", "31", " s ", "L"});
  grid.At(1, 14) = "2030";
  SaveGeneral(grid);
  EXPECT_EQ(p.FirstName.Raw(), "Alfred         ");
  EXPECT_EQ(p.ShortName.Raw(), "Ableton        ");  // an emptied short name takes the last name
  EXPECT_EQ(p.Age, 31);
  EXPECT_EQ(p.Bats.Str(), "S");
  EXPECT_EQ(p.Throws.Str(), "L");
  EXPECT_EQ(p.ContractYear, 2030);
  // "B" for bats, "S" for throws and an age of 100 are all refused, so the earlier values remain.
  Type(grid, 1, 4, {"B", "S"});
  grid.At(1, 3) = "100";
  SaveGeneral(grid);
  EXPECT_EQ(p.Bats.Str(), "S");
  EXPECT_EQ(p.Throws.Str(), "L");
  EXPECT_EQ(p.Age, 31);
}

}  // namespace
}  // namespace zephra::teams

/*
 * Checks the pitching sheet, which does more than copy cells. PitchingGrid may mend the stored
 * intentional walks while it builds the real display, and SavePitching works through rows and
 * columns in order, returning an empty text or the message of the pitcher it stopped at. Whatever
 * was written before a stop stays written.
 */
#include "teams/stat_sheets/pitching_sheet.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class PitchingSheetTest : public SheetTest {};

TEST_F(PitchingSheetTest, InningsCellsBecomeOuts) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  struct Case {
    const char* Innings;
    int Outs;
  };
  // The digit after the point counts outs: 45.2 is 45 × 3 + 2 = 137. For 45.25 that makes 137.5,
  // stored as 138. The order of the cases matters, since the refused last one expects the 138 left
  // by the one before.
  const Case cases[] = {{"45.2", 137}, {"45", 135}, {"0.1", 1}, {"45.25", 138}, {"2500.5", 138}};
  for (const Case& c : cases) {
    SheetGrid grid = PitchingGrid(kSide, slots_, 2);
    grid.At(1, 5) = c.Innings;
    EXPECT_EQ(SavePitching(grid, 2), "");
    EXPECT_EQ(p.Pitching[2].Outs, c.Outs) << c.Innings;  // 2500.5 is refused: the outs stay
  }
  EXPECT_EQ(PitchingGrid(kSide, slots_, 2).At(1, 5), "46.0");
}

TEST_F(PitchingSheetTest, AtBatsAboveBattersFacedStopTheSaveAtThatPitcher) {
  store::PlayerRecord& first = Listed(1, "Al", "Able");
  // The space after "Bob" is deliberate: the message must show the name without it.
  store::PlayerRecord& second = Listed(2, "Bob ", "Baker");
  store::PlayerRecord& third = Listed(3, "Cy", "Carter");
  SheetGrid grid = PitchingGrid(kSide, slots_, 2);
  Type(grid, 1, 6, {"40", "35", "9"});
  // From column 1 this types 7 games, then 25 batters faced, 30 at-bats and 8 hits. The save stops
  // at the at-bats, so the hits after them and the whole third row are not reached.
  Type(grid, 2, 1, {"7", "", "", "", "", "25", "30", "8"});
  grid.At(3, 1) = "4";
  EXPECT_EQ(SavePitching(grid, 2), "Bob Baker: AB may not be greater than BF!");
  EXPECT_EQ(first.Pitching[2].BF, 40);
  EXPECT_EQ(first.Against(2, 1).AB + first.Against(2, 2).AB, 35);
  EXPECT_EQ(first.Against(2, 1).H + first.Against(2, 2).H, 9);
  EXPECT_EQ(second.Pitching[2].G, 7);  // saved before the stop
  EXPECT_EQ(second.Pitching[2].BF, 25);
  EXPECT_EQ(second.Against(2, 1).AB + second.Against(2, 2).AB, 0);
  EXPECT_EQ(second.Against(2, 1).H + second.Against(2, 2).H, 0);
  EXPECT_EQ(third.Pitching[2].G, 0);
}

// The typed number is held against the batters faced before it is rounded.
TEST_F(PitchingSheetTest, AtBatsAboveBattersFacedByAFractionStopTheSave) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  struct Case {
    const char* AtBats;
    bool Stops;
  };
  // 24.4 and 24.5 would both round to 24 and pass if rounding came first. 23.5 is below 24 as
  // typed and is then stored as 24.
  const Case cases[] = {{"24", false}, {"24.4", true}, {"24.5", true}, {"23.5", false}};
  for (const Case& c : cases) {
    // The lines are emptied for each case; otherwise the 24 saved by the first would still be
    // there when a stopped save is expected to leave 0.
    p.Against(2, 1) = {};
    p.Against(2, 2) = {};
    SheetGrid grid = PitchingGrid(kSide, slots_, 2);
    Type(grid, 1, 6, {"24", c.AtBats});
    EXPECT_EQ(SavePitching(grid, 2), c.Stops ? "Al Able: AB may not be greater than BF!" : "") << c.AtBats;
    EXPECT_EQ(p.Against(2, 1).AB + p.Against(2, 2).AB, c.Stops ? 0 : 24) << c.AtBats;
  }
}
TEST_F(PitchingSheetTest, TheRealDisplayMendsIntentionalWalksThatDoNotAddUp) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  struct Case {
    int Real, Left, Right;
  };
  // The left values fit three tenths of the total rounded half to even: 2.1 gives 2, 1.5 gives 2
  // and 4.5 gives 4. Rounding down would give 1 for the total of 5.
  for (const Case& c : {Case{7, 2, 5}, Case{5, 2, 3}, Case{15, 4, 11}}) {
    p.SeasonAgainst.IBB = static_cast<std::uint8_t>(c.Real);
    p.Against(1, 1).IBB = 0;
    p.Against(1, 2).IBB = 0;
    const SheetGrid grid = PitchingGrid(kSide, slots_, 1);
    EXPECT_EQ(p.Against(1, 1).IBB, c.Left) << c.Real;
    EXPECT_EQ(p.Against(1, 2).IBB, c.Right) << c.Real;
    EXPECT_EQ(grid.At(1, 18), std::to_string(c.Real));
  }
  // 1 + 14 matches the 15 left in the season total by the last case. The grid is then built only
  // for its effect on the record.
  p.Against(1, 1).IBB = 1;
  p.Against(1, 2).IBB = 14;
  PitchingGrid(kSide, slots_, 1);
  EXPECT_EQ(p.Against(1, 1).IBB, 1);  // lines that add up keep their division
}

TEST_F(PitchingSheetTest, RealLinesAreDividedAndSaveOpportunitiesCoverTheSaves) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.Throws = "L";
  SheetGrid grid = PitchingGrid(kSide, slots_, 1);
  Type(grid, 1, 6, {"700", "600", "150"});
  grid.At(1, 25) = "5";
  // Three opportunities are fewer than the 5 saves typed, so the save raises them to 5.
  p.Pitching[1].SvOpp = 3;
  EXPECT_EQ(SavePitching(grid, 1), "");
  EXPECT_EQ(p.SeasonAgainst.AB, 600);
  EXPECT_EQ(p.Against(1, 1).AB, 167);
  EXPECT_EQ(p.Against(1, 2).AB, 433);
  EXPECT_EQ(p.SeasonAgainst.H, 150);
  EXPECT_EQ(p.Against(1, 1).H + p.Against(1, 2).H, 150);
  EXPECT_EQ(p.Pitching[1].Sv, 5);
  EXPECT_EQ(p.Pitching[1].SvOpp, 5);
}

TEST_F(PitchingSheetTest, ACountLargerThanBothLinesTogetherIsCleared) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  // Together the lines make 12 - 5 = 7. The 12 is above that and is cleared, while -5 is not and
  // stays.
  p.Against(2, 1).RBI = 12;
  p.Against(2, 2).RBI = -5;
  SavePitching(PitchingGrid(kSide, slots_, 2), 2);
  EXPECT_EQ(p.Against(2, 1).RBI, 0);
  EXPECT_EQ(p.Against(2, 2).RBI, -5);
}

}  // namespace
}  // namespace zephra::teams

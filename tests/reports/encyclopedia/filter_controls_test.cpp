/*
 * Checks that the filter boxes survive being stored and restored, what clearing them leaves alone,
 * and which controls and display go with each tab. The first test restores into a fresh set of
 * boxes, so values that differ from the defaults can only come from the store. The others work on
 * values in memory: ClearFilter changes the boxes it is given, and the tab functions answer from
 * the tab number and the career choice.
 */
#include "reports/encyclopedia/filter_controls.h"

#include <gtest/gtest.h>

#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class FilterControlsTest : public test::StoreTest {};

TEST_F(FilterControlsTest, TheStoredFilterComesBackTrimmedAndCutToItsFields) {
  EncyclopediaBoxes typed;
  typed.FirstText = " Tom";
  typed.LastText = "Abcdefghijklmnopqrst";  // past the 15 characters of its field
  // The gaps matter: "bos" has to come back in the sixth box, not move up to the second, and both
  // codes keep their small letters.
  typed.AbbrevText = {"nyy", "", "", "", "", "bos"};
  // Only the year comes back; the text after it is dropped.
  typed.FirstYearText = "1927 (Players-5)";
  typed.LastYearText = "1929";
  typed.Report = EncReport::Fielding;
  typed.Statistics = kPlayoffStatistics;
  StoreFilter(typed, 1);
  EncyclopediaBoxes restored;
  // Starts at 0 so that the 1 expected below must have been restored.
  int seasonCareer = 0;
  RestoreFilter(restored, seasonCareer);
  EXPECT_EQ(restored.FirstText, "Tom");
  EXPECT_EQ(restored.LastText, "Abcdefghijklmno");
  EXPECT_EQ(restored.AbbrevText, typed.AbbrevText);
  EXPECT_EQ(restored.FirstYearText, "1927");
  EXPECT_EQ(restored.LastYearText, "1929");
  EXPECT_EQ(restored.Report, EncReport::Fielding);
  EXPECT_EQ(restored.Statistics, kPlayoffStatistics);
  EXPECT_EQ(seasonCareer, 1);
}

TEST_F(FilterControlsTest, ClearFilterKeepsTheLastTwoAbbreviationsAndTheLists) {
  EncyclopediaBoxes boxes;
  // Six different letters show exactly which boxes were emptied: "a" to "d" go, "e" and "f" stay.
  boxes.AbbrevText = {"a", "b", "c", "d", "e", "f"};
  boxes.LastText = "Baker";
  boxes.ABText = boxes.IPText = boxes.FldGText = "5";
  boxes.Position = 3;
  boxes.ComboSearch = true;
  boxes.Report = EncReport::Pitching;
  ClearFilter(boxes);
  EXPECT_EQ(boxes.AbbrevText, (std::array<std::string, 6>{"", "", "", "", "e", "f"}));
  // The joined text is empty only if all four boxes are.
  EXPECT_EQ(boxes.LastText + boxes.ABText + boxes.IPText + boxes.FldGText, "");
  EXPECT_EQ(boxes.Position, 0);
  EXPECT_TRUE(boxes.ComboSearch);
  EXPECT_EQ(boxes.Report, EncReport::Pitching);
}

TEST_F(FilterControlsTest, EachTabSetsItsControlsAndRunsItsDisplay) {
  struct Case {
    int tab;
    bool career;
    bool csv;
    // No value means that the tab supplies no caption, which is a different result from an empty
    // one.
    std::optional<std::string> caption;
    bool lastVisible;
    EncDisplay display;
  };
  // Tab 0 is the one listed with both career values, since there the choice switches the display
  // from seasons to careers. Tab 2 runs its records display with the choice set.
  const Case cases[] = {
      {0, false, true, "First Name", true, EncDisplay::PlayerSeasons},
      {0, true, true, "First Name", true, EncDisplay::Careers},
      {1, false, false, "Team Name", false, EncDisplay::TeamSeasons},
      {2, true, true, "First Name", true, EncDisplay::PlayerRecords},
      {3, false, false, "Team Name", false, EncDisplay::TeamRecords},
      {4, false, false, std::nullopt, true, EncDisplay::CareerLeaders},
  };
  for (const Case& c : cases) {
    const TabControls controls = ControlsForTab(c.tab);
    EXPECT_EQ(controls.CsvEnabled, c.csv) << c.tab;
    EXPECT_EQ(controls.FirstNameCaption, c.caption) << c.tab;
    EXPECT_EQ(controls.LastNameVisible, c.lastVisible) << c.tab;
    EXPECT_EQ(controls.SeasonCareerEnabled, c.tab == 0 || c.tab == 2) << c.tab;
    EXPECT_EQ(DisplayForTab(c.tab, c.career), c.display) << c.tab;
  }
}

}  // namespace
}  // namespace zephra::reports

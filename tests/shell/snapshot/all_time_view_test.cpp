/*
 * Paints the all-time leaders panel from hand-filled lists and compares the labels it leaves by
 * caption, place and style. SetUp turns career statistics on and gives the lists blank entries, a
 * test fills the few it needs with Hold, and DisplayAllTime then paints panel_ from lists_. Labels
 * count from 1 to LabelIndex in painting order, so a test can step from a caption to the labels of
 * its row. The value formats are checked apart, straight on AllTimeValueText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/news/all_time_leaders.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/players/all_time_view.h"
#include "store/league/league_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class AllTimeViewTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.Top = 400;
    store::League().LeagueRules.DisplayCareerStats = 1;
    for (const int list : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25}) {
      lists_[static_cast<std::size_t>(list)].Entries.assign(5, AllTimeLeaderEntry{});
    }
    // Blank entries of these two lists carry kAllTimeNoRate instead of 0; the column test shows
    // that an entry with this value gets no row.
    for (const int list : {21, 25}) {
      for (AllTimeLeaderEntry& e : lists_[static_cast<std::size_t>(list)].Entries) e.Value = kAllTimeNoRate;
    }
  }

  // Entries count from 1 here but are stored from 0, so entry 1 goes to Entries[0]. The entry must
  // exist already: SetUp makes five, and a test that wants more resizes the list first.
  void Hold(int list, int entry, const std::string& name, double value, bool inLeague = false) {
    AllTimeLeaderEntry& e = lists_[static_cast<std::size_t>(list)].Entries[static_cast<std::size_t>(entry - 1)];
    e.Name = name;
    e.Value = value;
    e.InLeague = inLeague;
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 1; i <= panel_.LabelIndex; ++i) captions.push_back(panel_.Labels[static_cast<std::size_t>(i)].Caption);
    return captions;
  }

  // Matches the whole caption, blanks included, and gives the first hit. As labels start at 1, 0
  // can stand for not found.
  int Find(const std::string& caption) const {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Labels[static_cast<std::size_t>(i)].Caption == caption) return i;
    }
    return 0;
  }

  SnapshotPanel panel_;
  AllTimeLeaderLists lists_;
};

TEST_F(AllTimeViewTest, WithoutCareerStatisticsOnlyTheTwoHeadingsShow) {
  // A filled entry proves that the setting, not an empty list, keeps the rows away.
  Hold(3, 1, "Hank Power", 755);
  store::League().LeagueRules.DisplayCareerStats = 0;
  DisplayAllTime(panel_, lists_);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"All-Time Batting Leaders", "All-Time Pitching Leaders"}));
  const PanelLabel& pitching = panel_.Labels[2];
  EXPECT_DOUBLE_EQ(pitching.Left, 6000 * 0.67);
  EXPECT_DOUBLE_EQ(pitching.Top, 200);
  EXPECT_DOUBLE_EQ(pitching.Width, 6000 * 0.32);
  EXPECT_TRUE(pitching.Bold);
  EXPECT_EQ(pitching.BackColor, kPanelBlack);
}

TEST_F(AllTimeViewTest, EachCategoryListsItsFilledEntriesInItsColumn) {
  Hold(1, 1, "Ty Hitter", 0.3665);
  Hold(1, 2, "Zero Man", 0);  // a value of 0 is not shown
  Hold(3, 1, "Hank Power", 755, true);
  Hold(21, 1, "Ed Low", 1.82);
  Hold(21, 2, "No One", kAllTimeNoRate);
  Hold(6, 1, "Run Man", 2297);
  DisplayAllTime(panel_, lists_);
  const std::vector<std::string> captions = Captions();
  // Captions come column by column, and a category without entries still shows its caption. A
  // filled entry adds three labels, rank, name and value, and the star comes from the inLeague
  // argument.
  const std::vector<std::string> expected = {
      "All-Time Batting Leaders", "All-Time Pitching Leaders",
      "Average", " 1", "  Ty Hitter", "  .367  ",
      "Hits", "Home Runs", " 1", "  Hank Power*", "    755  ", "Triples", "Doubles",
      "Runs Batting In", " 1", "  Run Man", "   2297  ", "Stolen Bases", "On Base%", "Slugging%", "OPS",
      "Earned Run Average", " 1", "  Ed Low", "  1.82", "Wins", "Saves", "Strikeouts", "Average Allowed"};
  EXPECT_EQ(captions, expected);
  // The middle column starts level with the left under the batting heading,
  // the right under the pitching heading.
  const PanelLabel& average = panel_.Labels[static_cast<std::size_t>(Find("Average"))];
  const PanelLabel& runs = panel_.Labels[static_cast<std::size_t>(Find("Runs Batting In"))];
  const PanelLabel& era = panel_.Labels[static_cast<std::size_t>(Find("Earned Run Average"))];
  EXPECT_DOUBLE_EQ(average.Top, 200 + kPanelLabelHeight * 1.5);
  EXPECT_DOUBLE_EQ(runs.Top, average.Top);
  EXPECT_DOUBLE_EQ(era.Top, average.Top);
  EXPECT_DOUBLE_EQ(average.Left, 141);
  EXPECT_DOUBLE_EQ(runs.Left, 6000 * 0.34);
  // A row sits just under its caption, its three labels side by side.
  const int rank = Find("Average") + 1;
  const PanelLabel& r = panel_.Labels[static_cast<std::size_t>(rank)];
  const PanelLabel& name = panel_.Labels[static_cast<std::size_t>(rank + 1)];
  const PanelLabel& value = panel_.Labels[static_cast<std::size_t>(rank + 2)];
  EXPECT_DOUBLE_EQ(r.Top, average.Top + average.Height - 5);
  EXPECT_DOUBLE_EQ(name.Left, r.Left + r.Width);
  EXPECT_DOUBLE_EQ(value.Left, name.Left + name.Width);
  EXPECT_EQ(r.Alignment, LabelAlignment::Right);
  EXPECT_EQ(value.Alignment, LabelAlignment::Right);
  EXPECT_EQ(name.Kind, LinkKind::None);
  // The next caption follows the last row.
  const PanelLabel& hits = panel_.Labels[static_cast<std::size_t>(Find("Hits"))];
  // Counting 1.5 row heights from the top of the last row leaves half a row free before the
  // caption.
  EXPECT_DOUBLE_EQ(hits.Top, value.Top + value.Height * 1.5);
}

TEST_F(AllTimeViewTest, EveryListedEntryOfTheReportSizeShowsWithItsRank) {
  // Hold cannot reach entries 6 to 20 until the list has grown from its five.
  lists_[2].Entries.resize(20);
  for (int k = 1; k <= 20; ++k) Hold(2, k, "H" + std::to_string(k), 5000 - k);
  DisplayAllTime(panel_, lists_);
  // A two-digit rank has no leading blank, unlike " 1".
  EXPECT_NE(Find("20"), 0);
  EXPECT_NE(Find("  H20"), 0);
}

TEST_F(AllTimeViewTest, AHoldersNameIsShownTrimmedAfterTwoBlanks) {
  // A career with no first name, or none last, is named as the list holds it.
  Hold(2, 1, " Nap", 3000);
  Hold(2, 2, "Cy ", 2900);
  DisplayAllTime(panel_, lists_);
  EXPECT_NE(Find("  Nap"), 0);
  EXPECT_NE(Find("  Cy"), 0);
}

TEST(AllTimeValueTextTest, EachCategoryWritesItsValueInItsFormat) {
  const struct {
    int List;
    double Value;
    const char* Text;
  } cases[] = {{1, 0.3665, "  .367  "}, {8, 0.482, "  .482  "}, {10, 1.1641, "  1.164  "},
               {21, 2.456, "  2.46"},   {25, 0.2154, "  .215"},  {3, 755, "    755  "},
               {15, 15890, "  15890  "}};
  // Rates lose the zero before the point, so 0.3665 gives ".367", but 1.1641 keeps its 1. Lists 21
  // and 25 end without the trailing blanks of the others.
  for (const auto& c : cases) EXPECT_EQ(AllTimeValueText(c.List, c.Value), c.Text) << c.List;
}

}  // namespace
}  // namespace zephra::shell

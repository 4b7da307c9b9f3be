/*
 * Checks the compact box-score text built from a list of lines, and a report that is written, read
 * back and then shown on the panel with its Hide button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/drawing_test.h"
#include "gamescreen/reports/box_panel.h"
#include "store/setup/folders_state.h"

namespace zephra::gamescreen {
namespace {

class BoxPanelTest : public test::DrawingTest {};

TEST_F(BoxPanelTest, CompactTextStopsAfterTheSecondPitchingBlock) {
  // Each kept line gains a space and a line end, so the heading that already ends in two spaces
  // comes out with three. The cut falls at the blank line after Jones, which is itself dropped.
  const std::vector<std::string> lines = {"Visitors", "", "Pitching     IP  H  R ER BB  K  ERA", "Smith  9.0", "",
                                          "Pitching     IP  H  R ER BB  K  ERA  ", "Jones  8.0", "", "Notes"};
  EXPECT_EQ(CompactBoxPanelText(lines),
            "Visitors \n \nPitching     IP  H  R ER BB  K  ERA \nSmith  9.0 \n \n"
            "Pitching     IP  H  R ER BB  K  ERA   \nJones  8.0 \n");
  // Headings ending with the batters-faced column: the whole text.
  const std::vector<std::string> wide = {"Pitching  ERA  BF", "A", "", "Pitching  ERA  BF", "B", "", "Notes"};
  EXPECT_EQ(CompactBoxPanelText(wide), "Pitching  ERA  BF \nA \n \nPitching  ERA  BF \nB \n \nNotes \n");
}

TEST_F(BoxPanelTest, ReportLinesAreShownAfterABlankWithHideAtTheBottom) {
  store::Folders().LeagueFolder = folder_.Path();
  PrepareBoxPanel(0.85);
  WriteReportText({"", "  Standings", "East"});
  EXPECT_EQ(ReportText(), (std::vector<std::string>{"", "  Standings", "East"}));
  ShowReportOnBoxPanel(true);
  const ControlEntry& panel = GameScreen().Get("BoxPicture");
  EXPECT_TRUE(panel.Visible);
  // On the panel the space goes in front of each line instead, so the empty first line becomes a
  // space and a line end.
  EXPECT_EQ(panel.Caption, " \n   Standings\n East\n");
  EXPECT_DOUBLE_EQ(panel.Rect.Height, 0.85 * Screen().WindowHeight);
  const TwipsRect hide = GameScreen().Get("HideBoxPictureCommand").Rect;
  // The button's rectangle is measured inside the panel, so its bottom is compared with the
  // panel's height and its centre with half the panel's width.
  EXPECT_DOUBLE_EQ(hide.Bottom(), panel.Rect.Height - 100);
  EXPECT_DOUBLE_EQ(hide.Left + hide.Width / 2, panel.Rect.Width / 2);
}

}  // namespace
}  // namespace zephra::gamescreen

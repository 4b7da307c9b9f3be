/*
 * Draws the two teams' batting tables side by side by cutting fixed columns out of the report's
 * text lines and giving each cut its own label. The headings must be drawn first, because that
 * pass stores the shown heading in each layout column and the row pass uses it to recognise the
 * average. Both teams start from the same top, so the running position is set back before each
 * side.
 */
#include <string>

#include "platform/text_helpers.h"
#include "postgame/text_box/text_box_layout.h"
#include "reports/box_page/box_tabs.h"
#include "reports/box_page/box_text_columns.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::reports {

namespace tb = postgame::text_box;
using platform::Trimmed;

namespace {

constexpr double kNameWidth = 0.12;
constexpr store::Array1<double, 1, 2> kTableLeft{0.01, 0.505};
constexpr int kBattingGap = 20;
constexpr int kGapAfterBatting = 45;
constexpr int kAverageWiden = 2;  // an average's cut starts further left
constexpr std::string_view kAverage = "Avg";

int SideTeam(const BoxPage& page, int side) {
  return page.InternetClient ? page.BoxSideTeam[side] : page.SideTeam[side];
}

// " " and the 15-character city field, trailing blanks kept.
std::string CityCaption(int team) {
  // A number that is no team gives a blank field of the same width.
  const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
  return " " + platform::Padded(city, tb::kBattingNameWidth);
}

void RowStart(BoxPage& page, int side, std::string caption) {
  TeamRowStart(page, side, std::move(caption), kTableLeft[side] * page.Width, kNameWidth * page.Width);
}

}  // namespace

void DisplayBoxBatting(BoxPage& page) {
  page.BoxColumnGap = kBattingGap;
  // Not const, since the heading pass writes into its columns.
  BattingLayout layout = FindBattingLayout(page.Lines);
  const double headingTop = page.ScratchTop;
  for (int side = 1; side <= 2; ++side) {
    page.ScratchTop = headingTop;
    RowStart(page, side, CityCaption(SideTeam(page, side)));
    if (layout.HeaderLine == 0) continue;
    // Column starts are given for at-bats standing at kBattingHeaderColumn; the shift moves them
    // to this side. If a side's at-bats stand 50 characters further right, a start of 30 is read
    // at 80.
    const int shift = layout.AtBatsColumn[side] - tb::kBattingHeaderColumn;
    const std::string& header = page.Line(layout.HeaderLine);
    for (BoxColumn& column : layout.Columns) {
      if (HiddenBattingColumn(column)) continue;
      const std::string shown = ShownBattingHeading(Trimmed(Cut(header, column.Start + shift, column.Length)));
      BoxLabel& label = NextInRow(page, BattingColumnWidth(shown) * page.Width);
      SetBoxHighlightColors(page);
      label.Caption = shown + " ";
      column.Heading = shown;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    page.ScratchTop = headingTop + page.BoxRowStep;
    const int atBats = layout.AtBatsColumn[side];
    const int end = BattingRowsEnd(page.Lines, layout, side);
    const int shift = atBats - tb::kBattingHeaderColumn;
    for (int i = layout.HeaderLine + 1; i < end; ++i) {
      const std::string& line = page.Line(i);
      // The name field ends exactly where the at-bats column begins, so it is found by counting
      // back from there.
      const std::string_view name = Cut(line, atBats - tb::kBattingNameWidth, tb::kBattingNameWidth);
      std::string caption = " " + std::string(name);
      // A substitute's name, indented by one in the text, stands further in.
      if (caption.starts_with("  ")) caption.insert(0, "  ");
      RowStart(page, side, std::move(caption));
      // Three leading blanks mark the totals row, which gets the highlight colors. A substitute,
      // indented by one, still has letters within those three.
      const bool totals = Trimmed(name.substr(0, 3)).empty();
      for (const BoxColumn& column : layout.Columns) {
        if (HiddenBattingColumn(column)) continue;
        const bool average = column.Heading == kAverage;
        // Start moves left by as much as the length grows, so the right edge stays put: start 40,
        // length 4 becomes start 38, length 6, both ending before 44.
        const int start = column.Start + shift - (average ? kAverageWiden : 0);
        const int length = column.Length + (average ? kAverageWiden : 0);
        BoxLabel& label = NextInRow(page, column.Width * page.Width);
        label.Caption = std::string(Trimmed(Cut(line, start, length))) + " ";
        if (totals) SetBoxHighlightColors(page);
      }
      // After the loops this position lies under the second team's rows, which need not be the
      // longer table.
      page.ScratchTop += page.BoxRowStep;
    }
  }
  page.BoxColumnGap = kGapAfterBatting;
}

}  // namespace zephra::reports

/*
 * Turns the pitching block of a text box score into rows of labels, one table below the other. The
 * layout search gives the two header lines and one set of columns, and the display loop cuts the
 * pitcher lines at those columns. Rows move down the page through `ScratchTop`, while
 * `PitchingEndLine` follows the reading so that the notes can start where the tables stop.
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

constexpr double kTableLeft = 0.168;
constexpr double kNameWidth = 0.16;
constexpr int kNameCut = 25;
constexpr int kBlankLineTest = 40;  // a pitcher list ends at a line blank this far

void RowStart(BoxPage& page, int side, std::string caption) {
  TeamRowStart(page, side, std::move(caption), kTableLeft * page.Width, kNameWidth * page.Width);
}

// The value is cut relative to where its heading starts: "IP" has shift -2 and length 4, so a
// heading at column 30 reads columns 28..31.
std::string ValueCaption(std::string_view line, const BoxColumn& column, bool totals) {
  const PitchingCut cut = PitchingValueCut(column.Heading);
  if (cut.Raw) return std::string(Cut(line, column.Start, column.Length)) + "  ";
  if (totals && cut.BlankOnTotals) return " ";
  return std::string(Trimmed(Cut(line, column.Start + cut.Shift, cut.Length))) + " ";
}

}  // namespace

void DisplayBoxPitching(BoxPage& page) {
  PitchingLayout layout = FindPitchingLayout(page.Lines);
  if (layout.HeaderLine[1] == 0) {
    // No pitching block: the notes follow the batting block.
    page.PitchingEndLine = FindBattingLayout(page.Lines).EndLine;
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    const int headerLine = layout.HeaderLine[side];
    const int team = page.SideTeam[side];
    const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
    RowStart(page, side, " " + platform::Padded(city, tb::kBattingNameWidth));
    if (headerLine == 0) continue;
    const std::string& header = page.Line(headerLine);
    // Both sides use the column positions of the first header, but `Heading` is rewritten from
    // this side's own header. This must come before the pitcher rows, which look up their cuts by
    // it.
    for (BoxColumn& column : layout.Columns) {
      BoxLabel& label = NextInRow(page, column.Width * page.Width);
      SetBoxHighlightColors(page);
      label.Caption = std::string(Cut(header, column.Start, column.Length)) + " ";
      column.Heading = std::string(Trimmed(label.Caption));
    }
    page.ScratchTop += page.BoxRowStep;
    for (int i = headerLine + 1; i <= page.LineCount(); ++i) {
      // Set before the blank test, so it ends on the blank line that closes the list, or on the
      // report's last line when none does.
      page.PitchingEndLine = i;
      const std::string& line = page.Line(i);
      if (Trimmed(Cut(line, 1, kBlankLineTest)).empty()) break;
      std::string caption = " " + std::string(Cut(line, 1, kNameCut));
      if (caption.starts_with("  ")) caption.insert(0, "  ");
      RowStart(page, side, std::move(caption));
      // Totals are known only by blank columns 1..3, where a pitcher's row has the start of his
      // name.
      const bool totals = Trimmed(Cut(line, 1, 3)).empty();
      for (const BoxColumn& column : layout.Columns) {
        BoxLabel& label = NextInRow(page, column.Width * page.Width);
        label.Caption = ValueCaption(line, column, totals);
        if (totals) SetBoxHighlightColors(page);
      }
      page.ScratchTop += page.BoxRowStep;
    }
    page.ScratchTop += page.BoxRowStep;
  }
}

}  // namespace zephra::reports

/*
 * Reads the inning log at the end of a text box score into typed rows and draws them as a
 * six-column table. The reading half touches no page state: it finds the header, then sorts the
 * lines below it into plays, headings and notes. The drawing half takes labels from the page row
 * by row and moves `ScratchTop` down after each row. Both halves use the same column table, for
 * the text positions and for the widths on the page.
 */
#include "reports/box_page/box_play_by_play.h"

#include <algorithm>

#include "platform/text_helpers.h"
#include "reports/box_page/box_tabs.h"
#include "reports/box_page/box_text_columns.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::reports {

using platform::Trimmed;

namespace {

constexpr std::string_view kHeaderLead = "Inn Out";
constexpr std::string_view kSeparatorLead = "---";
constexpr std::string_view kNoteLead = ">";
constexpr int kPlayMarkWidth = 10;  // a play row's inning, outs and count
constexpr double kTableLeft = 0.03;
// The five columns before the play text together: 4 x 0.03 + 0.08 = 0.2. With `kTableLeft` this
// gives 0.23, the left edge of the notes, so a change to a column width must be carried into both.
constexpr double kRowLabelWidth = 0.2;
constexpr double kNoteLeft = 0.23;
constexpr double kNoteWidth = 0.75;

struct PlayColumn {
  int Start;
  int Length;
  double Width;
  BoxAlignment Alignment;
  std::string_view Heading;  // empty: the score's, from the abbreviations
};
constexpr std::array<PlayColumn, 6> kColumns{{{1, 2, 0.03, BoxAlignment::Center, "Inn"},
                                              {6, 1, 0.03, BoxAlignment::Center, "Out"},
                                              {9, 4, 0.03, BoxAlignment::Center, "B-S"},
                                              {13, 4, 0.03, BoxAlignment::Center, "On"},
                                              {18, 8, 0.08, BoxAlignment::Center, ""},
                                              {27, 120, 0.75, BoxAlignment::Left, " Play Result"}}};
constexpr std::size_t kScoreColumn = 4;
constexpr std::size_t kPlayColumn = 5;

std::string TeamText(int team, bool city) {
  if (!store::IsTeamNumber(team)) return {};
  const store::TeamRecord& club = store::Teams(team);
  return city ? club.City.Str() : club.Abbreviation.Str();
}

// Column 0 sets its own position and starts the row; the others are placed after the label taken
// before them. A row's cells must therefore be made in order from 0.
BoxLabel& Cell(BoxPage& page, std::size_t column, std::string caption) {
  const PlayColumn& c = kColumns[column];
  BoxLabel& label = column == 0 ? IncrementBoxLabelCt(page) : NextInRow(page, c.Width * page.Width);
  if (column == 0) {
    label.Left = kTableLeft * page.Width;
    label.Top = page.ScratchTop;
    label.Width = c.Width * page.Width;
  }
  label.Caption = std::move(caption);
  label.Alignment = c.Alignment;
  return label;
}

}  // namespace

int PlayByPlayHeaderLine(std::span<const std::string> lines) {
  // Searched from the bottom, so the log's own header wins over an earlier line with the same
  // start. Entry 0 holds no report line and is not tested.
  for (int i = static_cast<int>(lines.size()) - 1; i >= 1; --i) {
    if (Trimmed(lines[static_cast<std::size_t>(i)]).starts_with(kHeaderLead)) return i;
  }
  return 0;
}

// The rows own copies of their text, so they stay valid after `lines` and the city names are gone;
// the display passes temporary city strings.
std::vector<PlayByPlayRow> PlayByPlayRows(std::span<const std::string> lines, std::string_view visitorsCity,
                                          std::string_view homeCity) {
  std::vector<PlayByPlayRow> rows;
  const int header = PlayByPlayHeaderLine(lines);
  if (header == 0) return rows;
  // Two unknown teams both give an empty city and so also count as the same city.
  const bool sameCity = Trimmed(visitorsCity) == Trimmed(homeCity);
  int halvesEnded = 0;
  int plays = 0;
  for (int i = header + 1; i < static_cast<int>(lines.size()); ++i) {
    const std::string_view line = lines[static_cast<std::size_t>(i)];
    const std::string_view text = Trimmed(line);
    if (text.empty()) break;
    if (text.starts_with(kSeparatorLead)) {
      ++halvesEnded;
      continue;
    }
    PlayByPlayRow row;
    row.Line = i;
    // Text in columns 1..10 marks a play. Headings and notes are blank there, and they take no
    // play number, so the numbers run on across half innings.
    if (!Trimmed(Cut(line, 1, kPlayMarkWidth)).empty()) {
      row.PlayNumber = ++plays;
      for (std::size_t k = 0; k < kColumns.size(); ++k) {
        row.Cells[k] = std::string(Trimmed(Cut(line, kColumns[k].Start, kColumns[k].Length)));
      }
    } else {
      row.Text = std::string(text);
      if (text.starts_with(kNoteLead)) {
        row.Kind = PlayRowKind::Note;
      } else {
        row.Kind = PlayRowKind::Heading;
        // With one city, no separator yet means the visitors bat, one means the home team, two the
        // visitors again. With two cities the empty test is needed, since any text ends with an
        // empty string.
        const bool home = sameCity ? halvesEnded % 2 == 1 : !homeCity.empty() && text.ends_with(Trimmed(homeCity));
        row.Side = home ? 2 : 1;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void DisplayBoxPlayByPlay(BoxPage& page) {
  if (PlayByPlayHeaderLine(page.Lines) == 0) return;
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    const std::string heading = k == kScoreColumn ? TeamText(page.SideTeam[1], false) + "-" + TeamText(page.SideTeam[2], false)
                                       : std::string(kColumns[k].Heading);
    BoxLabel& label = Cell(page, k, heading);
    label.BackColor = kBoxBlack;
    label.ForeColor = kBoxWhite;
  }
  page.ScratchTop += page.BoxRowStep;
  for (const PlayByPlayRow& row :
       PlayByPlayRows(page.Lines, TeamText(page.SideTeam[1], true), TeamText(page.SideTeam[2], true))) {
    if (row.Kind == PlayRowKind::Play) {
      for (std::size_t k = 0; k < kColumns.size(); ++k) {
        BoxLabel& label = Cell(page, k, (k == kPlayColumn ? " " : "") + row.Cells[k] + " ");
        label.PlayNumber = row.PlayNumber;
      }
    } else if (row.Kind == PlayRowKind::Heading) {
      // Spans the first five columns and the four gaps between them.
      TeamRowStart(page, row.Side, " " + row.Text, kTableLeft * page.Width,
                   kRowLabelWidth * page.Width + 4 * page.BoxColumnGap + 8);
    } else {
      BoxLabel& label = IncrementBoxLabelCt(page);
      label.Caption = " " + row.Text;
      label.Alignment = BoxAlignment::Left;
      // Five gaps to the right of 0.23 lies the play column, so notes line up with the play texts.
      label.Left = kNoteLeft * page.Width + 5 * page.BoxColumnGap;
      label.Top = page.ScratchTop;
      label.Width = kNoteWidth * page.Width;
    }
    page.ScratchTop += page.BoxRowStep;
  }
}

}  // namespace zephra::reports

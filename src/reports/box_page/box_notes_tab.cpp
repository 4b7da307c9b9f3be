/*
 * Draws the notes of the text box score as rows of a key and a text, moving the page's row cursor
 * down one step after each. DisplayBoxMisc walks the report from below the pitching lines, so
 * PitchingEndLine must be known before it runs. It takes each team's own notes first, in that
 * side's colours, then the general notes with a plain key. Injury and ejection rows come last and
 * are looked for in the whole report.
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

constexpr double kKeyLeft = 0.175;
constexpr double kKeyWidth = 0.07;
constexpr double kTextWidth = 0.6;
constexpr std::string_view kKeyEnd = "  ";
constexpr std::string_view kInjuryKey = "Injury";
constexpr std::string_view kEjectionKey = "Ejection";

// A row: the dark key on the left, the note's text to its right.
void NoteRow(BoxPage& page, std::string key, std::string text, int side) {
  BoxLabel& keyLabel = IncrementBoxLabelCt(page);
  keyLabel.Caption = std::move(key);
  keyLabel.Left = kKeyLeft * page.Width;
  keyLabel.Top = page.ScratchTop;
  keyLabel.Width = kKeyWidth * page.Width;
  keyLabel.Alignment = BoxAlignment::Right;
  keyLabel.BackColor = kBoxBlack;
  keyLabel.ForeColor = kBoxWhite;
  // The colours go to the current label, so this has to happen before NextInRow makes the text
  // label current. Side 0 keeps the white on black set above.
  if (side != 0) {
    page.CurrentSide = side;
    SetBoxHighlightColors(page);
  }
  BoxLabel& textLabel = NextInRow(page, kTextWidth * page.Width);
  textLabel.Caption = std::move(text);
  textLabel.Alignment = BoxAlignment::Left;
  textLabel.BackColor = kBoxWhite;
  textLabel.ForeColor = kBoxBlack;
  page.ScratchTop += page.BoxRowStep;
}

std::string Abbreviation(int team) {
  return store::IsTeamNumber(team) ? std::string(Trimmed(store::Teams(team).Abbreviation.Str())) : std::string();
}

// Rows for every line that begins with `label`, its text after the label.
void LabelledRows(BoxPage& page, std::string_view label, std::string_view key) {
  // Only as many letters as the key has are compared, six for "Injury", while the row's text is
  // cut after the whole label.
  const std::string_view word = label.substr(0, key.size());
  for (int i = 1; i <= page.LineCount(); ++i) {
    const std::string& line = page.Line(i);
    if (!Trimmed(line).starts_with(word)) continue;
    NoteRow(page, std::string(key) + std::string(kKeyEnd),
            " " + std::string(Trimmed(CutFrom(line, static_cast<int>(label.size()) + 1))), 0);
  }
}

}  // namespace

void DisplayBoxMisc(BoxPage& page) {
  const int winningRunLine = WinningRunLine(page.Lines);
  const store::Array1<std::string, 1, 2> abbreviations{Abbreviation(page.SideTeam[1]),
                                                       Abbreviation(page.SideTeam[2])};
  const bool sharedAbbreviation = abbreviations[1] == abbreviations[2];
  int noteSide = 0;
  int teamNotesSeen = 0;
  bool pastTeamNotes = false;
  for (int i = page.PitchingEndLine + 2; i <= page.LineCount(); ++i) {
    const std::string& line = page.Line(i);
    const std::string_view text = Trimmed(line);
    // Looking at the line before lets the line with the label itself be drawn and ends the notes
    // right after it. The test on `i` keeps entry 0, which holds no report line, from being read.
    if (i > 1 && Trimmed(page.Line(i - 1)).starts_with(tb::kGameMvpLabel.substr(0, 8))) break;
    if (text.ends_with("Game")) break;
    if (text.empty()) {
      // The first blank line far enough below the winning-run line ends the team notes. It leaves
      // an empty row only if a team's note came before it; other blank lines take no space.
      if (!pastTeamNotes && i > winningRunLine + 1) {
        pastTeamNotes = true;
        if (noteSide != 0) page.ScratchTop += page.BoxRowStep;
      }
      continue;
    }
    std::string key = NoteKey(line);
    // A team's own notes begin with its abbreviation; teams that share one
    // are told apart by their order on the page, visitors first.
    const std::string lead(Trimmed(Cut(line, 1, tb::kAbbreviationWidth)));
    if (!lead.empty() && (lead == abbreviations[1] || lead == abbreviations[2])) {
      // With a shared abbreviation the first line that begins with it belongs to side 1 and each
      // later one to side 2. A line without an abbreviation leaves noteSide alone and so stays
      // with the team above it.
      noteSide = sharedAbbreviation ? (++teamNotesSeen == 1 ? 1 : 2) : (lead == abbreviations[1] ? 1 : 2);
    }
    // A note without a key of its own shows the abbreviation of the team it belongs to.
    if (noteSide != 0 && Trimmed(key).empty()) key = abbreviations[noteSide];
    // Past the team notes the side is cleared before the row is drawn, so even a line that begins
    // with an abbreviation gets the plain key.
    if (pastTeamNotes) noteSide = 0;
    NoteRow(page, key + std::string(kKeyEnd), NoteText(line), noteSide);
  }
  LabelledRows(page, tb::kInjuryLabel, kInjuryKey);
  LabelledRows(page, tb::kEjectionLabel, kEjectionKey);
}

}  // namespace zephra::reports

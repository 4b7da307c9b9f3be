/*
 * Assembles the whole text box score in one pass and keeps it in memory; a second entry point also
 * writes it to files. BuildPage first settles the game state, then makes both sides' batting
 * lines, then lets each section add to one page in printed order. The winning side found by the
 * line score is handed on to the pitching section. Building also changes shared state, such as the
 * playoff round, the pitch count setting and the current year.
 */
#include "postgame/text_box_score.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/helpers/starting_weather.h"
#include "game/state.h"
#include "postgame/box_file/box_values.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/state.h"
#include "postgame/text_box/batting_section.h"
#include "postgame/text_box/line_score.h"
#include "postgame/text_box/note_lists.h"
#include "postgame/text_box/notes_section.h"
#include "postgame/text_box/pitching_section.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::postgame {

namespace {

// The statistics lines format innings for the box score while it is
// written; the mark is taken down however the writing ends.
class WritingTextBoxScore {
 public:
  // The mark is a plain flag, not a count: a second object inside the first would clear it early,
  // so only one may live at a time.
  WritingTextBoxScore() { store::StatModes().TextBoxScoreUnderWay = true; }
  ~WritingTextBoxScore() { store::StatModes().TextBoxScoreUnderWay = false; }
  WritingTextBoxScore(const WritingTextBoxScore&) = delete;
  WritingTextBoxScore& operator=(const WritingTextBoxScore&) = delete;
};

// Each line, the last one too, ends in CR LF; an empty list gives an empty file.
void WriteLinesFile(std::string_view name, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, name), text);
}

// Each side's batting lines, as the page holds them.
struct SideBatting {
  std::vector<std::string> Visitors;
  std::vector<std::string> Home;
};

SideBatting BuildPage() {
  using namespace text_box;
  const WritingTextBoxScore writing;
  game::GameState& g = game::Game();
  // A round already set is kept; only 0 is filled in from the series.
  if (g.PlayoffGame && g.PlayoffRound == 0) g.PlayoffRound = PlayoffRoundOfSeries(g.PlayoffSeriesIndex);
  game::RecordStartingWeather();
  if (g.PlayoffGame) ComputeTextBoxGameLines();
  store::Setup().BoxPitchCountColumn = 1;
  const BoxOptions options = ReadBoxOptions(TextBox().CompactBoxScore);
  const std::string battingHeader = BattingHeader(options);
  // These lines are made once and used twice: in the page's batting block and, through the return
  // value, in the two side files.
  SideBatting sides{.Visitors = SideBattingLines(1, options), .Home = SideBattingLines(2, options)};
  g.Records.CurrentYear = store::League().LeagueRules.ScheduleSeasonYear;

  store::LineWriter page;
  const int winningSide = WriteLineScore(page);
  // While the game runs a level score keeps its side of 0 for the run bookkeeping.
  if (g.GameOver) g.Record.WinningPitcherSide = winningSide;
  WriteRainNotes(page);
  WriteBattingBlock(page, battingHeader, sides.Visitors, sides.Home);
  WritePitchingSection(page, options, winningSide);
  WriteWalkOffAndSubstitutions(page, options);
  WriteNotesSection(page, options);
  WriteClosingLine(page, options);
  TextBox().Lines = std::move(page.Lines());
  return sides;
}

}  // namespace

void BuildTextBoxScore() { BuildPage(); }

void WriteTextBoxScore() {
  // The page in memory is already the new one when the first file is written. The three writes are
  // separate, so a failure at the second leaves the first file new and the other two as they were,
  // and NoteReportWritten is not reached.
  const SideBatting sides = BuildPage();
  WriteLinesFile(kVisitorsBattingFile, sides.Visitors);
  WriteLinesFile(kHomeBattingFile, sides.Home);
  WriteLinesFile(store::kReportFile, TextBox().Lines);
  store::NoteReportWritten();
}

}  // namespace zephra::postgame

/*
 * Connects the second screen to the box score, log and standings code by storing functions in a
 * shared table. Most entries are the routines themselves; two are small wrappers that prepare
 * shared state first.
 */
#include "shell/second_screen_services.h"

#include "gamescreen/reports/box_panel.h"
#include "gamescreen/second_monitor/dual_services.h"
#include "postgame/play_logs.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/state.h"
#include "postgame/text_box/text_box_state.h"
#include "postgame/text_box_score.h"
#include "reports/standings_report.h"
#include "reports/state.h"

namespace zephra::shell {

namespace {

std::vector<std::string> TextBoxScoreLines() {
  // The lines are built anew on each call, then copied out of the shared text box state.
  postgame::BuildTextBoxScore();
  return postgame::TextBox().Lines;
}

// The standings report appends to the report file: it starts empty.
void WriteStandings() {
  reports::ReportState& report = reports::Report();
  // The kind, lines and count are reset before the report runs, so nothing of an earlier report is
  // left in them.
  report.ReportKind = "STANDINGS";
  report.ReportLines.assign(1, "");
  report.ReportLineCount = 0;
  gamescreen::WriteReportText({});
  reports::DisplayStandings();
}

}  // namespace

void InstallSecondScreenServices() {
  gamescreen::DualServices& s = gamescreen::DualServiceTable();
  s.TextBoxScoreLines = TextBoxScoreLines;
  s.WriteTextBoxScore = postgame::WriteTextBoxScore;
  s.AtBatLogText = postgame::AtBatLogText;
  s.WriteStandings = WriteStandings;
  s.ComputeGameStatLines = postgame::ComputeGameStatLines;
}

}  // namespace zephra::shell

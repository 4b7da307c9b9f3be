/*
 * Builds one report out of three by letting each writer fill the shared report file and collecting
 * its lines before the next writer runs. The joined text then replaces the file, and the shared
 * box state takes the game's teams and runs. A scope object marks the time the report is on
 * screen.
 */
#include "postgame/game_done_report.h"

#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/play_logs.h"
#include "postgame/inning_log.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr char kGameDoneBox[] = "Box-Game-Done";

}  // namespace

void WriteGameDoneReport() {
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  Box().BoxFileName = kGameDoneBox;
  // Empties the file before the save, so nothing of an earlier game's box stays in it.
  store::WriteFileAtomically(store::ResolveFileName(league, kGameDoneBox), "");
  SaveBoxScore();
  const std::filesystem::path report = store::ResolveFileName(league, store::kReportFile);
  std::vector<std::string> lines;
  WriteTextBoxScore();
  // Must run before the next writer, which reuses the same file; `lines` gathers all three texts.
  store::AppendTextFileLines(report, lines);
  WriteAtBatLog();
  store::AppendTextFileLines(report, lines);
  WriteInningLog();
  store::AppendTextFileLines(report, lines);
  std::string text;
  const std::string pad(120, ' ');
  for (const std::string& line : lines) {
    text += line;
    text += pad;
    text += "\r\n";
  }
  store::WriteFileAtomically(report, text);
  store::NoteReportWritten();
  for (int side = 1; side <= 2; ++side) {
    Box().BoxSideTeams[side] = store::Sides().SideTeam[side];
    Box().BoxSideRuns[side] = game::Game().Counts.TeamRuns[side];
  }
}

GameDoneReportShowing::GameDoneReportShowing() {
  Box().GameDoneViewFlag = true;
  store::Screen().RefreshSkipOnce = true;
  store::Screen().RefreshBlocked = true;
}

// Clears the flags instead of restoring earlier values, so two of these objects must not overlap.
GameDoneReportShowing::~GameDoneReportShowing() {
  Box().GameDoneViewFlag = false;
  store::Screen().RefreshBlocked = false;
  store::Screen().RefreshSkipOnce = false;
}

}  // namespace zephra::postgame

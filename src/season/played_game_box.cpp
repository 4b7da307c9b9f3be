/*
 * Rebuilds the report file for a game already played from its stored box score. WritePlayedGameBox
 * loads the box, then both teams, then has the two logs written and reads each back from the
 * report file, and WriteBoxReportFile finally replaces that file with the finished text. The box
 * state, side table and cursors are shared, so the loads must come before the logs.
 */
#include "season/played_game_box.h"

#include <algorithm>
#include <filesystem>

#include "loading/team_load.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "postgame/state.h"
#include "season/autoplay_state.h"
#include "store/cursors.h"
#include "store/file_layer.h"
#include "store/file_names.h"
#include "store/game_facts.h"
#include "store/league/league_tables.h"
#include "store/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"

namespace zephra::season {

namespace {

constexpr int kCurrentBoxFormat = 2004;

std::filesystem::path ReportPath() {
  return store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile);
}

}  // namespace

// Splits the file at line feeds and drops one trailing carriage return per line. Lines past the
// limit are read but not kept, and an unreadable file gives an empty list.
std::vector<std::string> ReportFileLines(std::size_t limit) {
  std::vector<std::string> lines;
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(ReportPath());
  if (!bytes) return lines;
  std::string line;
  const auto keep = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lines.size() < limit) lines.push_back(line);
    line.clear();
  };
  for (const std::uint8_t byte : *bytes) {
    if (byte == '\n') {
      keep();
    } else {
      line += static_cast<char>(byte);
    }
  }
  // A last line without a line feed is kept; a file ending in one adds no empty line.
  if (!line.empty()) keep();
  return lines;
}

namespace {

using platform::RightTrimmedText;

void AppendLines(std::string& text, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) text += line + "\r\n";
}

}  // namespace

void WriteScheduledGameBox(int game) {
  const store::ScheduleRecord& entry = store::League().Schedule[game];
  RunState().AutoPlayTimerOn = false;
  WritePlayedGameBox(entry.BoxFile.Str(), entry.Year, kInningLogLineLimit);
}

void WritePlayedGameBox(const std::string& boxFile, int gameYear, std::size_t inningLogLimit) {
  postgame::BoxScoreState& box = postgame::Box();
  box.BoxFileName = boxFile;
  box.GameYear = gameYear;
  // The summary is read only when the full box score cannot be loaded.
  if (!postgame::LoadBoxScore()) postgame::ReadBoxScoreSummary();

  store::Cursors& cursor = store::Cursor();
  // The loop moves the cursor to each side for LoadTeam, so the caller's side is remembered and
  // put back.
  const int side = cursor.CurrentSide;
  for (int s = 1; s <= 2; ++s) {
    const int team = box.CurrentBoxScore.Header.SideTeam[s];
    store::Sides().SideTeam[s] = team;
    cursor.CurrentTeam = team;
    cursor.CurrentSide = s;
    loading::LoadTeam();
  }
  cursor.CurrentSide = side;

  PlayedGameLogs& logs = PlayedLogs();
  postgame::WriteAtBatLog();
  // Read back at once, because the inning log goes through the same report file; SIZE_MAX means no
  // limit here.
  logs.GameTextLines = ReportFileLines(SIZE_MAX);
  postgame::WriteInningLog();
  logs.GameTextLines2 = ReportFileLines(inningLogLimit);

  store::CurrentGameFacts().GameInProgress = false;
  WriteBoxReportFile(logs);
}

void WriteBoxReportFile(const PlayedGameLogs& logs) {
  const postgame::BoxScoreState& box = postgame::Box();
  std::string text;
  // The game year selects the source: 2004 uses the box score record, any other year the summary.
  // Within the record, Complete equal to 1 selects the full text with the optional logs, otherwise
  // the record's own lines.
  if (box.GameYear == kCurrentBoxFormat) {
    const postgame::BoxScoreRecord& record = box.CurrentBoxScore;
    if (record.Complete == 1) {
      const postgame::BoxScoreText& full = box.CurrentBoxScoreText;
      // Lines count from 1, and the cap holds whatever LineCount says: a count of 200 still stops
      // at 150.
      for (int n = 1; n <= std::min<int>(full.LineCount, 150); ++n) text.append(RightTrimmedText(full.Lines[n].Raw())).append("\r\n");
      const store::SetupRecord& setup = store::Setup();
      if (setup.BoxIncludeScoreSheet != 0) {
        text += "\r\n\r\n\r\n";
        AppendLines(text, logs.GameTextLines);
      }
      if (setup.BoxIncludePlayByPlay != 0) {
        text += "\r\n\r\n\r\n";
        AppendLines(text, logs.GameTextLines2);
      }
    } else {
      for (int n = 1; n <= std::min<int>(record.Header.LineCount, 80); ++n) {
        text.append(RightTrimmedText(record.Lines[n].Raw())).append("\r\n");
      }
    }
  } else {
    const postgame::BoxScoreSummary& summary = box.CurrentBoxSummary;
    for (int n = 1; n <= std::min<int>(summary.Header.LineCount, 80); ++n) text.append(RightTrimmedText(summary.Lines[n].Raw())).append("\r\n");
  }
  // Replaces the log text left in this file, so both logs must already be in memory.
  store::WriteFileAtomically(ReportPath(), text);
  store::NoteReportWritten();
}

}  // namespace zephra::season

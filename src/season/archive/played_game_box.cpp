/*
 * Rebuilds the report of a played game from its stored box. The box is read into the shared
 * `Box()` state, its two teams are loaded into the sides, the two logs are written and read back,
 * and the report file is then rewritten with the final text. That order matters, because the teams
 * come from the box header and the logs pass through the same report file as the result.
 * `OpenPlayedGameBox` also shows the report and can restore the caller's team;
 * `WriteScheduledGameBox` stops after writing.
 */
#include "season/archive/played_game_box.h"

#include <algorithm>
#include <filesystem>

#include "loading/team_load.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_format.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "postgame/state.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "store/state/cursors.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

using postgame::kCurrentBoxFormat;

std::filesystem::path ReportPath() {
  return store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile);
}

}  // namespace

std::vector<std::string> ReportFileLines() {
  std::vector<std::string> lines;
  // A report file that cannot be read gives no lines, not an error.
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(ReportPath());
  if (!bytes) return lines;
  std::string line;
  const auto keep = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    line.clear();
  };
  for (const std::uint8_t byte : *bytes) {
    if (byte == '\n') {
      keep();
    } else {
      line += static_cast<char>(byte);
    }
  }
  // Keeps a last line that has no line end; text that does end in one gets no extra empty line.
  if (!line.empty()) keep();
  return lines;
}

namespace {

using platform::RightTrimmedText;

void AppendLines(std::string& text, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) text += line + "\r\n";
}

}  // namespace

std::string PlayedGameBoxName(int game) { return "BOX" + std::to_string(game); }

namespace {

// A box that is not there reads as an empty one: nothing of the box read
// before may stand in for it.
void ReadPlayedBox(const std::string& boxFile, int layoutMarker) {
  postgame::BoxScoreState& box = postgame::Box();
  box.BoxFileName = boxFile;
  // `GameYear` carries the layout marker here, and `WriteBoxReportFile` later picks its branch by
  // it.
  box.GameYear = layoutMarker;
  box.BoxHeaderOnly = false;
  if (postgame::LoadBoxScore()) return;
  box.CurrentBoxScore = {};
  box.CurrentBoxScoreText = {};
  box.CurrentBoxSummary = {};
  // Comes after the clearing, which would otherwise wipe the summary just read.
  if (box.GameYear != kCurrentBoxFormat) postgame::ReadBoxScoreSummary();
}

// Both teams of the box read last into sides 1 and 2, each logged from its
// side; `CurrentTeam` is left at the home team.
void LoadBoxTeams() {
  const postgame::BoxScoreState& box = postgame::Box();
  store::Cursors& cursor = store::Cursor();
  // The side is saved here and put back after both loads, while `CurrentTeam` is changed on
  // purpose.
  const int side = cursor.CurrentSide;
  for (int s = 1; s <= 2; ++s) {
    const int team = box.CurrentBoxScore.Header.SideTeam[s];
    store::Sides().SideTeam[s] = team;
    // A number that is no team is still noted in `SideTeam`, but nothing is loaded for it.
    if (store::IsTeamNumber(team)) loading::LoadTeam(team, s);
  }
  cursor.CurrentTeam = box.CurrentBoxScore.Header.SideTeam[2];
  cursor.CurrentSide = side;
}

// Each log is read back right after its writer, since both use the one report file and the second
// would replace the first.
void GatherLogs() {
  PlayedGameLogs& logs = PlayedLogs();
  postgame::WriteAtBatLog();
  logs.GameTextLines = ReportFileLines();
  postgame::WriteInningLog();
  logs.GameTextLines2 = ReportFileLines();
}

}  // namespace

void WriteScheduledGameBox(int game) {
  const store::ScheduleRecord& entry = store::League().Schedule[game];
  RunState().AutoPlayTimerOn = false;
  // The entry's box-format mark, not its season: a box of a season before
  // 2003 is in the current layout too once this program posted it.
  ReadPlayedBox(entry.BoxFile.Str(), entry.ResultFormatYear);
  LoadBoxTeams();
  GatherLogs();
  store::CurrentGameFacts().GameInProgress = false;
  WriteBoxReportFile(PlayedLogs());
}

void OpenPlayedGameBox(const std::string& boxFile, int layoutMarker, const PlayedGameBoxChoice& choice) {
  store::Cursors& cursor = store::Cursor();
  // Copied before the box teams are loaded, because that changes `CurrentTeam`.
  const store::Cursors before = cursor;
  ReadPlayedBox(boxFile, layoutMarker);
  LoadBoxTeams();
  // Put back before the logs are gathered, so the log writers already run with the caller's team.
  if (choice.KeepCurrentTeam) cursor.CurrentTeam = before.CurrentTeam;
  GatherLogs();
  WriteBoxReportFile(PlayedLogs(), choice.ShortTextFirst);
  if (choice.BeforeReport) choice.BeforeReport();
  reports::Report().ReportKind = "BOX";
  reports::StatReportXXX();
  if (!choice.ReloadOwnTeam) return;
  // Side 1 holds the box's visitors by now, so the caller's club is loaded over them. The saved
  // slot is restored last, after the cursor has been pointed at that club.
  store::Sides().SideTeam[1] = before.CurrentTeam;
  if (store::IsTeamNumber(before.CurrentTeam)) loading::LoadTeam(before.CurrentTeam, 1);
  store::PointCursorAt(before.CurrentTeam, 1);
  cursor.PlayerSlot = before.PlayerSlot;
}

// The text has three sources: the full lines of a complete current box, the short lines of an
// incomplete one if allowed, or the summary of another layout. The stored line counts are capped
// at 150 or 80, so a larger count reads no further. The logs follow only a complete box.
void WriteBoxReportFile(const PlayedGameLogs& logs, bool shortTextFirst) {
  const postgame::BoxScoreState& box = postgame::Box();
  std::string text;
  if (box.GameYear == kCurrentBoxFormat) {
    const postgame::BoxScoreRecord& record = box.CurrentBoxScore;
    if (record.Complete == 1) {
      const postgame::BoxScoreText& full = box.CurrentBoxScoreText;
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
    } else if (shortTextFirst) {
      for (int n = 1; n <= std::min<int>(record.Header.LineCount, 80); ++n) {
        text.append(RightTrimmedText(record.Lines[n].Raw())).append("\r\n");
      }
    }
  } else {
    const postgame::BoxScoreSummary& summary = box.CurrentBoxSummary;
    for (int n = 1; n <= std::min<int>(summary.Header.LineCount, 80); ++n) text.append(RightTrimmedText(summary.Lines[n].Raw())).append("\r\n");
  }
  // Written even when the text is empty, so an earlier log or report does not remain in the file.
  // A failed write throws, and the report is then not noted as written.
  store::WriteFileAtomically(ReportPath(), text);
  store::NoteReportWritten();
}

}  // namespace zephra::season

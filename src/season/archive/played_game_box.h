#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zephra::season {

// The at-bat log's and the inning log's lines of the box last shown from a
// list of played games (`GameTextLines`, `GameTextLines2`).
struct PlayedGameLogs {
  std::vector<std::string> GameTextLines;
  std::vector<std::string> GameTextLines2;
};
PlayedGameLogs& PlayedLogs();

// The report file's lines as a log writer left them, without their line
// ends; every line is kept, however long the log.
std::vector<std::string> ReportFileLines();

// The box-score base name of played game `game` (its record number in
// "BBSCORES"): "BOX" and the number. A stored name is never trusted over
// it, so a damaged record cannot point at another game's box or a path.
std::string PlayedGameBoxName(int game);

// How a list of played games opens one of them.
struct PlayedGameBoxChoice {
  // A box without its complete text shows its stored short text; when
  // false such a box shows an empty report.
  bool ShortTextFirst = true;
  // `CurrentTeam` is put back after the two teams are loaded.
  bool KeepCurrentTeam = false;
  // After the report: the team that was current is loaded into side 1
  // again and `PlayerSlot` put back (a player's game logs).
  bool ReloadOwnTeam = false;
  // Runs just before the report is shown.
  std::function<void()> BeforeReport = nullptr;
};

// `OpenPlayedGameBox`: reads the box of base name `boxFile` as layout
// `layoutMarker`, loads its two teams into sides 1 and 2, gathers the two
// logs, rewrites the report file with the box and shows it as a "BOX"
// report. A box that is missing reads as an empty one, never as the box
// read before. A failed write throws store::FileError.
void OpenPlayedGameBox(const std::string& boxFile, int layoutMarker, const PlayedGameBoxChoice& choice = {});

// The schedule editor's grid: the box of played schedule game `game` is
// written into the report file as `OpenPlayedGameBox` writes it (teams
// loaded, `CurrentTeam` left at the home team), without showing it.
void WriteScheduledGameBox(int game);

// Writes into the report file the box score read last (`Box()`): the box's
// text lines, then the logs as the setup asks for a complete box.
void WriteBoxReportFile(const PlayedGameLogs& logs, bool shortTextFirst = true);

}  // namespace zephra::season

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"

// The game export file (".BBX"): no header; game k at records 6k-5..6k of
// 30000 bytes, the six records of its box-score file copied unchanged, the
// games in the order of their box dates.
namespace zephra::exchange::files {

inline constexpr std::size_t kExportRecordLength = 30000;
inline constexpr std::size_t kExportGameLength = 6 * kExportRecordLength;

// The games an export file of `length` bytes holds: Int(length / 180000 + 0.9),
// the 0.9 absorbing a shorter last record.
int ExportFileGameCount(std::uint64_t length);

// The name box's first text: the league folder's name, the screen name and
// the date as MM-DD-YYYY ("East Sam 04-17-2025").
std::string DefaultExportName(std::string_view leagueFolderName, std::string_view screenName, int year, int month,
                              int day);

// The export file's name without ".BBX": the typed text trimmed and made
// one plain file name; empty when nothing is left.
std::string ExportFileNameOf(std::string_view nameText);

struct ExportResult {
  bool NameGiven = false;   // false: "You must specify an export file name!" was shown
  bool GameChosen = false;  // the chosen-game flag: some game had mark 1
  bool Failed = false;      // the file could not be written (reported)
  int Written = 0;
  std::string Missing;      // the missing-box list shown, one line a game
};

// A chosen game (mark 1) with a readable box file and its box date.
struct PlannedGame {
  int Month = 0;
  int Day = 0;
  int Game = 0;
  std::filesystem::path Box;
};

// The chosen games in the order of their box dates (within a date, the
// played-game order), and the list of those without a box file or a valid
// box date, one line a game. The box files are those of the league folder
// `league`.
struct ExportPlan {
  std::vector<PlannedGame> Games;
  std::string Missing;
  bool GameChosen = false;
};
ExportPlan PlanExport(const std::filesystem::path& league);

// Writes the games' box files into the export file at `path`, one game at a
// time into a temporary file that replaces the old one only when it is
// whole. Throws store::FileError; the old file then stays as it was.
void WriteExportFile(const std::filesystem::path& path, const std::vector<PlannedGame>& games);

// `BBEXPORTGAMES.EXPORTGAMES`: writes the chosen games (mark 1) of the
// league folder `league` with a box
// file and a valid box date into the trimmed name, made one plain file
// name, + ".BBX" in `folder`
// (`ExportFilePath`), their marks becoming 2. The file is streamed, one game
// at a time, into a temporary file that replaces the old one only when it is
// whole. A game without a box name, or whose box date is invalid, is listed
// under "Games Missing Box Files Not Exported!" and keeps its mark, as is
// one whose box file cannot be read. A failed write is reported and no
// mark changes.
ExportResult ExportGames(const std::filesystem::path& league, platform::Talk& talk, const std::filesystem::path& folder,
                         std::string_view nameText);

// What "Begin Export" tells after the export: nothing more after an empty
// name, a failed write or no game written, "You have not selected any
// games to export!", or "Games Exported To:" and the path. True when the
// window is to close.
bool TellExportOutcome(platform::Talk& talk, const ExportResult& result);

// "Begin Export": runs the export and tells its outcome.
bool BeginExport(const std::filesystem::path& league, platform::Talk& talk, const std::filesystem::path& folder,
                 std::string_view nameText);

}  // namespace zephra::exchange::files

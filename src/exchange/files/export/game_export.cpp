/*
 * Turns the chosen games into one export file. ExportGames checks the name, lets PlanExport gather
 * and sort the games whose box files give a valid date, has WriteExportFile copy them, and then
 * marks them as exported. TellExportOutcome reads the result together with the path that
 * ExportGames left in the shared ExchangeFiles state, so it has to follow the export it reports
 * on. Failures in writing travel as store::FileError up to ExportGames, which turns them into a
 * message and a flag.
 */
#include "exchange/files/export/game_export.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

// Where the day and month bytes of a box score's header lie in record 1.
constexpr std::size_t kBoxDayOffset = 115;
constexpr std::size_t kBoxMonthOffset = 116;

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

std::string MissingLine(int game, const store::ScheduleRecord& played) {
  return "Game: " + std::to_string(game) + " " + City(played.VisitorTeam) + " @ " + City(played.HomeTeam) + "\r";
}

// The box date of a game's file; false when the file cannot be read.
bool ReadBoxDate(const fs::path& box, int& month, int& day) {
  std::vector<std::uint8_t> header;
  // The month byte is the farther of the two, so reading 117 bytes covers both.
  if (store::Files().Read(box, 0, kBoxMonthOffset + 1, header) != store::ReadStatus::Read) return false;
  // A file shorter than that must not be indexed, even when the read itself reports success.
  if (header.size() <= kBoxMonthOffset) return false;
  day = header[kBoxDayOffset];
  month = header[kBoxMonthOffset];
  return true;
}

}  // namespace

void WriteExportFile(const fs::path& path, const std::vector<PlannedGame>& games) {
  store::FileLayer& files = store::Files();
  const fs::path temporary = fs::path(path).concat(".tmp");
  try {
    std::unique_ptr<store::FileWriter> writer = files.OpenForWriting(temporary);
    std::vector<std::uint8_t> buffer(kExportGameLength);
    std::uint64_t at = 0;
    for (const PlannedGame& game : games) {
      std::size_t got = 0;
      if (files.ReadInto(game.Box, 0, buffer, got) != store::ReadStatus::Read) {
        throw store::FileError(game.Box, "The box-score file could not be read");
      }
      // The write covers the bytes read, but the position moves on by a full game: the second game
      // starts at byte 180000 even after a shorter box.
      writer->WriteAt(at, std::span(buffer).first(got));
      at += kExportGameLength;
    }
    // The writer is destroyed before the rename, as Windows can refuse to rename a file that is
    // still open.
    writer.reset();
    files.Rename(temporary, path);
  } catch (const store::FileError&) {
    // The writer belongs to the try block, so it is already gone when the temporary is removed.
    files.Remove(temporary);
    throw;
  }
}

int ExportFileGameCount(std::uint64_t length) {
  // A length of 540000 gives 3.9 and so 3 games; 510000, one record short, gives 3.73 and still 3.
  // A tail under a tenth of a game is not counted: 370000 gives 2.96 and so 2.
  return static_cast<int>(static_cast<double>(length) / static_cast<double>(kExportGameLength) + 0.9);
}

std::string DefaultExportName(std::string_view leagueFolderName, std::string_view screenName, int year, int month,
                              int day) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
  return std::string(leagueFolderName) + " " + std::string(platform::Trimmed(screenName)) + " " + date;
}

std::string ExportFileNameOf(std::string_view nameText) {
  // The typed name is one file name in the chosen folder, never a path out of it.
  return std::string(platform::Trimmed(store::CleanFileName(platform::Trimmed(nameText))));
}

ExportPlan PlanExport(const fs::path& folder) {
  ExportPlan plan;
  std::vector<PlannedGame>& games = plan.Games;
  const store::LeagueTables& league = store::League();
  const int count = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  for (int game = 1; game <= count; ++game) {
    if (ExportMark(game) != kChosen) continue;
    // Set before the box checks, so that a choice made up wholly of games without boxes is told
    // apart from no choice at all.
    plan.GameChosen = true;
    const store::ScheduleRecord& played = league.GameScores[static_cast<std::size_t>(game - 1)].Game;
    const std::string boxName = played.BoxFile.Str();
    if (boxName.substr(0, 3) != "BOX") {
      plan.Missing += MissingLine(game, played);
      continue;
    }
    PlannedGame chosen{0, 0, game, store::ResolveFileName(folder, boxName + ".BOX")};
    // A box that cannot be read is missing as much as one never written.
    if (!ReadBoxDate(chosen.Box, chosen.Month, chosen.Day) || chosen.Month < 1 || chosen.Month > 12 ||
        chosen.Day < 1 || chosen.Day > 31) {
      plan.Missing += MissingLine(game, played);
      continue;
    }
    games.push_back(std::move(chosen));
  }
  // Date order, and within a date the played-game order.
  std::ranges::stable_sort(games, [](const PlannedGame& a, const PlannedGame& b) {
    // The dates come from the box headers and carry no year. Games 3 (5/1), 9 (4/20) and 12 (4/20)
    // come out as 9, 12, 3.
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
  });
  return plan;
}

ExportResult ExportGames(const fs::path& league, platform::Talk& talk, const fs::path& folder, std::string_view nameText) {
  ExportResult result;
  const std::string name = ExportFileNameOf(nameText);
  if (name.empty()) {
    talk.Message("You must specify an export file name!");
    return result;
  }
  result.NameGiven = true;
  const fs::path path = folder / (name + ".BBX");
  ExchangeFiles().ExportFilePath = path;

  ExportPlan plan = PlanExport(league);
  result.GameChosen = plan.GameChosen;
  result.Missing = std::move(plan.Missing);
  const std::vector<PlannedGame>& games = plan.Games;
  if (!result.Missing.empty()) talk.Message(result.Missing, "Games Missing Box Files Not Exported!");
  if (games.empty()) return result;
  try {
    WriteExportFile(path, games);
  } catch (const store::FileError& error) {
    result.Failed = true;
    talk.Message(std::string("The export file could not be written: ") + error.what(), "Export Games");
    return result;
  }
  // Reached only once the finished file is in place, so after a failed write the games stay chosen
  // for another try.
  for (const PlannedGame& game : games) SetExportMark(game.Game, kExported);
  result.Written = static_cast<int>(games.size());
  return result;
}

bool BeginExport(const fs::path& league, platform::Talk& talk, const fs::path& folder, std::string_view nameText) {
  return TellExportOutcome(talk, ExportGames(league, talk, folder, nameText));
}

bool TellExportOutcome(platform::Talk& talk, const ExportResult& result) {
  // ExportGames has already shown a message for both cases.
  if (!result.NameGiven || result.Failed) return false;
  if (!result.GameChosen) {
    talk.Message("You have not selected any games to export!");
    return false;
  }
  // Every chosen game was missing its box: nothing was exported.
  if (result.Written == 0) return false;
  talk.Message("Games Exported To:" + ExchangeFiles().ExportFilePath.string(), "Export Games Complete!");
  return true;
}

}  // namespace zephra::exchange::files

#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/talk.h"

// `BBIMPORTGAMES.ImportGames` without its window: the games of the marked
// export files are matched to the schedule, appended to the played games,
// posted, and written with their news, schedule entries, playoff series
// and box-score files.
namespace zephra::exchange::files {

struct ImportOptions {
  // A synchronisation's import: the brackets it kept already count the
  // playoff games, whose entries only take their new box names.
  bool Synchronizing = false;
  // Told " Please wait. Importing Game n.. " before each game.
  std::function<void(const std::string&)> Progress;
};

struct ImportOutcome {
  bool Processed = false;  // some file was marked
  int Imported = 0;
  int Refused = 0;
  // A league file could not be written: told, that game left unposted and
  // the run stopped.
  bool Failed = false;
  // The export files kept: one with a refused or unreadable game, or not
  // reached when the run stopped.
  std::vector<std::filesystem::path> Kept;
};

// Imports every game of the files, in order. Each game is posted whole or,
// when a write fails, not at all. Outside a synchronisation a game that
// names no schedule entry and is one the league holds already is refused.
// The games refused, a game cut short and a file holding no game are named
// in one box, "Game Will Not Be Imported!", once the run ends. A file is
// deleted once all its games were imported. With no file: "There are no
// games marked for import!". The games are posted into the league folder
// `league`, whose tables are read.
ImportOutcome ImportGames(const std::filesystem::path& league, platform::Talk& talk, std::span<const std::filesystem::path> files, const ImportOptions& options = {});

// "Import Complete!" with the games imported and refused.
std::string ImportCompleteText(const ImportOutcome& outcome);

}  // namespace zephra::exchange::files

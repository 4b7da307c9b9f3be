#pragma once

#include <array>
#include <filesystem>
#include <span>

// The places a league member reads and writes exchange files in, and the
// Export Games window's shortcuts to them.
namespace zephra::exchange::files {

enum class ShortcutFolder { DataRoot, LeagueFolder, ProgramFolder, SeasonsFolder, Downloads };

// Where the folder lies now; the Downloads folder may not exist.
std::filesystem::path FolderOf(ShortcutFolder folder);

// A shortcut sets the folder list to each folder in turn; one that does not
// exist is passed over, so a missing Downloads folder leaves the fallback
// before it. Gives the folder the list ends on (`current` when none exists).
std::filesystem::path FollowShortcut(std::span<const ShortcutFolder> steps, const std::filesystem::path& current);

// A shortcut of the mod, package and season installation windows to
// `folder`: the Downloads
// folder is tried after the seasons folder, which stays when it is missing.
std::filesystem::path FollowPackageShortcut(ShortcutFolder folder, const std::filesystem::path& current);

// The remembered choice `ExportFolderChoice` (the rules' `ExportNameOption`).
inline constexpr int kDataRootChoice = 1;
inline constexpr int kLeagueFolderChoice = 2;
inline constexpr int kProgramFolderChoice = 3;
inline constexpr int kDownloadsChoice = 4;

struct ExportShortcut {
  const char* Control;
  const char* Caption;
  int Choice;
  std::array<ShortcutFolder, 2> Steps;
  int StepCount;
  std::span<const ShortcutFolder> Folders() const { return std::span(Steps).first(StepCount); }
};

// The Export Games window's shortcut row, in its order.
inline constexpr std::array<ExportShortcut, 4> kExportShortcuts{{
    {"LookInOqsportsDataCommand", "Oqsports-Data\\Baseball Folder", kDataRootChoice, {ShortcutFolder::DataRoot}, 1},
    {"LookInDownloadsFolderCommand", "Downloads Folder", kDownloadsChoice,
     {ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads}, 2},
    {"LookInLeagueFolderFolderCommand", "League Folder", kLeagueFolderChoice, {ShortcutFolder::LeagueFolder}, 1},
    {"LookInGameCommand", "Game Folder", kProgramFolderChoice, {ShortcutFolder::ProgramFolder}, 1},
}};

// A folder-shortcut button of a window's row: it sets the folder list to
// its folders in turn.
struct ShortcutButton {
  const char* Control;
  const char* Caption;
  std::array<ShortcutFolder, 3> Steps;
  int StepCount;
  std::span<const ShortcutFolder> Folders() const { return std::span(Steps).first(StepCount); }
};

// The Import Games window's shortcut row, in its order.
inline constexpr std::array<ShortcutButton, 4> kImportShortcuts{{
    {"LookInOqsportsDataCommand", "Look In Oqsports-Data\\Baseball Folder", {ShortcutFolder::DataRoot}, 1},
    {"LookInGameCommand", "Look In Game Folder", {ShortcutFolder::ProgramFolder}, 1},
    {"LookInLeagueFolderFolderCommand", "Look In League Folder",
     {ShortcutFolder::ProgramFolder, ShortcutFolder::LeagueFolder}, 2},
    {"LookInDownloadsFolderCommand", "Look In Downloads Folder",
     {ShortcutFolder::ProgramFolder, ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads}, 3},
}};

// The folder the Export Games window opens on for a remembered choice: its
// shortcut's folders, except that choice 4 falls back on the data root; any
// other value keeps `current`.
std::filesystem::path ExportFolderForChoice(int choice, const std::filesystem::path& current);

// The folder the Zip League Files window opens on for its remembered choice
// (the rules' `ZipNameOption`): the shortcut's own folders, so choice 4 falls
// back on the seasons folder; any other value keeps `current`.
std::filesystem::path ZipFolderForChoice(int choice, const std::filesystem::path& current);

// Stores the choice in the league rules and saves them into the league
// folder `league`; a failed save is reported unless `quiet` (the Downloads
// shortcut ignores its errors).
void RememberExportChoice(const std::filesystem::path& league, int choice, bool quiet);

}  // namespace zephra::exchange::files

/*
 * Works out which folder a window's folder list should end on. ExportFolderForChoice and
 * ZipFolderForChoice look up a remembered number in kExportShortcuts and pass that shortcut's
 * folders to FollowShortcut, which resolves them through FolderOf and tests whether they exist.
 * RememberExportChoice stores such a number in the league rules and saves them.
 */
#include "exchange/files/folders/folder_shortcuts.h"

#include "platform/files/folders.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

fs::path FolderOf(ShortcutFolder folder) {
  const store::LeagueFolders& folders = store::Folders();
  switch (folder) {
    case ShortcutFolder::DataRoot:
      return folders.DataRoot;
    case ShortcutFolder::LeagueFolder:
      return folders.LeagueFolder;
    case ShortcutFolder::ProgramFolder:
      return folders.ProgramFolder;
    case ShortcutFolder::SeasonsFolder:
      return folders.DataRoot / store::kSeasonsFolderName;
    case ShortcutFolder::Downloads:
      return platform::DownloadsFolder();
  }
  // A value outside the enumeration gives an empty path, which FollowShortcut skips.
  return {};
}

fs::path FollowShortcut(std::span<const ShortcutFolder> steps, const fs::path& current) {
  fs::path shown = current;
  for (ShortcutFolder step : steps) {
    const fs::path folder = FolderOf(step);
    // The loop does not stop at a match: the last existing folder wins, so fallbacks have to come
    // first in the steps.
    if (!folder.empty() && store::Files().IsFolder(folder)) shown = folder;
  }
  return shown;
}

fs::path FollowPackageShortcut(ShortcutFolder folder, const fs::path& current) {
  static constexpr std::array kDownloads{ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads};
  if (folder == ShortcutFolder::Downloads) return FollowShortcut(kDownloads, current);
  return FollowShortcut(std::span(&folder, 1), current);
}

fs::path ExportFolderForChoice(int choice, const fs::path& current) {
  static constexpr std::array kDownloadsOnOpening{ShortcutFolder::DataRoot, ShortcutFolder::Downloads};
  // Handled ahead of the table, whose own entry for this choice starts from the seasons folder
  // instead of the data root.
  if (choice == kDownloadsChoice) return FollowShortcut(kDownloadsOnOpening, current);
  for (const ExportShortcut& shortcut : kExportShortcuts) {
    if (shortcut.Choice == choice) return FollowShortcut(shortcut.Folders(), current);
  }
  return current;
}

fs::path ZipFolderForChoice(int choice, const fs::path& current) {
  for (const ExportShortcut& shortcut : kExportShortcuts) {
    if (shortcut.Choice == choice) return FollowShortcut(shortcut.Folders(), current);
  }
  return current;
}

void RememberExportChoice(const std::filesystem::path& league, int choice, bool quiet) {
  // The choice holds in the loaded rules even when the save below fails, whether or not that is
  // reported.
  store::League().LeagueRules.ExportNameOption = static_cast<std::uint8_t>(choice);
  try {
    store::SaveLeagueRules(league);
  } catch (const store::FileError& error) {
    if (!quiet) store::ShowFileError(error, "Export Games");
  }
}

}  // namespace zephra::exchange::files

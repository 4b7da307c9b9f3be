#include "store/setup/recent_leagues.h"

#include <cctype>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "store/setup/data_folders.h"
#include "store/setup/kept_folders.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/state/state.h"
#include "store/setup/text_items.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

fs::path ListPath() { return Folders().DataRoot / kRecentLeaguesFile; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

void ClearList() {
  for (std::string& entry : DataTree().RecentLeagues) entry.clear();
}

// Reads every entry kept under another data folder at its place in the one
// in use. An entry not there is emptied, so a refused active league leaves
// the list as a first start finds it, and the user is told. True when an
// entry changed.
bool KeepOnlyFoldersInUse() {
  auto& recent = DataTree().RecentLeagues;
  bool changed = false;
  for (int i = recent.kLo; i <= recent.kHi; ++i) {
    const KeptFolder found = InRootInUse(recent[i]);
    if (found.otherRoot.empty()) continue;
    if (found.refused && i == recent.kLo) {
      platform::CurrentDialogs().ShowMessage(RefusedFolderMessage(recent[i], found), "League Folder");
    }
    recent[i] = found.folder.string();
    changed = true;
  }
  return changed;
}

}  // namespace

bool ReadRecentLeagues() {
  ClearList();
  const std::optional<std::string> text = ReadTextFile(ListPath());
  if (!text) return false;
  const std::vector<std::string> items = ReadItems(*text);
  auto& recent = DataTree().RecentLeagues;
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) + 1 <= recent.kHi; ++i) {
    recent[static_cast<int>(i) + 1] = items[i];
  }
  return true;
}

void WriteRecentLeagues() {
  auto& recent = DataTree().RecentLeagues;
  std::string text;
  for (int i = 1; i <= kMaxSavedRecentLeagues; ++i) {
    bool repeated = false;
    for (int earlier = 1; earlier < i && !repeated; ++earlier) repeated = SameIgnoringCase(recent[earlier], recent[i]);
    if (repeated || recent[i].size() <= 10) continue;
    recent[i] = WithTrailingSeparator(recent[i]).string();
    text += QuotedItemLine(recent[i]);
  }
  const fs::path path = ListPath();
  if (Files().FileSize(path) && ReadTextFile(path) == text) return;
  WriteFileAtomically(path, text);
}

void ReadActiveLeague(bool tidy) {
  LoadDataDriveMarker();
  CreateDataFolders();
  LeagueFolders& folders = Folders();
  folders.LeagueFolder.clear();
  if (!ReadRecentLeagues()) {
    platform::CurrentDialogs().ShowMessage(
        "The list of recent leagues " + ListPath().string() + " cannot be read. It is left as it is.",
        "Recent Leagues");
    return;
  }
  // The list lies in the data folder in use: the entries read again are
  // kept there.
  if (KeepOnlyFoldersInUse() || tidy) {
    try {
      WriteRecentLeagues();
    } catch (const FileError&) {
      // Only the tidying is lost; the list reads the same way next time.
    }
  }
  folders.LeagueFolder = DataTree().RecentLeagues[1];
  // The data folders above start from the shared photo folder; the open
  // league may keep its photos apart.
  SetPlayerPhotoFolder();
}

void LoadRecentLeagues() {
  ReadActiveLeague(false);
  CheckLeagueFolder();
  DataTree().ToolsLeagueFolder = Folders().LeagueFolder;
  MakeFolder(DataTree().ToolsLeagueFolder);
}

void PutFirstInRecentLeagues(const std::string& folder) {
  auto& recent = DataTree().RecentLeagues;
  for (int i = kMaxSavedRecentLeagues; i >= 2; --i) recent[i] = recent[i - 1];
  recent[1] = folder;
  SaveRecentLeagues();
}

void SaveRecentLeagues() {
  WriteRecentLeagues();
  Folders().LeagueFolder = DataTree().RecentLeagues[1];
  DataTree().ToolsLeagueFolder = Folders().LeagueFolder;
  MakeFolder(DataTree().ToolsLeagueFolder);
}

}  // namespace zephra::store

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
#include "store/files/path_key.h"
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

// The list holds items, in order, and nothing after them.
void PutInList(const std::vector<std::string>& items) {
  ClearList();
  auto& recent = DataTree().RecentLeagues;
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) + 1 <= recent.kHi; ++i) {
    recent[static_cast<int>(i) + 1] = items[i];
  }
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

fs::path SeasonsFolder() { return Folders().DataRoot / kSeasonsFolderName; }

// The entry as a message box can show it: control bytes as "?", a long
// one cut.
std::string Shown(const std::string& entry) {
  constexpr std::size_t kShownLength = 160;
  std::string shown = entry.substr(0, kShownLength);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return entry.size() > kShownLength ? shown + "..." : shown;
}

void TellNotALeague(const std::string& entry, LeagueFolderKind kind) {
  bool& told = DataTree().ToldFirstHoldsNoLeague;
  if (told) return;
  told = true;
  const char* what = kind == LeagueFolderKind::Unreadable ? ", cannot be read" : ", holds no league";
  platform::CurrentDialogs().ShowMessage(
      "The first folder in the list of recent leagues, " + Shown(entry) + what +
          ". Zephra writes nothing into it and opens the league a first start opens; the "
          "other leagues of the list are there to choose.",
      "Recent Leagues");
}

// Once a run: every load of the setup file reads the list again.
void TellListUnreadable() {
  fs::path& unreadable = DataTree().UnreadableRecentList;
  if (unreadable == ListPath()) return;
  unreadable = ListPath();
  platform::CurrentDialogs().ShowMessage(
      "The list of recent leagues " + ListPath().string() + " cannot be read. It is left as it is.",
      "Recent Leagues");
}

// Entries 1..49 move down one (entry 50 drops off), `folder` goes first and
// the list is saved; the folder becomes the active league.
void PutFirst(const std::string& folder) {
  auto& recent = DataTree().RecentLeagues;
  for (int i = kMaxSavedRecentLeagues; i >= 2; --i) recent[i] = recent[i - 1];
  recent[1] = folder;
  WriteRecentLeagues();
  Folders().LeagueFolder = recent[1];
  DataTree().ToolsLeagueFolder = Folders().LeagueFolder;
}

}  // namespace

bool RecentListUnread() { return DataTree().UnreadableRecentList == ListPath(); }

bool ReadRecentLeagues() {
  const std::optional<std::string> text = ReadTextFile(ListPath());
  if (!text) return false;
  DataTree().UnreadableRecentList.clear();
  PutInList(ReadItems(*text));
  return true;
}

void WriteRecentLeagues() {
  auto& recent = DataTree().RecentLeagues;
  std::string text;
  std::vector<std::string> written;
  for (int i = 1; i <= kMaxSavedRecentLeagues; ++i) {
    bool repeated = false;
    for (int earlier = 1; earlier < i && !repeated; ++earlier) repeated = SameIgnoringCase(recent[earlier], recent[i]);
    if (repeated || recent[i].size() <= 10) continue;
    recent[i] = WithTrailingSeparator(recent[i]).string();
    text += QuotedItemLine(recent[i]);
    written.push_back(recent[i]);
  }
  // A list left as it is on disk is kept in memory as it would read back.
  if (RecentListUnread()) {
    PutInList(written);
    return;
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
    TellListUnreadable();
  } else if (KeepOnlyFoldersInUse() || tidy) {
    // The list lies in the data folder in use: the entries read again are
    // kept there.
    try {
      WriteRecentLeagues();
    } catch (const FileError&) {
      // Only the tidying is lost; the list reads the same way next time.
    }
  }
  const std::string& first = DataTree().RecentLeagues[1];
  // A first entry that is no league (a damaged list, a folder gone or shut)
  // is never made the league: nothing is written into what it names, and
  // the start opens what a first start opens. The bare Seasons folder is
  // what a first start leaves.
  if (const LeagueFolderKind kind = KindOfLeagueFolder(first); kind == LeagueFolderKind::League) {
    folders.LeagueFolder = first;
  } else if (!first.empty() && !SamePath(first, SeasonsFolder())) {
    TellNotALeague(first, kind);
  }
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

bool PutFirstInRecentLeagues(const std::string& folder) {
  if (!IsLeagueFolder(folder)) return false;
  PutFirst(folder);
  return true;
}

bool PutNewLeagueFirstInRecentLeagues(const std::string& folder) {
  if (!CanHoldLeague(folder)) return false;
  MakeFolder(folder);
  PutFirst(folder);
  return true;
}

void SaveRecentLeagues() {
  WriteRecentLeagues();
  const std::string& first = DataTree().RecentLeagues[1];
  if (!IsLeagueFolder(first)) return;
  Folders().LeagueFolder = first;
  DataTree().ToolsLeagueFolder = Folders().LeagueFolder;
}

}  // namespace zephra::store

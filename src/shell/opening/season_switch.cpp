/*
 * Makes a folder the active league and keeps the list of recent leagues in step with it. A league
 * being made and a folder the user picked are checked differently, but both end in SwitchLeague,
 * which puts the folder at the head of the list, runs the caller's step and then loads the tables
 * under the read guard. The list is one-based, with the active league at entry 1.
 */
#include "shell/opening/season_switch.h"

#include <algorithm>
#include <cctype>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "shell/main_window.h"
#include "shell/news/league_read_guard.h"
#include "store/league/open/league_opening.h"
#include "store/league/open/new_league_files.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/record_book.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/stats/careers/career_records.h"

namespace zephra::shell {

namespace {

constexpr int kListed = store::kMaxSavedRecentLeagues;

using platform::Trimmed;

}  // namespace

std::vector<std::string> ChooserEntries() {
  std::vector<std::string> entries;
  for (int i = 1; i <= kListed; ++i) {
    const std::string& entry = store::DataTree().RecentLeagues[i];
    // Blank entries and a bare drive root such as "C:\" (three characters) are left out; the entry
    // itself goes out untrimmed.
    if (Trimmed(entry).size() > 3) entries.push_back(entry);
  }
  return entries;
}

// "C:\Games\Seasons\1975\" gives "C:\...1975". An entry with no separator at index 2 or later
// gives its first three characters alone.
std::string RecentListText(std::string_view entry) {
  std::string_view head = entry.substr(0, std::min<std::size_t>(3, entry.size()));
  if (entry.size() < 2) return std::string(head);
  // The search starts one before the last character, so a closing separator does not count as the
  // one before the name. The size check above keeps size() - 2 from wrapping round.
  const std::size_t separator = entry.find_last_of("/\\", entry.size() - 2);
  if (separator == std::string_view::npos || separator < 2) return std::string(head);
  std::string_view name = entry.substr(separator + 1);
  if (name.ends_with('/') || name.ends_with('\\')) name.remove_suffix(1);
  name = Trimmed(name);
  return std::string(head) + "..." + std::string(name.substr(0, 99));
}

// Eight characters hold the name and one separator, before or after it: "C:\Games\Seasons" ends in
// "/SEASONS" and "D:\Seasons\" in "SEASONS/" once raised and turned. The bare word "Seasons" does
// not match.
bool IsSeasonsFolder(std::string_view folder) {
  std::string tail(folder.substr(folder.size() >= 8 ? folder.size() - 8 : 0));
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::replace(tail.begin(), tail.end(), '\\', '/');
  return tail == "/SEASONS" || tail == "SEASONS/";
}

namespace {

// The league at the head of the recent list (put there by `putFirst`)
// loads: teams, rules, schedule, record book and playoffs, and its photo
// folder. A folder `putFirst` refuses changes nothing.
bool SwitchLeague(bool (*putFirst)(const std::string&), const std::string& folder,
                  const std::function<void()>& beforeLoad) {
  store::ScreenState& screen = store::Screen();
  screen.RefreshBlocked = false;
  screen.RefreshSkipOnce = false;
  if (!putFirst(folder)) return false;
  store::CareerTotalsLoaded() = false;
  // This runs after the folder heads the list and before the first read, because OpenNewLeague
  // makes the league's files here and the load needs them.
  if (beforeLoad) beforeLoad();
  // A league chosen is read afresh, even one that could not be read before.
  ForgetUnreadLeague();
  const bool read = ReadLeagueGuarded([] {
    store::LoadLeagueTeams();
    store::SaveTeamRecord();
    store::OpenLeague();
    store::LoadSchedule();
    store::LoadRecordBook();
    store::LoadPlayoffs();
  });
  // Cleared a second time, on failure too, so that a block set while loading does not outlast the
  // switch.
  screen.RefreshBlocked = false;
  if (!read) {
    // The failed folder stays at the head of the list; the repaint shows the unread league's text.
    PaintNews();
    return false;
  }
  store::SetPlayerPhotoFolder();
  return true;
}

}  // namespace

bool OpenNewLeague(const std::string& folder, const std::function<void()>& beforeLoad) {
  const auto start = [&] {
    store::MakeNewLeagueFiles(folder);
    if (beforeLoad) beforeLoad();
  };
  if (SwitchLeague(store::PutNewLeagueFirstInRecentLeagues, folder, start)) return true;
  // False has two causes: the folder was refused, or the league was not read. The second has
  // already been shown by PaintNews, so only the first gets a message.
  if (!store::CanHoldLeague(folder)) {
    platform::CurrentDialogs().ShowMessage("A league cannot be made in " + folder + ".", "League Folder");
  }
  return false;
}

// The kind is settled before the list or any file is touched, so a refusal leaves the open league
// as it was.
bool ChooseLeague(const std::string& folder, const std::function<void()>& beforeLoad) {
  // A folder that holds no league (a damaged list names one, the tree
  // reaches one) would have league files made in it.
  switch (store::KindOfLeagueFolder(folder)) {
    case store::LeagueFolderKind::League:
      return SwitchLeague(store::PutFirstInRecentLeagues, folder, beforeLoad);
    case store::LeagueFolderKind::NoLeague: {
      const std::string text = folder + " is not available!";
      platform::Tell(text, text, platform::DialogIcon::Critical);
      return false;
    }
    case store::LeagueFolderKind::Unreadable:
      platform::CurrentDialogs().ShowMessage("The league folder " + folder + " cannot be read. The league in " +
                                                 store::Folders().LeagueFolder.string() + " stays open.",
                                             "League Folder");
      return false;
  }
  return false;
}

void ClearRecentSeasons() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const char* question = "Clear list of recent seasons?";
  if (!dialogs.AskYesNoWith(platform::DialogIcon::Critical, question, question)) return;
  auto& recent = store::DataTree().RecentLeagues;
  // The active folder comes from the folder settings, not from the list, so it goes back to entry
  // 1 whatever the list held.
  const std::string active = store::Folders().LeagueFolder.string();
  for (int i = 1; i <= kListed; ++i) recent[i].clear();
  recent[1] = active;
  store::SaveRecentLeagues();
  dialogs.ShowMessage("List Cleared!", "List Cleared!");
}

}  // namespace zephra::shell

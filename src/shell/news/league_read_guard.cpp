/*
 * Runs a step that reads the league and, when it throws a std::exception, clears what was built
 * and remembers the folder, its file stamps and the message. The league counts as unread only
 * while both folder and stamps still match, so another folder or a changed file ends that state
 * without a call to ForgetUnreadLeague.
 */
#include "shell/news/league_read_guard.h"

#include <exception>
#include <utility>

#include "platform/dialogs.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/opening/opening_pickers.h"
#include "shell/snapshot/panel_model.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

void MarkUnread(const std::string& what) {
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  std::string text = "The league in " + folder.string() + " could not be opened: " + what +
                     ".\r\rChoose another league from the recent leagues or from Setup > Active Season.";
  NewsState& news = NewsView();
  news.Unread = UnreadLeague{folder, LeagueFileStamps(folder), std::move(text)};
  // Nothing half built of the league is shown or ranked.
  news.BuiltFrom.reset();
  ClearPlayerSortTables();
  News().TeamGrid = store::GridTable();
  Pickers() = {};
  ResetPanel(Panel());
  // Shown last, once the tables and panel are cleared and the failure is recorded.
  platform::CurrentDialogs().ShowMessage(news.Unread->Text, "League");
}

}  // namespace

bool ReadLeagueGuarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    MarkUnread(failure.what());
  }
  return false;
}

bool ActiveLeagueUnread() {
  const std::optional<UnreadLeague>& unread = NewsView().Unread;
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  return unread && unread->Folder == folder && unread->Files == LeagueFileStamps(folder);
}

const std::string& UnreadLeagueText() {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  const std::optional<UnreadLeague>& unread = NewsView().Unread;
  return unread ? unread->Text : kNone;
}

void ForgetUnreadLeague() { NewsView().Unread.reset(); }

}  // namespace zephra::shell

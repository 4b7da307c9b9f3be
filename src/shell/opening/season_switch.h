#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Switching the active league: from the season chooser's folder tree or
// recent list, or from the opening screen's recent-leagues box. The chosen
// folder goes to the head of the recent list, which is saved, and the
// league's tables load.
namespace zephra::shell {

// The recent leagues the chooser lists: entries longer than 3 characters,
// most recent first.
std::vector<std::string> ChooserEntries();

// The opening screen box's text of a recent league: its first three
// characters, "..." and the folder's own name when that stands further on.
std::string RecentListText(std::string_view entry);

// True for the Seasons folder itself, which holds leagues but is none.
bool IsSeasonsFolder(std::string_view folder);

// The one way a league being made (a blank, draft, model or all-star
// league) becomes the league: `folder` goes to the head of the recent list
// (the 50th entry drops), made when missing, the list is saved, the rules and
// player files it lacks are made (store::MakeNewLeagueFiles), beforeLoad
// runs and the league loads: teams, rules, schedule, record book and
// playoffs, and its photo folder. A folder that cannot hold a league
// (store::CanHoldLeague) is told and changes nothing. A league that cannot
// be read is told and the opening screen shows what failed. True when the
// league switched and was read.
bool OpenNewLeague(const std::string& folder, const std::function<void()>& beforeLoad = {});

// The one way a folder the user chose (from any list of leagues or the
// chooser's folder tree) becomes the league. One that is no league
// (store::KindOfLeagueFolder) is refused with "<folder> is not available!",
// one that cannot be read is said to be so; either way nothing is written
// and the open league stays open. Else it loads as OpenNewLeague loads a
// new one. True when the league switched and was read.
bool ChooseLeague(const std::string& folder, const std::function<void()>& beforeLoad = {});

// Utilities > "Clear List Of Recent Seasons": when the user agrees, the
// list keeps only the active league, so a league stays open.
void ClearRecentSeasons();

}  // namespace zephra::shell

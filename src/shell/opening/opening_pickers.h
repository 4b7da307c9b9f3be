#pragma once

#include <string>
#include <string_view>
#include <vector>

// The opening screen's quick pickers: a team list opening its roster, a
// player list opening his card and a season list switching the league.
namespace zephra::shell {

struct OpeningPickerLists {
  std::vector<std::string> TeamTexts;  // `OpeningTeamList`
  std::vector<int> TeamNumbers;        // `OpeningTeamListTeams`, in list order
  // `OpeningPlayerGrid` below its heading row, sorted on the text.
  std::vector<int> PlayerNumbers;
  std::vector<std::string> PlayerTexts;  // "Last,First  ABC" ("FA" for a free agent)
};

OpeningPickerLists& Pickers();

// The in-league teams by trimmed city: season, city and nickname, each
// only where it tells something.
void BuildOpeningTeamList();

// Every player of a team or a free agent, sorted by "Last,First".
void BuildOpeningPlayerGrid();

// The season folders a league may switch to: the Seasons folder's
// subfolders, by name.
std::vector<std::string> SeasonPickerEntries();

// A player chosen in the list: his records go to side 1, slot 1 with his
// values, and `openCard` shows his card, on its pitching page for a
// pitcher. A number past the loaded players beeps and does nothing.
void PlayerPickerClick(int listIndex, void (*openCard)());

// A team chosen in the list: loaded into side 1 and its roster shown, the
// opening screen not reloading meanwhile.
void TeamPickerClick(int listIndex, void (*openRoster)());

// A season chosen: the league switches to that folder of the Seasons folder
// and the opening screen loads it. A text that is not a plain folder name
// there is refused. True when the league switched.
bool SeasonPickerClick(const std::string& chosen);

// The season list's text while the pointer is over the pickers: an empty
// text becomes the active league's folder name when it lies in the Seasons
// folder; any other text stays.
std::string SeasonPickerText(std::string_view current);

}  // namespace zephra::shell

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The roster screen's situations, its team list, the roster date and
// leaving the screen.
namespace zephra::teams {

enum class RosterSituation { NoGame, GameLoaded, GameUnderWay };

RosterSituation CurrentRosterSituation();

// Inning 1, the visitors at bat without runs, no outs and no runners.
bool BeforeFirstPitch();

// Whether each of the screen's commands is enabled in the current
// situation for the side in `CurrentSide`, by control name.
std::vector<std::pair<std::string, bool>> RosterCommandStates();

// Fills `SortedTeams` (teams with a city, by city) and `TeamListTeams` (the
// league's teams among them) and returns the list's entries.
std::vector<std::string> FillRosterTeamList();

// A saved lineup name stored with a leading blank becomes "3 vs Left" or
// "2 vs Right" in the team's lineup record (saved with the team).
void RenameBlankLineupNames(int team);

// The ten saved lineups as the load lists show them: "*" before the next
// lineup against each hand (a stored choice out of its range taking 1 or
// 6), else a blank, then the name and " (" the spots it fills for the side
// ")", as in "*1 vs Left (9)".
std::vector<std::string> SavedLineupEntries(int team, int side);

// The roster date: outside a game the team's stored date when valid (a day
// past the month's end cut to it, April 1 when unset), during a game the
// game's date; into `SelectedMonth` and `SelectedDay`.
void PickDisplayDate();

// The date label: " May 3 @ Boston (1) " in the opponent's colours when
// the team plays that day, else the date alone; during an exhibition the
// exhibition's opponent, never a scheduled one. Each moment that writes it
// has its own rule: at activation the month is written out, the label is
// white on black and during a game only the game's entry of the day
// counts; after a team switch the month is abbreviated and the label black
// on white; a date chosen on the calendar writes the month out, calls
// every opponent " vs " and, during a game, counts only the game's entry;
// "View Opponent" takes the text the activation's way and leaves the
// label's colours as they are.
enum class DateLabelMoment { Activation, TeamSwitch, CalendarChange, OpponentView };
struct RosterDateText {
  std::string Text;
  std::int32_t Fore = 0;
  std::int32_t Back = 0;
};
RosterDateText RosterDateLabel(DateLabelMoment moment);

// During a game under way: two or more of the side's spots 1..9 are empty
// or hold a player without a field position.
bool NeedsDoubleSwitch(int side);

}  // namespace zephra::teams

#pragma once

#include <string>
#include <string_view>

namespace zephra::season {

// Days of each month as the schedule editor counts them (index 1..12).
inline constexpr int kEditorMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The editor's "Add Series": `length` games of `visitor` at `home` from the
// date on, one a day, appended to the schedule in memory. Returns the
// message refusing it, empty when the games were added. A series that would
// run past December 31 or past the schedule's capacity is refused whole.
std::string AddSeriesGames(int month, int day, int length, int visitor, int home);

// `LeagueClass` of a game: 1 for a home team 1..40, 2 for 41..80, 3 for
// one team of each; 0 otherwise.
int GameLeagueClass(int visitor, int home);

// The date the editor opens on: the earliest unplayed or selected game's,
// October 31 when there is none, March 30 for a date before March.
struct EditorDate {
  int Month = 0;
  int Day = 0;
};
EditorDate EditorStartDate();

// The favourite team: it becomes `CurrentTeam` and its side of every game
// it plays is human-managed.
void MakeFavoriteHuman(int team);

// The schedule file name the name dialog makes from its text, or empty
// when the name would be refused by the file-name rules or would not fit
// the rules' 30-character field.
std::string ScheduleNameFromText(std::string_view text);

}  // namespace zephra::season

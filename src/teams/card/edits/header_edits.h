#pragma once

#include <string>
#include <string_view>
#include <vector>

// The card header's three edit windows' rules: the real home park, league
// and season; the injury return date; the original team. Each change goes
// to the shown player's record in his side.
namespace zephra::teams {

// The park and injury edits open only from the roster screen outside a game.
bool HeaderEditsAllowed();

struct ParkEntry {
  std::string Name;  // right-trimmed
  int Park = 0;
};

// Parks 1..1000 ascending by name (by character code), without the hidden
// ones: "No Name..." at any number but 1. Every entry keeps its own park.
std::vector<ParkEntry> HomeParkList();
// The same over the names of parks 1, 2, ... as given.
std::vector<ParkEntry> ParkListOf(const std::vector<std::string>& names);

// "1-National", "2-American", then the era table's name of leagues 3..20
// in `season` (30 characters as stored).
std::vector<std::string> RealLeagueNames(int season);

inline constexpr int kFirstParkYear = 1876;
inline constexpr int kLastParkYear = 2050;

// The three changes of the home-park window, on the shown player.
void SetRealLeague(int league);
void SetRealSeason(int season);
void SetRealHomePark(int park);  // the current park too

struct ReturnDate {
  int Month = 0;
  int Day = 0;
};

// The return date of the injury window's list indexes (0 "No Injury"): a
// day past the month's end becomes its last day (February 29); either one
// 0 makes the player healthy.
ReturnDate InjuryReturnDate(int monthIndex, int dayIndex);
void SetInjuryReturn(int monthIndex, int dayIndex);

// The rest-day mark's question, or empty for a player not marked.
std::string RestDayQuestion();
void ClearRestDay();

// The original team as stored: the trimmed text cut or padded to three.
void SetOriginalTeam(std::string_view text);

}  // namespace zephra::teams

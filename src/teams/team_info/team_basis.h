#pragma once

#include <string>
#include <string_view>
#include <vector>

// The team's statistical basis: the season, era league and home park its
// simulation rests on, and the same basis given to all its players.
namespace zephra::teams {

inline constexpr int kFirstBaseYear = 1876;
inline constexpr int kLastBaseYear = 2100;
// The last season the "Base Year" list selects for a team; a later or
// earlier season shows this one.
inline constexpr int kLastShownBaseYear = 2025;

// The "Base Year" row shown for a team's season.
int BaseYearRow(int season);

// The twenty "Base League" rows; leagues 3..20 are named from the era table
// of `season`, or "<k>-NoName" when the season is 0 or less.
std::vector<std::string> BaseLeagueRows(int season);

// The "Home Park" row (0-based, in pick-list order) of a park; -1 when the
// park is not in the list.
int ParkRow(int park);

// The first pick-list row whose sort key begins with the text, ignoring
// case; an empty text finds row 0 and a text matching no key -1. Every row
// of the list is searched.
int SearchParkRow(std::string_view text);

// Whether the team's players in the side, in slot order, come from more
// than one season or park: a reference value is taken from the first
// player with a non-zero value, and any later player differing marks it.
bool MixedTeam(int side, int team);

// The players of roster slots 1..100 of the side given a league, a season
// and league, or a park (in memory).
void SetPlayersLeague(int side, int league);
void SetPlayersSeason(int side, int season, int league);
void SetPlayersPark(int side, int park);

}  // namespace zephra::teams

#pragma once

namespace zephra::season {

// The home-road format chosen for series won with winsNeeded wins (the
// series length code 1..5): the list index of its format, 0 for one game.
int SeriesFormat(int winsNeeded);

// Whether game 1..9 of a series is played in the road team's park.
bool RoadTeamHostsGame(int winsNeeded, int format, int game);

// Whether the series changes parks before game 1..9: a travel day falls there.
bool TravelDayBefore(int winsNeeded, int format, int game);

}  // namespace zephra::season

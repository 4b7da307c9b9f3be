#pragma once

#include <string>

#include "store/records/league/schedule_record.h"

namespace zephra::season {

// Month x 100 + day: the order of the schedule's dates.
inline int DateKey(const store::ScheduleRecord& game) { return game.Month * 100 + game.Day; }

// A scheduled game as a message names it: "Game 57 (3/28, Aville at Btown)".
std::string ScheduledGameName(int game);

// When a scheduled game starts relative to the others of its date: the home
// team's time zone (0 east .. 3 west) + 1, + 6 at night, + 3 for a later
// game of the day; a first game loses 1 for each later game of the same
// pair of teams on the same date.
int StartValue(int game);

// Whether some scheduled game is marked to play ("N").
bool AnyGameMarked();

// The marked game ("N") the run takes next, 0 when none is left: on the
// earliest marked date, the computer-against-computer games first in order
// of start value (ties to the higher game number), then the games with a
// human side (ties to the lower game number); any other marked game of that
// date last.
int NextMarkedGame();

}  // namespace zephra::season

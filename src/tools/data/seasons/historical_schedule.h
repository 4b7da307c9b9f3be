#pragma once

#include <string_view>

// A historical season's schedule text, one game per line in 12 items: the
// date as yyyymmdd, the game of the day, the visitors' team id and league
// code (4, 5) and the home team id (7).
namespace zephra::tools::data {

// The season's games whose visitors belong to the league of `code` into
// the schedule table, unplayed between computer managers; a team id no
// in-league club 1..80 carries leaves 0 there. An item that is no date
// before a game is passed over.
void ReadHistoricalSchedule(std::string_view text, std::string_view code);

}  // namespace zephra::tools::data

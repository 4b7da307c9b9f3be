#pragma once

#include <string>

// Small texts the played-games lists share.
namespace zephra::season {

// A number as the lists print it beside a name: one blank in front of a
// number that is not negative (5 gives " 5").
inline std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// A game's date: the month's abbreviation and the day after a blank
// ("Jun 5"); a month outside 1..12 reads as the nearest one.
std::string GameDate(int month, int day);

}  // namespace zephra::season

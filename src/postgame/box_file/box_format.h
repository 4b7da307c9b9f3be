#pragma once

#include <string_view>

// Which box-score files a reader may open.
namespace zephra::postgame {

// The box format marker of files in the current layout.
inline constexpr int kCurrentBoxFormat = 2004;

// A box of marker `gameYear` is in the current layout: the marker says so,
// or the league's seasons are past 2002, whose boxes all are.
bool IsCurrentBoxFormat(int gameYear);

// A box name as the played-games file keeps it is a box of this league only
// when it is "BOX" followed by digits: anything else (a path, a blank, a
// saved game's name) is never opened from a list of played games.
bool IsBoxBaseName(std::string_view name);

}  // namespace zephra::postgame

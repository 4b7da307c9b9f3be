#pragma once

#include <string_view>

// The names the announcer gives the two sides of the game in progress,
// trimmed views into the team tables (no copy).
namespace zephra::narration {

std::string_view SideCity(int side);
// The nickname; the city for a team without one.
std::string_view SideNickname(int side);
// The alternate nickname entered for the team; empty when none.
std::string_view SideAlternateNickname(int side);

// The home team's announced name: its city, or its nickname with one
// chance in 3.
std::string_view AnnouncedHomeName();
// `name`, replaced by the home team's alternate nickname with one chance in
// `n`; a team without one keeps `name`. The draw is made either way.
std::string_view MaybeAlternateHomeName(std::string_view name, int n);

}  // namespace zephra::narration

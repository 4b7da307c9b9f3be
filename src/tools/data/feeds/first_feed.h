#pragma once

#include <filesystem>
#include <string_view>

#include "platform/talk.h"

// The first statistics feed's one-file player export turned into the open
// league's player file: every team reset to the 2020 season, each player
// placed with the club of his team code, rated, four ratings carried from
// his record of last season, and every club's computer-manager defaults.
namespace zephra::tools::data {

inline constexpr std::string_view kFirstFeedFile = "orvelquastin_mlb.csv";
inline constexpr int kFirstFeedSeason = 2020;

// Asks first; No changes nothing. The export lies in the league folder; a
// missing one stops the tool before its first write.
void ConvertFirstFeed(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data

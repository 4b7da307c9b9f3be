#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The Highlights tab of the scheduled-games screen: the league's news up to
// the screen's date, newest first.
namespace zephra::season {

inline constexpr int kHighlightSlots = 14;

// The news items (1-based numbers of `LeagueNews`) for the slots, at most
// fourteen: items dated after month/day are left out; items of one date
// keep the order of the screen's exchange sort.
std::vector<int> HighlightItems(int month, int day);

// A slot's date headline: the month abbreviation and the day.
std::string HighlightHeadline(int item);

// A logo or photo name a news slot shows: a plain picture name ending
// ".JPG", "JPEG", ".WMF" or ".BMP", not a placeholder ("Name_.jpg").
bool NewsPictureName(std::string_view name);

// The file of a news picture when its name passes and it holds more than
// 20 bytes; empty otherwise.
std::filesystem::path NewsPictureFile(const std::filesystem::path& folder, std::string_view name);

enum class GenericPicture { LeftPitcher, RightPitcher, LeftBatter, RightBatter };

// A player item's picture: his photo in `photoFolder`, else the generic
// picture of a batter (fewer real batters faced than real at-bats) or a
// pitcher, for his hand.
struct NewsPlayerPicture {
  std::filesystem::path Photo;
  GenericPicture Generic = GenericPicture::RightBatter;
};
NewsPlayerPicture NewsPlayerPictureOf(int player, const std::filesystem::path& photoFolder);

}  // namespace zephra::season

/*
 * Picks the news items shown up to a given date and supplies their headlines and pictures.
 * HighlightItems returns 1-based item numbers, and HighlightHeadline turns such a number back into
 * an index into the same news table, so a number is good only while that table keeps its order.
 * NewsPlayerPictureOf passes a player's photo name to NewsPictureFile, which tests it with
 * NewsPictureName before it looks at the disk.
 */
#include "season/schedule_screen/highlights.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

#include "narration/vocabulary/word_lists.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/news.h"
#include "store/setup/picture_names.h"

namespace zephra::season {

std::vector<int> HighlightItems(int month, int day) {
  const store::NewsTables& news = store::LeagueNews();
  const int count = std::min(news.NewsCount, static_cast<int>(news.News.size()));
  const int shownDate = month * 100 + day;
  std::vector<std::pair<int, int>> order;  // key, item
  for (int j = 1; j <= count; ++j) {
    const store::NewsRecord& item = news.News[static_cast<std::size_t>(j - 1)];
    const int key = item.Month * 100 + item.Day;
    // Month * 100 + day puts the dates of one year in order. With 704 shown, an item of 6/30 keeps
    // its key 630 and one of 7/5 gets 0.
    order.emplace_back(key <= shownDate ? key : 0, j);
  }
  // Keys 630, 630, 704 of items 1, 2, 3 come out as items 3, 2, 1, because the swap carries item 1
  // behind item 2. A stable sort would give 3, 1, 2.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (order[i].first < order[j].first) std::swap(order[i], order[j]);
    }
  }
  std::vector<int> items;
  for (const auto& [key, item] : order) {
    // Zero keys sort to the end, so the first one met ends the list.
    if (key == 0 || static_cast<int>(items.size()) == kHighlightSlots) break;
    items.push_back(item);
  }
  return items;
}

std::string HighlightHeadline(int item) {
  const store::NewsRecord& news = store::LeagueNews().News[static_cast<std::size_t>(item - 1)];
  if (news.Month < 1 || news.Month > 12) return std::to_string(news.Day);
  return std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(news.Month - 1)]) + " " +
         std::to_string(news.Day);
}

bool NewsPictureName(std::string_view name) {
  if (name.size() < 4 || !store::IsPictureName(name)) return false;
  std::string ending(name.substr(name.size() - 4));
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::toupper(c); });
  if (ending != ".JPG" && ending != "JPEG" && ending != ".WMF" && ending != ".BMP") return false;
  // "Name_.jpg" has its dot at index 5 and an extension of 3, so the "_" at index 4 rejects it.
  const auto dot = name.rfind('.');
  const std::size_t extension = name.size() - dot - 1;
  return !(dot != std::string_view::npos && dot > 0 && name[dot - 1] == '_' && (extension == 3 || extension == 4));
}

std::filesystem::path NewsPictureFile(const std::filesystem::path& folder, std::string_view name) {
  constexpr std::uintmax_t kMinPictureBytes = 20;
  if (!NewsPictureName(name)) return {};
  const std::filesystem::path file = store::ResolveFileName(folder, name);
  std::error_code error;
  // With the error code a missing file does not throw; it ends in the empty path.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return !error && size > kMinPictureBytes ? file : std::filesystem::path();
}

NewsPlayerPicture NewsPlayerPictureOf(int player, const std::filesystem::path& photoFolder) {
  NewsPlayerPicture picture;
  store::LeaguePlayerTables& players = store::PlayerTables();
  // A number outside the table gives no photo and the default right-handed batter.
  if (player < 1 || player > std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()))) {
    return picture;
  }
  const store::PlayerRecord& p = players.LeaguePlayers(player);
  picture.Photo = NewsPictureFile(photoFolder, p.PhotoFile.Str());
  // Equal counts, 0 and 0 included, make him a pitcher.
  const bool batter = p.Pitching[1].BF < p.Batting(1, 1).AB + p.Batting(1, 2).AB;
  if (batter) {
    picture.Generic = p.Bats.bytes[0] == 'L' ? GenericPicture::LeftBatter : GenericPicture::RightBatter;
  } else {
    picture.Generic = p.Throws.bytes[0] == 'L' ? GenericPicture::LeftPitcher : GenericPicture::RightPitcher;
  }
  return picture;
}

}  // namespace zephra::season

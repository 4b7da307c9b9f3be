/*
 * Picks the news for the highlight slots and words their date headlines. HighlightItems returns
 * 1-based item numbers, which HighlightHeadline turns back into array positions, so it must be
 * given a number from that list.
 */
#include "season/highlights.h"

#include <algorithm>
#include <utility>

#include "narration/word_lists.h"
#include "store/league/news.h"

namespace zephra::season {

std::vector<int> HighlightItems(int month, int day) {
  const store::NewsTables& news = store::LeagueNews();
  const int count = std::min(news.NewsCount, static_cast<int>(news.News.size()));
  const int shownDate = month * 100 + day;
  std::vector<std::pair<int, int>> order;  // key, item
  for (int j = 1; j <= count; ++j) {
    const store::NewsRecord& item = news.News[static_cast<std::size_t>(j - 1)];
    const int key = item.Month * 100 + item.Day;
    // Later items get key 0 and sink to the end; for 4/15 (415), an item of 5/2 (502) becomes 0.
    order.emplace_back(key <= shownDate ? key : 0, j);
  }
  // This sort is not stable: items 1, 2, 3 with keys 401, 401, 402 come out as 3, 2, 1. A library
  // sort could order equal dates differently.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (order[i].first < order[j].first) std::swap(order[i], order[j]);
    }
  }
  std::vector<int> items;
  for (const auto& [key, item] : order) {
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

}  // namespace zephra::season

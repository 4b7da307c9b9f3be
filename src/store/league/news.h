#pragma once

#include <cstdint>
#include <vector>

#include "store/records/league/news_record.h"

namespace zephra::store {

// The league's news items as read from "BBnews".
struct NewsTables {
  std::vector<NewsRecord> News;  // items 1..NewsCount at 0..NewsCount-1
  int NewsCount = 0;
};

NewsTables& LeagueNews();

// The items a news file of this many bytes holds: a last item counts once
// 10 of its bytes are present.
int CountNewsItems(std::uint64_t fileLength);

// Reads every item of "BBnews" in the league folder.
void LoadNews();

// Writes one item at its number in "BBnews". Throws FileError on failure.
void WriteNewsItem(int number, const NewsRecord& item);

}  // namespace zephra::store

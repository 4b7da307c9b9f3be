#pragma once

#include "store/league/open/news_leaders.h"

namespace zephra::store {

// What the opening screen works out of the open league, which the game reads.
struct LeagueSummary {
  // The open league replays one real season with the players on their real
  // teams; set when the league opens.
  bool RealSeasonReplayLeague = false;
  // The league leaders of the opening screen's news; empty until the news
  // is painted.
  NewsLeaderLists NewsLeaders{};
};

LeagueSummary& Summary();

}  // namespace zephra::store

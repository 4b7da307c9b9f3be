#pragma once

#include <array>

// The league leaders the opening screen's news lists, which the announcer
// reads to tell a batter's rank.
namespace zephra::store {

// The lists, in this order: qualified batters by batting average, and all
// batters by home runs, runs batted in, doubles and triples.
enum class NewsLeaderCategory { Average, HomeRuns, RunsBattedIn, Doubles, Triples };
inline constexpr int kNewsLeaderCategories = 5;
inline constexpr int kNewsLeadersListed = 50;

// One listed player: his player number and his team, so a rank can be
// counted within his own league.
struct NewsLeader {
  int PlayerNumber = 0;
  int Team = 0;
};

// A list, best first; empty until the news fills it.
struct NewsLeaderList {
  std::array<NewsLeader, kNewsLeadersListed> Leaders{};
  int Count = 0;
};

using NewsLeaderLists = std::array<NewsLeaderList, kNewsLeaderCategories>;

}  // namespace zephra::store

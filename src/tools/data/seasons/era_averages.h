#pragma once

#include <cstdint>
#include <filesystem>

// A built season's league averages from its players (LeaguePlayers), as
// the era table keeps them: rates per 1000 at-bats.
namespace zephra::tools::data {

struct SeasonCounts {
  std::int64_t AB = 0;
  std::int64_t H = 0;
  std::int64_t Doubles = 0;
  std::int64_t Triples = 0;
  std::int64_t HR = 0;
  std::int64_t BB = 0;  // walks allowed by the pitchers
  std::int64_t BatterStrikeouts = 0;
  std::int64_t PitcherStrikeouts = 0;
  std::int64_t SB = 0;
  std::int64_t Errors = 0;
};

// Below this many batters' strikeouts a season's strikeouts are filled in.
inline constexpr std::int64_t kFewestSeasonStrikeouts = 100;

SeasonCounts SumSeasonCounts();

// Hits, doubles, triples, home runs, walks, strikeouts, stolen bases and
// errors of the league's season row. A strikeout rate below 10 takes league
// 1's of the season, a stolen-base rate below 15 becomes 39. A season
// without at-bats leaves the row as it is.
void StoreEraAverages(int league, int season, const SeasonCounts& counts);

// Every player of LeaguePlayers without a season strikeout gets his at-bats
// times the era row's strikeout rate, divided as his at-bats are; the
// players are written back to "BBPLAYER" of the league folder `folder`.
void FillMissingStrikeouts(const std::filesystem::path& folder, int league, int season);

}  // namespace zephra::tools::data

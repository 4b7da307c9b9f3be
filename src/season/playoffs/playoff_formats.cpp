#include "season/playoffs/playoff_formats.h"

#include <algorithm>
#include <span>

#include "postgame/playoffs/playoff_posting.h"

namespace zephra::season {

namespace {

struct SeriesFormatRow {
  int winsNeeded;
  int format;
  std::span<const int> roadHosts;
  std::span<const int> travelBefore;
};

constexpr int kGame2[] = {2};
constexpr int kGames2And3[] = {2, 3};
constexpr int kGames1And2[] = {1, 2};
constexpr int kGame3[] = {3};
constexpr int kGames3And4[] = {3, 4};
constexpr int kGames3And5[] = {3, 5};
constexpr int kGames2And4[] = {2, 4};
constexpr int kGames345[] = {3, 4, 5};
constexpr int kGames3And6[] = {3, 6};
constexpr int kGames346[] = {3, 4, 6};
constexpr int kGames3567[] = {3, 5, 6, 7};
constexpr int kGames3478[] = {3, 4, 7, 8};
constexpr int kGames3579[] = {3, 5, 7, 9};
// Under "3-4-2" the road team hosts the four middle games, so that the
// parks change before games 4 and 8 as the dates leave travel days there.
constexpr int kGames4567[] = {4, 5, 6, 7};
constexpr int kGames4And8[] = {4, 8};

// Which games the road team hosts and where travel days fall, by series
// length and format list entry.
constexpr SeriesFormatRow kSeriesFormats[] = {
    {2, 0, kGame2, kGames2And3},           // "1-1-1"
    {2, 1, kGames2And3, kGame2},           // "1-2"
    {2, 2, {}, {}},                        // "3-0"
    {3, 0, kGames1And2, kGame3},           // "2-3"
    {3, 1, kGames3And4, kGames3And5},      // "2-2-1"
    {3, 2, kGames2And3, kGames2And4},      // "1-2-2"
    {4, 0, kGames345, kGames3And6},        // "2-3-2"
    {4, 1, kGames346, kGames3567},         // "2-2-1-1-1"
    {5, 0, kGames3478, kGames3579},        // "2-2-2-2-1"
    {5, 1, kGames4567, kGames4And8},       // "3-4-2"
};

const SeriesFormatRow* FindFormat(int winsNeeded, int format) {
  for (const SeriesFormatRow& row : kSeriesFormats) {
    if (row.winsNeeded == winsNeeded && row.format == format) return &row;
  }
  return nullptr;
}

bool Lists(std::span<const int> games, int game) { return std::ranges::find(games, game) != games.end(); }

}  // namespace

int SeriesFormat(int winsNeeded) { return postgame::PlayoffFormatOption(winsNeeded); }

bool RoadTeamHostsGame(int winsNeeded, int format, int game) {
  const SeriesFormatRow* row = FindFormat(winsNeeded, format);
  return row != nullptr && Lists(row->roadHosts, game);
}

bool TravelDayBefore(int winsNeeded, int format, int game) {
  const SeriesFormatRow* row = FindFormat(winsNeeded, format);
  return row != nullptr && Lists(row->travelBefore, game);
}

}  // namespace zephra::season

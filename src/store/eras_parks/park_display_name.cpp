#include "store/eras_parks/park_display_name.h"

#include <array>
#include <string_view>

#include "store/eras_parks/park_tables.h"

namespace zephra::store {

namespace {

// Parks shown under an earlier name in the seasons up to `LastSeason`; the
// first row that fits the home team's season wins.
struct HistoricalParkName {
  int Park;
  int LastSeason;
  std::string_view Name;
};

constexpr int kEverySeason = 9999;
constexpr std::array<HistoricalParkName, 3> kHistoricalParkNames{{
    {10, 1961, "Tannery Lane Grounds"},
    {10, kEverySeason, "Copperfield Stadium"},
    {24, 1980, "Marsh Street Park"},
}};

}  // namespace

std::string ParkDisplayName(int park, int homeSeason) {
  for (const HistoricalParkName& row : kHistoricalParkNames) {
    if (row.Park == park && homeSeason <= row.LastSeason) return std::string(row.Name);
  }
  if (!Ballparks().Parks.Contains(park)) return {};
  return Parks(park).ParkName.Str();
}

}  // namespace zephra::store

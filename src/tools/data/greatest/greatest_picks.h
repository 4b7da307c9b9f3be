#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The greatest seasons' pick: so many seasons per role, the best score
// first, with a share of each role's picks per decade.
namespace zephra::tools::data {

// What the pick keeps of one catalog season.
struct SeasonEntry {
  std::int8_t Role = 0;
  std::int16_t Season = 0;
  std::int16_t Score = 0;
  bool Taken = false;
  std::string Key;
};

// The roles LowestRole..HighestRole filled together with Quota picks.
struct RoleQuota {
  int LowestRole = 0;
  int HighestRole = 0;
  int Quota = 0;
};

// Relievers, starters, each position 2..9, anyone from 2 up, then pitchers
// again: 1001 in all.
inline constexpr std::array<RoleQuota, 12> kGreatestQuotas{{{0, 0, 230},
                                                            {1, 1, 150},
                                                            {2, 2, 67},
                                                            {3, 3, 67},
                                                            {4, 4, 67},
                                                            {5, 5, 67},
                                                            {6, 6, 67},
                                                            {7, 7, 67},
                                                            {8, 8, 67},
                                                            {9, 9, 67},
                                                            {2, 10, 40},
                                                            {0, 1, 45}}};

// The share of a role's picks a decade (a season's year / 10: 192 for the
// 1920s) may hold before its seasons count at a tenth; 0 outside 190..202.
double DecadeFactor(int decade);

// The picks in order, as indexes into entries, each one's player marked
// taken by his name key. A role whose eligible seasons run out stops there.
std::vector<std::size_t> PickGreatestSeasons(std::vector<SeasonEntry>& entries, std::span<const RoleQuota> quotas);

}  // namespace zephra::tools::data

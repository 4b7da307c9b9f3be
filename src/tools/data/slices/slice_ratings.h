#pragma once

#include <string_view>

#include "store/records/players/player_record.h"
#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/slice_peak.h"

// A completed career slice rated: the default-rating steps over it as a
// one-player league in memory, its usage targets and pitcher roles, its
// arm, passed-ball and fielding ratings from the catalog's ratings of its
// picked seasons, and the built-in corrections.
namespace zephra::tools::data {

struct PitcherRoles {
  int Starter = 0;
  int Reliever = 0;
  int Closer = 0;
};

// Roles from games, starts and saves: 0 none, 1 some, 2 full.
PitcherRoles RolesFor(int games, int starts, int saves);

// Positions 2..9 played in under 3% of the games lose their line and rating.
void DropOddPositions(store::PlayerRecord& slice);

// Arm, passed-ball and fielding ratings averaged from the catalog records
// of the picked seasons, each weighted by the season's weight and games;
// then no position rated above the main one.
void CatalogFieldingRatings(const CareerInputs& inputs, const SlicePeak& peak, std::string_view first,
                            std::string_view last, store::PlayerRecord& slice);

// Grounded into double plays estimated from the speed where none are known.
void EstimateSliceDoublePlays(store::PlayerRecord& slice);

// peak.Slice rated in place; side 1 slot 1 of SidePlayers holds it after.
void RateSlice(const CareerInputs& inputs, const PersonLine& person, SlicePeak& peak);

}  // namespace zephra::tools::data

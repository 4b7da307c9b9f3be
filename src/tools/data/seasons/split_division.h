#pragma once

#include <string_view>

#include "store/records/players/player_record.h"

// A real season's totals divided into the lines against left- and
// right-handed opponents (stat set 1) by two left-hand shares: share A for
// the counts of the plate appearance, share B for what was hit.
namespace zephra::tools::data {

struct LeftShares {
  double A = 0;
  double B = 0;
};

// A batter's shares by his bats letter and his at-bats per game plus one.
LeftShares BatterLeftShares(std::string_view bats, double atBatsPerGame);
// A pitcher's shares by his throws letter.
LeftShares PitcherLeftShares(std::string_view throws);

// The season-total batting line into Batting(1, 1) and Batting(1, 2); the
// intentional walks are not divided.
void DivideBatterTotals(store::PlayerRecord& p);

// The at-bats against him from his batters faced (or his outs and hits
// when none are known) into the season-total line against him, then that
// line into Against(1, 1) and Against(1, 2); doubles and triples against
// him stay 0.
void DividePitcherTotals(store::PlayerRecord& p);

}  // namespace zephra::tools::data

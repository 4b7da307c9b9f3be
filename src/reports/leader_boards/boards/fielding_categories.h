#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/leader_boards/board_state.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The 12 fielding categories of the leader board, the chances a fielder
// needs to qualify, and the runs he saved.
namespace zephra::reports {

extern const std::array<std::string_view, kFieldingCategories> kFieldSubGridTitles;

// Whether PO + A + E exceed the position's chances per team game.
bool EnoughChances(int position, int chances, double teamGames);

// The league's run value per defensive out at each position, from the
// league's fielding sums and the start-up weights; 0 where the league has
// no outs.
void WorkOutLeagueFieldingRates();

// The replay runs saved at `position`: the weighted plays over his outs
// there against the league's rate, rounded half up; 0 without outs there.
int RunsSavedAt(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position);

// The values of every category at `position` for `p` (0 when it does not
// apply or he has no game there in `statSet`); "Stolen Base%" holds 1000 - x.
void FieldingCategoryValues(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position,
                            int statSet, std::array<double, kFieldingCategories>& values);

// The value column of category k's row: a blank and the shown value
// right-aligned in 6.
std::string FieldingCategoryValueText(int k, double value);

}  // namespace zephra::reports

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/leader_boards/board_state.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The 36 pitching categories of the leader board: captions, values with
// their minimums, and the value column of their rows.
namespace zephra::reports {

extern const std::array<std::string_view, kPitchingCategories> kPitchSubGridTitles;

// Innings as the boards show them: whole innings and thirds, 602 outs
// giving 200.2.
double InningsShown(int outs);

// Whether `outs` make at least one inning per team game.
bool PitchedEnough(int outs, double teamGames);

// The share of team games a reliever needs in save opportunities for
// "Save%", in hundredths, by his season: 5 up to 1940, 10 to 1970, 15 to
// 1990, 20 after.
int SaveOpportunityShare(int season);

// The values of every category for `p` (0 when he does not qualify), in
// stat set `statSet` against `teamGames`. Lower-is-better categories hold
// 1000 - x.
void PitchingCategoryValues(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int statSet,
                            double teamGames, std::array<double, kPitchingCategories>& values);

// The value column of category k's row: a blank and the shown value
// right-aligned in 6.
std::string PitchingCategoryValueText(int k, double value);

}  // namespace zephra::reports

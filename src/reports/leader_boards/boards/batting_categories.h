#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/leader_boards/board_state.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The 36 batting categories of the leader board: captions, values with
// their minimums, and the value column of their rows.
namespace zephra::reports {

extern const std::array<std::string_view, kBattingCategories> kBatSubGridTitles;

// One batter's sums over both hands in a stat set.
struct BattingSums {
  int AB = 0;
  int H = 0;
  int PA = 0;
  int TB = 0;
  double Obp = 0;
  double Slg = 0;
  double Avg = 0;
};
BattingSums SumBatting(const store::PlayerRecord& p, int statSet);

// Whether `pa` plate appearances reach 3.1 per team game; the rounded
// form takes PA per game rounded half up to one decimal.
bool ReachesMinimum(int pa, double teamGames);
bool ReachesRoundedMinimum(int pa, double teamGames);

// The values of every category for player `player` (0 when he does not
// qualify), in stat set `statSet` against `teamGames`. The runs-created
// rate is worked out through the store's runs-created texts, so the cursors
// and the line totals are left as that leaves them.
void BattingCategoryValues(int player, const store::PlayerRecord& p, const store::PlayerRecord2& p2, int statSet,
                           double teamGames, std::array<double, kBattingCategories>& values);

// The value column of category k's row.
std::string BattingCategoryValueText(int k, double value);

}  // namespace zephra::reports

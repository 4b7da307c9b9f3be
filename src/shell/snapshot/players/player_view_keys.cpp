/*
 * Turns the text grids of the news tables into player numbers, flags and rankings that views can
 * ask for repeatedly. PlayerKeysFor picks the slot of the stat set and refills it when the build
 * number differs; PlayerKeyTable then reads the player numbers at once but ranks a column only
 * when it is first asked for. Replacing a slot discards its rankings too, so references into it
 * should not be held across a new build.
 */
#include "shell/snapshot/players/player_view_keys.h"

#include <algorithm>
#include <numeric>

#include "shell/news/news_tables.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_teams.h"

namespace zephra::shell {

PlayerKeyTable::PlayerKeyTable(store::GridTable rows) : rows_(std::move(rows)) {
  const int count = rows_.Rows() - rows_.FixedRows();
  players_.resize(static_cast<std::size_t>(std::max(count, 0)));
  qualified_.resize(players_.size());
  for (int row = 0; row < count; ++row) {
    players_[static_cast<std::size_t>(row)] = static_cast<int>(store::Val(rows_.Cell(row + rows_.FixedRows(), 0)));
    qualified_[static_cast<std::size_t>(row)] = rows_.Cell(row + rows_.FixedRows(), kBatterQualified) == "1";
  }
}

// The column must lie in 0 to 22, as the index is not checked. The result holds row indexes
// without the fixed rows, fit for Player() and Qualified(): keys 3, 7, 7 give 1, 2, 0.
const std::vector<int>& PlayerKeyTable::Ranked(int column) {
  const auto at = static_cast<std::size_t>(column);
  if (rankedYet_[at]) return ranked_[at];
  std::vector<double> keys(players_.size());
  for (std::size_t row = 0; row < keys.size(); ++row) {
    keys[row] = store::Val(rows_.Cell(static_cast<int>(row) + rows_.FixedRows(), column));
  }
  std::vector<int>& order = ranked_[at];
  order.resize(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)];
  });
  rankedYet_[at] = true;
  return order;
}

PlayerViewKeys& PlayerKeysFor(PlayerViewCache& cache, int statSet) {
  const std::size_t slot = statSet == 1 ? 0 : 1;
  const unsigned build = News().PlayerTablesBuild;
  // Build 0 means no news tables yet: the slot is emptied and its build set to 0, so the first
  // real build differs and fills it.
  if (build == 0) {
    cache.Keys[slot] = {};
  } else if (cache.Build[slot] != build) {
    store::GridTable batters, pitchers;
    BuildPlayerRows(batters, pitchers, statSet == 1 ? 1 : 2, store::LeagueTeamTables().SeasonLengthFactor);
    cache.Keys[slot] = {PlayerKeyTable(std::move(batters)), PlayerKeyTable(std::move(pitchers))};
  }
  cache.Build[slot] = build;
  return cache.Keys[slot];
}

}  // namespace zephra::shell

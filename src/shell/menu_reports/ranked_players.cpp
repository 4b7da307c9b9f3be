/*
 * Ranks a list of player numbers in place by sorting pairs of value and player, then copying the
 * players back.
 */
#include "shell/menu_reports/ranked_players.h"

#include <utility>

#include "postgame/leaders/rank_order.h"

namespace zephra::shell {

void RankPlayers(std::vector<int>& list, int ranks, const std::function<long long(int player)>& value) {
  // Each entry's value is worked out once: the passes compare them often.
  std::vector<std::pair<long long, int>> keyed;
  keyed.reserve(list.size());
  // An empty entry gets the key 0 without a call of `value`, which may index by player number;
  // positive values thus rank ahead of it.
  for (const int player : list) keyed.emplace_back(player > 0 ? value(player) : 0, player);
  const auto at = [&keyed](int i) -> std::pair<long long, int>& { return keyed[static_cast<std::size_t>(i - 1)]; };
  postgame::ExchangeSortFirst(
      static_cast<int>(keyed.size()), ranks, [&](int i, int j) { return at(j).first > at(i).first; },
      [&](int i, int j) { std::swap(at(i), at(j)); });
  for (std::size_t k = 0; k < keyed.size(); ++k) list[k] = keyed[k].second;
}

}  // namespace zephra::shell

/*
 * Keeps the best players of a list of fixed length, highest value first, with ranks starting at 1.
 */
#include "reports/leader_boards/ranked_list.h"

#include <utility>

#include "postgame/leaders/rank_order.h"

namespace zephra::reports {

void RankedList::Reset(int length) {
  // One slot extra, because slot 0 is not a rank.
  const std::size_t size = static_cast<std::size_t>(length < 0 ? 0 : length) + 1;
  players_.assign(size, 0);
  values_.assign(size, 0.0);
}

bool RankedList::Insert(int player, double value) {
  const int n = Length();
  // The last rank holds the lowest value, so a newcomer must beat it: with 9, 7, 5 a 6 replaces
  // the 5, while another 5 is refused. Empty ranks hold 0, so values of 0 or less never enter.
  if (n < 1 || !(value > values_[static_cast<std::size_t>(n)])) return false;
  players_[static_cast<std::size_t>(n)] = player;
  values_[static_cast<std::size_t>(n)] = value;
  postgame::ExchangeSort(
      n, [this](int i, int j) { return Value(i) < Value(j); },
      [this](int i, int j) {
        std::swap(players_[static_cast<std::size_t>(i)], players_[static_cast<std::size_t>(j)]);
        std::swap(values_[static_cast<std::size_t>(i)], values_[static_cast<std::size_t>(j)]);
      });
  return true;
}

}  // namespace zephra::reports

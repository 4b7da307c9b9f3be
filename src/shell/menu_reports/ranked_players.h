#pragma once

#include <functional>
#include <vector>

// A long list of player numbers ranked for a report by the exchange sort,
// only as far as the report prints it.
namespace zephra::shell {

// Positions 1..list.size() hold player numbers (0 an empty entry); after
// the call positions 1..ranks stand in the exchange sort's order, highest
// `value` first. Element 0 is position 1.
void RankPlayers(std::vector<int>& list, int ranks, const std::function<long long(int player)>& value);

}  // namespace zephra::shell

#include "teams/card/card_state.h"

#include "teams/card/league_ranks.h"

namespace zephra::teams {

void CardGrid::Clear(int rows, int cols, int rowHeight) {
  Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
  Widths.assign(static_cast<std::size_t>(cols), 0);
  Heights.assign(static_cast<std::size_t>(rows), rowHeight);
}

PlayerCardState& PlayerCard() {
  static PlayerCardState state;
  return state;
}

void ResetPlayerCard() {
  PlayerCard() = PlayerCardState{};
  ResetRankArrays();
}

CardLabel& Label(std::string_view name) {
  std::map<std::string, CardLabel, std::less<>>& labels = PlayerCard().Labels;
  auto it = labels.find(name);
  if (it == labels.end()) it = labels.emplace(std::string(name), CardLabel{}).first;
  return it->second;
}

}  // namespace zephra::teams

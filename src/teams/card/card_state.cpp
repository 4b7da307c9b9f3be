/*
 * Keeps the single player card that lives as long as the program and hands out its labels and
 * grids by control name. Label and Grid add an empty entry for a name not yet in the card's maps,
 * so a misspelt name yields a blank control and no error.
 */
#include "teams/card/card_state.h"

#include <cmath>
#include <numeric>

#include "teams/card/game_logs/game_logs.h"
#include "teams/card/league_ranks.h"

namespace zephra::teams {

void CardGrid::Clear(int rows, int cols, int rowHeight) {
  Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
  Widths.assign(static_cast<std::size_t>(cols), 0);
  Heights.assign(static_cast<std::size_t>(rows), rowHeight);
  LeftColumns.clear();
}

// Shares past the last column are ignored, so Clear must have set the column count first.
void CardGrid::ShareWidths(int designWidth, std::initializer_list<double> shares) {
  std::size_t col = 0;
  for (double share : shares) {
    if (col < Widths.size()) Widths[col] = static_cast<int>(std::lround(designWidth * share));
    ++col;
  }
}

int CardGrid::Width() const { return std::accumulate(Widths.begin(), Widths.end(), 0); }

PlayerCardState& PlayerCard() {
  static PlayerCardState state;
  return state;
}

void ResetPlayerCard() {
  // This empties the maps, so references taken earlier from Label or Grid must not be used
  // afterwards.
  PlayerCard() = PlayerCardState{};
  ResetRankArrays();
  ResetGameLogs();
}

CardLabel& Label(std::string_view name) {
  std::map<std::string, CardLabel, std::less<>>& labels = PlayerCard().Labels;
  auto it = labels.find(name);
  if (it == labels.end()) it = labels.emplace(std::string(name), CardLabel{}).first;
  return it->second;
}

CardGrid& Grid(std::string_view name) {
  std::map<std::string, CardGrid, std::less<>>& grids = PlayerCard().Grids;
  auto it = grids.find(name);
  if (it == grids.end()) it = grids.emplace(std::string(name), CardGrid{}).first;
  return it->second;
}

}  // namespace zephra::teams

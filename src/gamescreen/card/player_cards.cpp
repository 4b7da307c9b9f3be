/*
 * Decides which player a card of the cards window shows, from one shared PlayerCardsState that
 * callers fill with a mode, a side and a first row. ChoosePlayerCard reads that state and the live
 * game counts without changing them, while the paging functions move the first row and switch back
 * to the roster.
 */
#include "gamescreen/card/player_cards.h"

#include <algorithm>

#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kRealSeason = 1;

// "DEFENSE": the pitcher and the outfield above, the catcher and the
// infield from third to first below; card 1 stays empty.
constexpr std::array<int, kPlayerCardCount> kDefensePositions{1, 0, 7, 8, 9, 2, 5, 6, 4, 3};

// Without a game in progress there is no opponent, so the side itself comes back and card 9 of
// "LINEUP" shows its own pitcher.
int OtherSide(int side) {
  if (!game::Game().GameInProgress) return side;
  return side == 1 ? 2 : 1;
}

}  // namespace

PlayerCardsState& PlayerCardsAll() {
  static PlayerCardsState state;
  return state;
}

void ResetPlayerCards() { PlayerCardsAll() = PlayerCardsState{}; }

int PrimaryPosition(const store::PlayerRecord& p) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, kRealSeason).G;
    // The strict comparison keeps the lower position on a tie: 40 games at both 4 and 6 gives 4.
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

PlayerCardChoice ChoosePlayerCard(int card, std::span<const int> rowSlots) {
  const PlayerCardsState& state = PlayerCardsAll();
  const int side = state.PlayerCardsSide == 2 ? 2 : 1;
  const game::GameCounts& c = game::Game().Counts;
  PlayerCardChoice choice;
  if (card < 0 || card >= kPlayerCardCount) return choice;
  if (state.PlayerCardsMode == "LINEUP") {
    if (card == 9) {
      choice = {c.Fielders(OtherSide(side), 1), "PITCHER", 1};
    } else {
      choice = {c.BattingOrder(side, card + 1), "BATTER", c.BattingOrderPosition(side, card + 1)};
    }
  } else if (state.PlayerCardsMode == "DEFENSE") {
    const int position = kDefensePositions[static_cast<std::size_t>(card)];
    if (position == 0) return choice;
    choice = {c.Fielders(side, position), position == 1 ? "PITCHER" : "FIELDER", position};
  } else {
    // Skips the headings: with first row 2, card 0 reads row 3. An emptied mode also lands in this
    // branch.
    const int row = state.PlayerCardsFirstRow + 1 + card;
    if (row >= static_cast<int>(rowSlots.size()) - 1) return choice;
    const int slot = rowSlots[static_cast<std::size_t>(row)];
    if (slot < 1 || slot > store::kRosterSlots) return choice;
    const int primary = PrimaryPosition(store::Sides().SidePlayers(side, slot));
    choice = {slot, primary == 1 ? "PITCHER" : "BATTER", primary};
  }
  // An empty batting or fielding place must not leave a kind or position behind, so the whole
  // choice is reset.
  if (choice.Slot < 1 || choice.Slot > store::kRosterSlots) choice = {};
  return choice;
}

void PageCardsBack() {
  PlayerCardsState& state = PlayerCardsAll();
  state.PlayerCardsFirstRow = std::max(0, state.PlayerCardsFirstRow - 2);
  state.PlayerCardsMode = "ROSTER";
}

void PageCardsOn(bool lastCardShown) {
  PlayerCardsState& state = PlayerCardsAll();
  if (lastCardShown) state.PlayerCardsFirstRow += 2;
  state.PlayerCardsMode = "ROSTER";
}

}  // namespace zephra::gamescreen

#pragma once

#include <array>
#include <span>
#include <string>

#include "store/records/players/player_record.h"

// The cards window `BbPlayerCardsALL` without its window: what its callers
// set, which player each of its ten cards shows, and his primary position.
namespace zephra::gamescreen {

inline constexpr int kPlayerCardCount = 10;

struct PlayerCardsState {
  std::string PlayerCardsMode;  // "ROSTER", "LINEUP" or "DEFENSE"; "" once painted
  int PlayerCardsSide = 1;
  int PlayerCardsFirstRow = 0;  // roster-grid rows skipped, in steps of 2
  // The side and roster slot each card shows; 0 for none.
  std::array<int, kPlayerCardCount> CardSides{};
  std::array<int, kPlayerCardCount> CardSlots{};
  // A name's click opened the player window: the next activation repaints nothing.
  bool SkipCardRedraw = false;
};

PlayerCardsState& PlayerCardsAll();
void ResetPlayerCards();

// The position 1..9 with the most real-season fielding games, the lowest on
// a tie; 10 (designated hitter) with no games at any.
int PrimaryPosition(const store::PlayerRecord& p);

struct PlayerCardChoice {
  int Slot = 0;  // 0: the card stays hidden
  std::string Kind;  // "BATTER", "PITCHER" or "FIELDER"
  int Position = 0;
};

// The player of card `card` (0..9) by the mode, side and first row.
// `rowSlots` holds the roster slot of each roster-grid row, row 0 being the
// headings; the grid's last row is never a card.
PlayerCardChoice ChoosePlayerCard(int card, std::span<const int> rowSlots);

// The "<" and ">" buttons: two rows back (not below 0), or two on while
// card 9 is shown; both return to "ROSTER".
void PageCardsBack();
void PageCardsOn(bool lastCardShown);

}  // namespace zephra::gamescreen

#pragma once

#include <string>

#include "gamescreen/card/card_tables.h"

// Everything the pop-up player card writes, worked out from the game in
// progress and the player's records without a file read.
namespace zephra::gamescreen {

struct CardTexts {
  std::string Kind;  // "BATTER", "FIELDER" or "PITCHER"
  int Position = 0;  // the position the card describes
  std::string Banner;
  std::string PositionBadge;
  bool PositionBadgeShown = false;
  std::string StatusBadge;
  bool StatusBadgeShown = false;
  std::string Year;
  std::string BatsLine;
  std::string Rating;  // lines parted by "\r"
  bool Inverted = false;  // the rating box takes the banner's colours reversed
  CardTables Tables;
};

// The card's texts for the player at (side, slot). `position` is the
// position held before the call; it stays when he holds no batting spot.
// Moves the cursors StatSet, CurrentSide and PlayerSlot.
CardTexts BuildCardTexts(int side, int slot, int position);

}  // namespace zephra::gamescreen

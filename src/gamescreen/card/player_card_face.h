#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamescreen/card/player_cards.h"
#include "gamescreen/screen_table.h"

// One card of the cards window, laid out and filled without widgets: every
// part's rectangle in twips inside the card, its text and colours.
namespace zephra::gamescreen {

inline constexpr int kCardLabels = 20;

struct PlayerCardLabel {
  TwipsRect Rect;
  std::string Text;
  bool Shown = false;
  std::int32_t Fore = 0;
  std::int32_t Back = -1;  // -1: transparent
  bool Bold = false;
  bool Bordered = false;
  bool Fixed = false;  // Courier New, left-aligned
  double FontSize = 0;
};

struct PlayerCardFace {
  TwipsRect Card;  // in the window; every other rectangle lies in the card
  int Side = 0;
  int Slot = 0;
  std::string Kind;
  int Position = 0;
  std::int32_t Fore = 0;  // the name bar's text and background
  std::int32_t Back = 0xFFFFFF;
  std::string Font;  // the manager's team font; empty for the default
  double BarFontSize = 0;
  TwipsRect NameBar;
  std::string Name;
  TwipsRect TeamBar;
  std::string Team;
  TwipsRect PositionTag;
  std::string PositionTagText;
  bool PositionTagShown = false;
  TwipsRect AbTag;
  std::string AbTagText;
  bool AbTagShown = false;
  TwipsRect Photo;
  std::string PhotoFile;  // empty: no photo
  TwipsRect Logo;
  std::string LogoFile;   // empty: no logo
  TwipsRect RatingBox;
  std::int32_t BoxBorder = 0;
  std::int32_t BoxFill = 0;
  std::array<PlayerCardLabel, kCardLabels> Labels;
};

// Where card `card` (0..9) stands in a window of the given size in twips:
// two rows of five, card 2 half a card further right in "DEFENSE".
TwipsRect PlayerCardRect(int card, double windowWidth, double windowHeight, bool defense);

// The card of `choice` on side `side` (1 or 2; any other value is side 1),
// in the window's mode. Moves the cursors StatSet, CurrentSide, PlayerSlot
// and CurrentPosition.
PlayerCardFace PaintPlayerCard(int card, int side, const PlayerCardChoice& choice, double windowWidth,
                               double windowHeight);

// `DisplayPlayerCards`: all ten cards, the hidden ones with slot 0; records
// each card's side and slot and empties the mode. The cursors are left as
// they were.
std::array<PlayerCardFace, kPlayerCardCount> DisplayPlayerCards(std::span<const int> rowSlots, bool rosterShown,
                                                                double windowWidth, double windowHeight);

}  // namespace zephra::gamescreen

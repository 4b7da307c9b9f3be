#pragma once

#include <string>

// The player card's window-level routines without the window: its
// activation, the tab and player-list clicks and the "Internet" address.
namespace zephra::teams {

// Everything a Show of the card rebuilds: opponent and player lists,
// colours, the header and the opening tab with its display. Does nothing
// but clear the flag when `SkipNextActivate` was set.
void ActivatePlayerCard();

// A click on tab `tab` of `SSTab1`: that tab's display.
void PlayerCardTabClick(int tab);

// A click on row `row` (from 0) of the player list.
void PlayerListClick(int row);

// The program's fixed search address asking for the shown player, its
// query percent-encoded.
std::string PlayerSearchAddress();

inline constexpr char kCareerHint[] =
    "Career totals include stats from your Career Encyclopedia added to stats from your current season.";

}  // namespace zephra::teams

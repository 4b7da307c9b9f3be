#pragma once

#include <string>

// The roster count line above the roster grid.
namespace zephra::teams {

struct RosterCountText {
  std::string Text;
  bool OverLimit = false;  // shown white on red
};

// " 25 players,  24 available (10 pitchers) - Limit 25 ": the limit part
// only for a limit of 1..100, over the limit when more are available.
RosterCountText RosterCountLine(int players, int available, int pitchers, int limit);

// Sets the roster limits for the roster date and counts the side in
// `CurrentSide`, then builds its line.
RosterCountText ShowRosterCountLabel();

}  // namespace zephra::teams

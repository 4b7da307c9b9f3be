#pragma once

#include <string>

// The roster count line above the roster grid.
namespace zephra::teams {

struct RosterCountText {
  std::string Text;
  bool OverLimit = false;  // shown white on red
};

// " 25 players,  24 available (10 pitchers) - Limit 25 ": the limit part
// only for a limit of 1..100, over the limit when more are available. The
// Team tab's line adds a pitcher limit of 1..100 as "( 11)", over it too
// when more pitchers are available; 101 is no limit.
RosterCountText RosterCountLine(int players, int available, int pitchers, int limit, int pitcherLimit = 101);

// Sets the roster limits for the roster date and counts the side in
// `CurrentSide`, then builds its line, with the pitcher limit for the Team
// tab.
RosterCountText ShowRosterCountLabel(bool withPitcherLimit = false);

}  // namespace zephra::teams

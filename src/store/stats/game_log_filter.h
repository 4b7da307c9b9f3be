#pragma once

#include <string>

namespace zephra::store {

// Per-game limits of a player's game log, as typed: ten batting minimums
// and six pitching limits. Empty text, or text that reads as 0, sets no
// limit.
struct GameLogLimits {
  std::string ABText, RText, HText, RBIText, WText, KText, DText, TText, HRText, SBText;
  std::string IPText, PITCHHText, PITCHRtext, PITCHERtext, PITCHWText, PITCHKText;
  bool operator==(const GameLogLimits&) const = default;
};

// The "Game Log Search Filter" window's values, which the player card's
// game logs read as minimums; empty at start-up.
GameLogLimits& GameLogFilter();

}  // namespace zephra::store

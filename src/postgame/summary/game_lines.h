#pragma once

#include "store/records/stat_lines.h"

// A player's lines of the game just played (stat set 3), both hands added.
namespace zephra::postgame {

store::BattingStatLine Plus(const store::BattingStatLine& a, const store::BattingStatLine& b);
store::BattingStatLine Minus(const store::BattingStatLine& a, const store::BattingStatLine& b);

store::BattingStatLine GameBatting(int side, int slot);
// What the batters did against him as pitcher.
store::BattingStatLine GameBattingAgainst(int side, int slot);

}  // namespace zephra::postgame

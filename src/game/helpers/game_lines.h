#pragma once

#include "store/records/players/stat_lines.h"

// A player's lines of the game just played (stat set 3), both hands added.
namespace zephra::game {

store::BattingStatLine Plus(const store::BattingStatLine& a, const store::BattingStatLine& b);
store::BattingStatLine Minus(const store::BattingStatLine& a, const store::BattingStatLine& b);

store::BattingStatLine GameBatting(int side, int slot);
// What the batters did against him as pitcher.
store::BattingStatLine GameBattingAgainst(int side, int slot);

// The pitcher's line of this game: stat set 3, or in a playoff game his
// playoff line less the line when the game began (outs and earned runs).
store::PitchingStatLine GamePitchingLine(int side, int slot);
// The outs a pitcher has recorded in this game.
int GameOutsRecorded(int side, int slot);
// The batters a pitcher has faced in this game.
int GameBattersFaced(int side, int slot);

}  // namespace zephra::game

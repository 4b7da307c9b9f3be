#pragma once

#include "gamescreen/statbox/stat_box_texts.h"
#include "store/records/players/stat_lines.h"
#include "store/stats/batting_counts.h"

// The lines the stat boxes read of a loaded player: a stat set's lines
// against both hands added, the playoff lines, and his lines in this game.
namespace zephra::gamescreen {

bool LoadedPlayer(int side, int slot);

store::BattingCounts BattingBothHands(int side, int slot, int statSet);
store::BattingCounts PlayoffBattingBothHands(int side, int slot);
// This game's batting: stat set 3, or in a playoff game the playoff lines
// less the lines at the game's start.
store::BattingCounts BattingToday(int side, int slot);

store::BattingCounts AgainstBothHands(int side, int slot, int statSet);
store::BattingCounts PlayoffAgainstBothHands(int side, int slot);
PitcherToday PitchingToday(int side, int slot);

// The batting line of the cursors' player for `statSet`, on his playoff
// lines when `playoffLines`; the rates read back as numbers.
BatterRowFacts BattingRow(int side, int slot, int statSet, bool playoffLines);
PitcherRowFacts PitchingRow(int side, int slot, int statSet, bool playoffLines);

}  // namespace zephra::gamescreen

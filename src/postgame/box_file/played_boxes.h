#pragma once

#include "postgame/box_file/box_score_record.h"

// Record 1 of the played games' box-score files as the game logs and the
// archive read them, kept per played game so a log is rebuilt without
// reading any box twice.
namespace zephra::postgame {

// Record 1 of the box of played game `game` (its record number in
// "BBSCORES"), read the first time it is asked for; nullptr when the box
// is missing or of an older format. The boxes kept are dropped when the
// league folder changes or its count of played games does.
const BoxScoreRecord* PlayedGameBox(int game);

// Drops every box kept.
void ForgetPlayedGameBoxes();

}  // namespace zephra::postgame

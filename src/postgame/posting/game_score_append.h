#pragma once

#include "store/records/league/game_score_record.h"

namespace zephra::postgame {

// The bytes of a played-game record that are written; the rest of its
// 1000-byte slot is left as it lies.
inline constexpr int kGameScoreWrittenBytes = 744;

// The record number the next played game takes in "BBSCORES".
int NextPlayedGameNumber();

// Appends the played game to "BBSCORES" and to `GameScores`, sets
// `GameScoreCount` to its record number and returns that number.
int AppendGameScore(const store::GameScoreRecord& score);

}  // namespace zephra::postgame

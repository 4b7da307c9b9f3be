#pragma once

#include <string>

#include "store/records/league/game_score_record.h"
#include "store/records/league/schedule_record.h"

namespace zephra::postgame {

// A pitcher's decision as the played games and the schedule show it: his
// short name and his wins and losses after this game ("Smith 12-5"), or
// with save his saves ("Jones 23"); playoff counts in a playoff game. Empty
// for a slot that holds no pitcher.
std::string DecisionText(int side, int slot, bool save);

// A side's won-lost record after this game: the season, or in a playoff
// game the series. Padded: wins right-aligned and losses left-aligned in
// three places ("  5-12 "); else without blanks ("5-12").
std::string SideRecordText(int side, bool padded);

// The played game as "BBSCORES" keeps it, starting from the schedule entry
// (fields this game does not fill keep the entry's values), with number as
// its record number. Counts too large for a byte field hold 255.
store::GameScoreRecord BuildGameScore(const store::ScheduleRecord& entry, int number);

// The schedule entry of a regular-season game once played: its result and "P".
void PostScheduleResult(store::ScheduleRecord& entry, int number);

// "BOX" and the played game's number.
std::string BoxBaseName(int number);

}  // namespace zephra::postgame

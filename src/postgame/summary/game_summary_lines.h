#pragma once

#include <string>

#include "store/records/players/stat_lines.h"

namespace zephra::postgame {

// Fills the short summary of the finished game: the winning pitcher's line,
// a note per side and up to three notable hitters per side with their scores.
void BuildGameSummaryLines();

// A hitter's merit score from his game lines (both hands added).
int HitterMeritScore(const store::BattingStatLine& b, const store::BattingExtraLine& extra);

// A notable hitter's summary line: his last name and his game, for example
// "Smith 3-4 HR(12)  3 Rbi"; seasonHomeRuns are his home runs of the season.
std::string HitterSummaryLine(const std::string& lastName, const store::BattingStatLine& b,
                              const store::BattingExtraLine& extra, int seasonHomeRuns);

}  // namespace zephra::postgame

#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"
#include "postgame/box_file/box_score_state.h"

// The posting of one imported game from its box score alone: both teams
// loaded, every box entry credited to its player, the teams' totals and
// standings, the managers' records, both teams saved, the record books,
// top performances, game logs and leaders, the injury history and the
// win-loss log.
namespace zephra::exchange::files {

// What the driver settled for the game before its posting.
struct ImportedGameSetting {
  int ScheduledInnings = 9;
  int SeasonMonthIndex = 1;  // April = 1, held to 1..6
  bool Exhibition = false;   // writes no win-loss log
  std::filesystem::path League;  // the league folder the game is posted into
};

// Why a box cannot be posted: a team number that is no team of a league,
// both sides the same team, a date outside the calendar, or a decision,
// award or pitcher slot outside the roster. Empty when the box can be
// posted. Nothing is written for a refused box.
std::string ImportedBoxFault(const postgame::BoxScoreRecord& box);

// `BBIMPORTGAMES.UpdateTeamAndPlayerData`: posts the box's game. The played
// game is already the last of `GameScores`. A refused box shows "Import
// Error!" with the reason and posts nothing; returns whether it was posted.
// Cells above their limits are left 0 in the box, as its file is then written.
bool UpdateTeamAndPlayerData(platform::Talk& talk, postgame::BoxScoreState& box, const ImportedGameSetting& setting);

}  // namespace zephra::exchange::files

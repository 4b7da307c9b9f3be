#pragma once

#include <filesystem>
#include <string>

#include "postgame/box_file/box_score_record.h"
#include "store/records/league/game_score_record.h"

// The league records an imported game writes besides its posting: its
// played-game record, its schedule entry and its playoff series.
namespace zephra::exchange::files {

// "BOX" and the played game's number.
std::string ImportedBoxName(int number);

// The played-game record of the box as game `number` of "BBSCORES".
store::GameScoreRecord ImportedGameScore(const postgame::BoxScoreRecord& box, int number);

// The schedule entry `entry` played by the box: status "P", the runs, the
// title, the decisions, the teams' records, the box name, the innings and
// the rain mark; written to the schedule file of the league folder `league`.
void MarkScheduleEntryPlayed(const std::filesystem::path& league, int entry, const postgame::BoxScoreRecord& box, int number);

// How a playoff game's series takes it.
enum class SeriesCredit {
  Win,       // the winner's win, the series moving on, the game's entry
  BoxNameOnly  // the series already counts the game: its entry takes the new box name
};

// The series of the two teams, in either order (the last one of brackets
// 1..5, series 1..15), records the game and is written; no series matches:
// nothing changes. `winningSide` is the box's winning side. The brackets are
// written into the league folder `league`.
void UpdateImportedSeries(const std::filesystem::path& league, const postgame::BoxScoreRecord& box, int winningSide, int number, SeriesCredit credit);

}  // namespace zephra::exchange::files

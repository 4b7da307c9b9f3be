#pragma once

#include <array>
#include <string>
#include <vector>

// What the scheduled-games screen paints for one date: the games in tile
// order, each tile's texts, the rows of the day list behind the tiles, and
// the counters of the whole schedule.
namespace zephra::season {

inline constexpr int kMostTilesOfDay = 150;
inline constexpr int kDayListColumns = 10;

using DayListCells = std::array<std::string, kDayListColumns>;

// Whether the game is one the screen shows under the league filter: both
// teams set, not hidden, and within the filter the marking commands use.
bool ShownUnderFilter(int game, int filter);

// A marked game the screen does not show goes back to unplayed in memory.
void UnmarkGamesOutsideFilter(int filter);

// The shown games of the date, earliest start first (start-order key 0..20),
// equal keys by descending game number. All of them: the screen draws at
// most kMostTilesOfDay.
std::vector<int> DayTileGames(int month, int day, int filter);

// The tile area's scroll range: one step for each row of three tiles
// beyond the first four rows.
int TileScrollMaximum(int tiles);

DayListCells DayListHeader(int month, int day);
// The day list's row of a game; the ticker hides every result.
DayListCells DayListRow(int game, bool ticker);

// The played game's note line of its tile and day list: the save, a top
// performance, or a side's note.
std::string PlayedNote(int game);

struct ScheduleCounts {
  int Played = 0;
  int ToPlay = 0;
  int Unplayed = 0;  // "U" or "N"
};
// Over the shown games of the whole schedule.
ScheduleCounts CountScheduleGames(int filter);
std::string StatusText(const ScheduleCounts& counts);

// The texts of one tile.
struct TileTexts {
  std::string VisitorName, VisitorRecord, HomeName, HomeRecord;
  std::string VisitorCoach, HomeCoach;
  std::string GameLine;  // pitchers, starters or notes; lines joined by "\n"
  std::string DayNight;  // " Day ", " Night ", " Night(1) " ...
  // Why an unplayed game cannot be played (a side that is no league team);
  // empty when it can. The tile then offers no Play.
  std::string Refusal;
  bool Played = false;
  bool Night = false;
};
// The tile of a game; `starters` (unplayed games) gives each side's line.
TileTexts TileTextsOf(int game, bool ticker, bool showYears, const std::array<std::string, 2>& starters);

}  // namespace zephra::season

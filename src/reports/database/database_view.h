#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/basics/grid_table.h"
#include "ratings/league_player_ratings.h"
#include "store/records/players/playoff_stats_record.h"

// The player database window's working state while it is loaded: the
// chosen layout, its lists and display boxes, the two grids and the players
// the latest listing found. The window reads and writes its controls
// through it; the core lists into it.
namespace zephra::reports {

class StatCells;

struct DatabaseBoxes {
  bool Position = false;
  bool Year = false;
  bool Age = false;
  bool Rating = false;
  bool Value = false;
  bool War = false;
  bool FreeAgents = false;
  bool ComboSearch = false;
  // How many of the six display boxes are ticked (Free Agents and Combo
  // Search are filters, not columns).
  int DisplayColumns() const { return Position + Year + Age + Rating + Value + War; }
};

// A league's average rates, the "+" cells' yardstick.
struct LeagueRates {
  double Average = 0;
  double OnBase = 0;
  double Slugging = 0;
  double Era = 0;
};

struct DatabaseView {
  // `ReportList` index: the layout shown.
  int CurrentLayout = 0;
  bool Loading = false;
  bool RefreshRequested = false;
  // 1 Real, 2 Replay.
  int StatSet = 1;
  // `Zlist` index: 0 "Real", 1 "Replay".
  int Zlist = 0;
  int RestoreSortColumn = 0;
  int RestoreSortDirection = 0;
  int GridSortColumn = 0;
  int GridSortDirection = 0;
  // The list indices the layout's choices show.
  int BatsList = 0;
  int ThrowsList = 0;
  int PositionList = 0;
  int PrintMaxList = 0;
  int BatterPitcherList = 0;
  int BatMinList = 0;
  int PitchMinList = 0;
  int FieldingMinList = 0;
  DatabaseBoxes Boxes;
  // The typed filters: first and last season, team abbreviation, name.
  std::string FirstYearText;
  std::string LastYearText;
  std::string AbbrevText;
  std::string SearchText;
  // The league's playoff records by player number (element 0 is player
  // 1), as the league was last opened; the playoff layouts list from them.
  std::vector<store::PlayoffStatsRecord> PlayoffStats;
  // The rules' value scale: 0 "OQS Value", 1 the real salary.
  int SalaryScale = 0;
  // The window's width now and as designed; columns scale by their ratio.
  int WindowWidth = 1;
  int DesignWidth = 1;
  // `DATAgrid` (its heading row hidden) and `HeaderDataGrid` above it.
  store::GridTable DataGrid{1, 1, 1};
  store::GridTable HeaderDataGrid{1, 1, 1};
  // `KeyPicture`: the stat key's lines.
  std::vector<std::string> KeyLines;
  // Player numbers of the grid's rows in listing order.
  std::vector<int> FoundPlayers;
  std::vector<int> ComboPlayers;
  bool NotAllPlayersDisplayed = false;
  // Rating, value and WAR by player number, valued once and kept while the
  // league's players stay as they were (store::PlayerWriteGeneration).
  std::unordered_map<int, ratings::PlayerValues> ValuesByPlayer;
  std::uint64_t ValuesGeneration = 0;
  // What values a player for those columns.
  ratings::PlayerValues (*ValuePlayer)(int player) = ratings::LeaguePlayerValues;
  // The replay season's league rates by league group 1 and 2 (entry 0
  // unused), as the opening screen worked them out; the window hands them in.
  std::array<LeagueRates, 3> ReplayRates{};
  // A park's run ratio to the neutral park by (park, season, league),
  // worked once per listing's league; the window forgets them with the league.
  std::unordered_map<std::int64_t, double> ParkRunRatios;
  // The statistic cells by code, looked up when the first row is written.
  std::shared_ptr<const StatCells> Cells;
};

}  // namespace zephra::reports

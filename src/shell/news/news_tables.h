#pragma once

#include <array>
#include <string>

#include "store/basics/grid_table.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The tables and league summaries each league load rebuilds for the opening
// screen's panels.
namespace zephra::shell {

// Columns of the batter table that the leader lists read.
enum BatterColumn {
  kBatterPlayer = 0,
  kBatterAverage = 6,
  kBatterDoubles = 7,
  kBatterTriples = 8,
  kBatterHomeRuns = 9,
  kBatterRunsBattedIn = 10,
  kBatterOnBase = 14,
  kBatterSlugging = 15,
  kBatterOps = 16,
  kBatterQualified = 22,
};

// Columns of the pitcher table.
enum PitcherColumn {
  kPitcherEra = 6,
  kPitcherOpponentAverage = 10,
  kPitcherWhip = 11,
  kPitcherQualified = 22,
};

// Per league 1 and 2 (index 0 unused).
using LeagueValues = std::array<double, 3>;

// The headings of the two player tables.
store::GridTable EmptyBatterGrid();
store::GridTable EmptyPitcherGrid();

struct NewsTables {
  store::GridTable BatterGrid = EmptyBatterGrid();
  store::GridTable PitcherGrid = EmptyPitcherGrid();
  store::GridTable TeamGrid;
  // The five league averages of the replay season: batting average,
  // on-base average, slugging, runs allowed per win, earned-run average.
  std::array<LeagueValues, 5> TestValueTables{};
  std::string NoHitterSummary;
  std::string NoHitterList;
  // Players of the league's sums whose playing time came from a spreadsheet.
  int ImportedPlayers = 0;
  // Which build of the player tables this is, never repeated in a run, so
  // what is worked out from them knows when it is stale; 0 while they are
  // empty of any build.
  unsigned PlayerTablesBuild = 0;
};

// What a table pass reads besides the league's tables.
struct NewsInputs {
  int DisplayStatSet = 1;  // 1 real season, 2 replay
  int LeagueListIndex = 0;  // 0 both leagues, 1 or 2 one league
  double SeasonLengthFactor = 1;
};

NewsTables& News();

// Empties both player tables, as a league without teams leaves them.
void ClearPlayerSortTables();

// Rebuilds both player tables, the league averages and the league's replay
// fielding sums from the players in memory, then fills the top-50 lists of
// `Summary().NewsLeaders`, blanks the rows of players folded into combined
// lines and builds the no-hitter texts.
void BuildPlayerSortTables(const NewsInputs& view);

// The two player tables of one stat set over both leagues, with the rows
// and qualification `BuildPlayerSortTables` gives them, the real season's
// qualification stretched by `seasonLengthFactor`; nothing else changes.
void BuildPlayerRows(store::GridTable& batters, store::GridTable& pitchers, int statSet, double seasonLengthFactor);

// The no-hitter texts from the players in memory: the first three and a
// hint when there are more, and the whole list.
void BuildNoHitterTexts(NewsTables& tables);

// Cell texts of one batter or pitcher row, for a player in memory.
struct PlayerRowInput {
  int PlayerNumber = 0;
  int TeamGames = 0;  // G
  double Factor = 1;  // F
  int StatSet = 1;
};

// Appends a player's batter or pitcher row.
void AddBatterRow(store::GridTable& table, const store::PlayerRecord& p, const PlayerRowInput& in);
void AddPitcherRow(store::GridTable& table, const store::PlayerRecord& p, const store::PlayerRecord2& p2,
                   const PlayerRowInput& in);

// The games of a player's team that his rates are measured against: the
// replay's, or the real season's by his league's era; a damaged season or
// league in the record is repaired on the way.
int TeamGamesOf(store::PlayerRecord& p, int statSet);


}  // namespace zephra::shell

#pragma once

// What every default-rating step shares: the rating byte, the primary
// position, the era row and the walk over the player table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

// A rating byte: the value clamped to low..high, then rounded half to even.
std::uint8_t RatingByte(double value, double low, double high);

// The position first..9 with the most real-season games; a tie keeps the
// lower position; 0 when he has no games at any of them.
int PrimaryPosition(const store::PlayerRecord& player, int first = 1);

// The value of the first (bound, value) row whose bound `x` exceeds; `otherwise`
// when it exceeds none. Rows run from the highest bound down.
template <class T, std::size_t N>
T FirstExceeded(const std::array<std::pair<double, T>, N>& rows, double x, T otherwise) {
  for (const auto& [bound, value] : rows) {
    if (x > bound) return value;
  }
  return otherwise;
}

// Whether a real-season total line is usable: hits and walks 0..400, at
// most 110 home runs. Steps treat any other line as no data.
bool HasSeasonTotals(const store::BattingStatLine& totals);

// Where a step finds a player's era row: his season and league when they lie
// within the step's ranges, else the step's default pair.
struct EraRowRule {
  int FirstSeason = 1;
  int LastSeason = 2050;
  int LastLeague = 2;
  int DefaultSeason = 2000;
  int DefaultLeague = 1;
};

// Whether an era row holds averages at all: a season or league missing from
// the era file reads as a row of zeros.
bool HasAverages(const store::EraRecord& row);

// The row a step rates the player against. A row without averages, or one
// whose rates the step cannot divide by (`usable` says no), gives way to the
// step's default pair; null when that row fails as well.
const store::EraRecord* StepEraRow(int season, int league, const EraRowRule& rule,
                                   bool (*usable)(const store::EraRecord&));
inline const store::EraRecord* StepEraRow(const store::PlayerRecord& player, const EraRowRule& rule,
                                          bool (*usable)(const store::EraRecord&)) {
  return StepEraRow(player.Season, player.League, rule, usable);
}

// Runs fn(player) for players 1..LeaguePlayerCount of LeaguePlayers.
template <class Fn>
void ForEachLeaguePlayer(Fn&& fn) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = std::min(tables.LeaguePlayerCount, static_cast<int>(tables.Players.size()));
  for (int n = 0; n < count; ++n) fn(tables.Players[static_cast<std::size_t>(n)]);
}

// Runs fn() with `PlayerSlot` at each player 1..LeaguePlayerCount, for the
// routines that find their player through the cursor, and puts it back.
template <class Fn>
void ForEachPlayerSlot(Fn&& fn) {
  store::Cursors& cursor = store::Cursor();
  const int saved = cursor.PlayerSlot;
  const store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = std::min(tables.LeaguePlayerCount, static_cast<int>(tables.Players.size()));
  for (int n = 1; n <= count; ++n) {
    cursor.PlayerSlot = n;
    fn();
  }
  cursor.PlayerSlot = saved;
}

}  // namespace zephra::ratings

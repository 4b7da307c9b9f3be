/*
 * Works out how many games of his season a player was available for: the era row's season length
 * times the league's factor, less the time outside his dates. ActiveGames does the arithmetic on
 * what it is handed, while the two Calc functions choose the player, era row and limits and store
 * the result. One serves a player loaded on a side, the other the league player at the cursor,
 * which must be set beforehand.
 */
#include "ratings/active_games.h"

#include <algorithm>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

// A season counts 27 games a month, April being its first.
constexpr int kGamesPerMonth = 27;
constexpr int kFewestGames = 30;
constexpr int kMostGames = 162;
// The season whose row stands in for one the era table lacks.
constexpr int kStandInSeason = 2020;

// April is left out because callers treat it apart, having no whole month before it. Months
// outside 4..9, such as 0 for no date, take nothing off.
bool CountsMonth(int month) { return month >= 5 && month <= 9; }

double WithoutUnavailableDays(const store::PlayerRecord& p, double games, bool inactivePeriods) {
  // Available from June 10 gives 1 - 10 - 27 * 2 = -63, so 162 games become 99. From April 1
  // nothing is lost.
  if (p.AvailableFromMonth == 4) games += 1 - p.AvailableFromDay;
  else if (CountsMonth(p.AvailableFromMonth)) games += 1 - p.AvailableFromDay - kGamesPerMonth * (p.AvailableFromMonth - 4);
  // Available to August 15 gives 15 + 1 - 27 * 2 = -38, so 162 become 124. An end on April 20
  // takes off 142 and leaves 20, before the limits are applied.
  if (p.AvailableToMonth == 4) games += p.AvailableToDay - kMostGames;
  else if (CountsMonth(p.AvailableToMonth)) games += p.AvailableToDay + 1 - kGamesPerMonth * (10 - p.AvailableToMonth);
  if (!inactivePeriods) return games;
  for (int k = 1; k <= 5; ++k) {
    const int from = p.InactiveFromMonth[k];
    const int to = p.InactiveToMonth[k];
    // Only a period that ends in a later month than it starts is counted.
    if (from == 0 || from >= to) continue;
    // Out from June 20 to July 5 costs 27 * 1 + 5 - 20 = 12 games.
    games -= kGamesPerMonth * (to - from) + p.InactiveToDay[k] - p.InactiveFromDay[k];
  }
  return games;
}

// The limits are applied to the 64-bit value, before narrowing to int, so a huge count cannot
// wrap.
int Limited(std::int64_t games) { return static_cast<int>(std::clamp<std::int64_t>(games, kFewestGames, kMostGames)); }

}  // namespace

const store::EraRecord& LoadedPlayerEraRow(const store::PlayerRecord& p, int firstSeason) {
  const bool inTable = p.Season >= firstSeason && p.Season <= store::kLastEraFileSeason;
  return store::EraRowClamped(p.League, inTable ? p.Season : kStandInSeason);
}

const store::EraRecord& LeagueRecordEraRow(const store::PlayerRecord& p) {
  // The league is brought into range here because EraTable is called directly, not through
  // EraRowClamped.
  const int league = p.League >= 1 && p.League <= 6 ? p.League : 1;
  const bool inTable = p.Season >= 1880 && p.Season <= store::kLastEraFileSeason;
  return store::EraTable(league, inTable ? p.Season : kStandInSeason);
}

ActiveGamesRules CurrentActiveGamesRules() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Only a stored 1 turns transaction dates on, whereas any value but 0 turns the additional ones
  // off.
  return {rules.UseTransactionDates == 1, rules.NoAdditionalTransactionDates != 0,
          store::LeagueTeamTables().SeasonLengthFactor};
}

int ActiveGames(const store::PlayerRecord& p, const store::EraRecord& era, const ActiveGamesRules& rules,
                bool alwaysLimited) {
  const int plain = static_cast<int>(store::RoundHalfEven(era.SeasonGames * rules.SeasonLengthFactor));
  int games = plain;
  // A shortened 2020 season counted as played has no dates to take off.
  if (p.Season != 2020 || rules.SeasonLengthFactor != 1) {
    games = Limited(store::RoundHalfEven(WithoutUnavailableDays(p, plain, !rules.NoAdditionalTransactionDates)));
  }
  // With dates off the deduction is discarded, and its limits with it. A 162-game season at factor
  // 0.1 then gives 16 for a league record, but 30 for a loaded player, who is always limited.
  if (!rules.UseTransactionDates) games = plain;
  return alwaysLimited ? Limited(games) : games;
}

void CalcActiveGames(int side, int slot) {
  if (slot == 0) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // Returning here leaves the slot's earlier count in place; it is not reset to 0.
  if (p.Season == 0 || p.League == 0) return;
  store::UsageTables().SideSeasonGames(side, slot) =
      ActiveGames(p, LoadedPlayerEraRow(p, store::kFirstEraSeason), CurrentActiveGamesRules(), true);
}

void CalcLeagueActiveGames() {
  const int slot = store::Cursor().PlayerSlot;
  store::LeaguePlayerTables& table = store::PlayerTables();
  if (slot < 1 || static_cast<std::size_t>(slot) > table.Players.size()) return;
  const store::PlayerRecord& p = table.LeaguePlayers(slot);
  LeagueValueTables& values = LeagueValues();
  // Room must be made before the slot is written.
  values.MakeRoomFor(slot);
  values.LeagueActiveGames(slot) = ActiveGames(p, LeagueRecordEraRow(p), CurrentActiveGamesRules(), false);
}

}  // namespace zephra::ratings

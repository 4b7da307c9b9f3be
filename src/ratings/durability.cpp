/*
 * Turns a player's share of his active games into a durability of 1 to 10. The two entry points,
 * one for loaded side players and one for the league record at the cursor, first refresh the
 * active games, then pick the era row and try the cached rating. Players the cache does not cover
 * go to DurabilityFor, which rates them as pitcher or batter and then applies the catcher,
 * full-season and range rules. When the games or the era row hold no data, the old Durability
 * stays in the record.
 */
#include "ratings/durability.h"

#include <algorithm>
#include <cmath>

#include "ratings/active_games.h"
#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr int kPitcherRole = 1;
constexpr int kCatcherRole = 2;
// The stamp that marks DurabilityOverride as already worked out; any other value makes
// UseCachedDurability compute it anew.
constexpr std::uint8_t kCachedMark = 199;

// A player who pitched at least as often as he played any other position
// is rated as a pitcher; one who never pitched starts from 10.
int Role(const store::PlayerRecord& p) {
  int best = p.Pitching[1].G;
  int role = best == 0 ? 10 : kPitcherRole;
  for (int position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    // A tie goes to pitching first, then to the lower position. Role 10 survives when he has no
    // games anywhere, and is rated as a batter.
    if (games > best) {
      best = games;
      role = position;
    }
  }
  return role;
}

int Floor(double value) { return static_cast<int>(std::floor(value)); }

// b scales counts of a 2020 season played short up to a full season.
int PitcherDurability(const store::PitchingStatLine& real, int activeGames, double b) {
  const double games = real.G;
  const double innings = real.Outs / 3.0;
  // activeGames must be above 0; the callers in this file check it before they get here.
  const double share = games / activeGames;
  int d = Floor(40 * share + 0.5);
  if (innings > 200 / b) ++d;
  if (share > 0.37) d = std::max(d, 10);
  else if (share > 0.33) d = std::max(d, 9);
  else if (share > 0.27) d = std::max(d, 8);
  if (innings > 100 * b) {
    const double starts = real.GS * b;
    if (starts >= 32) d = std::max(d, 9);
    else if (starts >= 28) d = std::max(d, 8);
    else if (starts >= 24) d = std::max(d, 7);
    else if (starts >= 20) d = std::max(d, 6);
  }
  // Comes after the innings and starts steps, so it takes back their extra point. 35 starts and
  // 250 innings in 162 games: share 0.216 gives 9, the innings make it 10, and this line returns
  // it to 9.
  if (share < 0.37) d = std::min(d, 9);
  const double work = innings * b;
  // Few innings cap the rating, but from 45 innings on a pitcher with enough games escapes the
  // cap.
  if (work < 15) d = std::min(d, 1);
  else if (work < 25) d = std::min(d, 2);
  else if (work < 35) d = std::min(d, 3);
  else if (work < 45) d = std::min(d, 4);
  else if (work < 55) { if (games < 40 / b) d = std::min(d, 5); }
  else if (work < 65) { if (games < 45 / b) d = std::min(d, 6); }
  else if (work < 75) { if (games < 50 / b) d = std::min(d, 7); }
  // These floors run last and so beat the innings caps: 82 games with 44 innings are capped at 4,
  // then lifted to 10. The result can exceed 10 here; DurabilityFor clamps it.
  const double fullGames = games * b;
  if (fullGames >= 80) d = std::max(d, 10);
  else if (fullGames >= 60) d = std::max(d, 9);
  else if (fullGames >= 50) d = std::max(d, 8);
  return d;
}

// a scales the era's season up for 2020 statistics counted in full.
int BatterDurability(const store::PlayerRecord& p, int activeGames, const store::EraRecord& era, double a,
                     bool leagueRecord) {
  const int games = p.BattingExtra[1].G;
  double plateAppearances = 0;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& line = p.Batting(1, split);
    plateAppearances += line.AB + line.BB + line.HBP + line.SH + line.SF;
  }
  // A line of negative games (a damaged record) counts as none played,
  // never a division by zero.
  double perGame = plateAppearances / (std::max(games, 0) + 1);
  double weight = 0;
  if (leagueRecord) {
    // So large an at-bat count discards the plate appearances, which gives the full weight of 2.
    if (p.Batting(1, 2).AB >= 2000) perGame = 0;
    weight = std::clamp(1 + (4 - perGame) * 0.3, 1.0, 2.0);
  } else {
    // Fewer plate appearances per game raise the weight, far less here than for a league record.
    // 100 games of 162 with 303 plate appearances make 3 per game: weight 1.025 and durability 6
    // here, 1.3 and 8 there.
    weight = std::clamp(1 + (3.5 - perGame) * 0.05, 1.0, 1.3);
  }
  int d = Floor(10 * weight * games / activeGames + 0.1);
  const double seasonShare = static_cast<double>(games) / era.SeasonGames;
  // With a = 1 and 162 games, 159 games give 10, 157 give at most 9, and 158 fall between the
  // bounds and keep the computed value.
  if (seasonShare > 0.98 * a) d = 10;
  else if (seasonShare < 0.97 * a) d = std::min(d, 9);
  return d;
}

// The games his own team played in its real season, or his league's
// season when he has no team or it has no real record.
int OwnTeamGames(const store::PlayerRecord& p, const store::EraRecord& era) {
  const int team = store::ClubOfTeamNumber(p.Team);
  int games = 0;
  if (store::IsTeamNumber(team)) games = store::Teams(team).RealWins + store::Teams(team).RealLosses;
  if (games <= 0) games = era.SeasonGames;
  // The result is a divisor, and the cache is tried before SeasonGames is checked, so a zero can
  // arrive here.
  return std::max(games, 1);
}

struct SidePlace {
  int side = 0;
  int slot = 0;
};

// The side and slot of a record of SidePlayers: its extended record and its
// active games sit at the same place. Slot 0 for a record held elsewhere.
SidePlace PlaceOf(const store::PlayerRecord& player) {
  store::LoadedSides& sides = store::Sides();
  for (int side = 1; side <= store::kSideCount; ++side) {
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      // Compares addresses, not contents: a copy of a side player is not found.
      if (&sides.SidePlayers(side, slot) == &player) return {side, slot};
    }
  }
  return {};
}

void RateSidePlayer(store::PlayerRecord& p, store::PlayerRecord2& extended, int activeGames) {
  if (p.League == 0) return;
  const store::EraRecord& era = LoadedPlayerEraRow(p, 1880);
  // Must precede the check below: a cached player is rated against his team's games and needs no
  // active games.
  if (UseCachedDurability(p, extended, era)) return;
  if (activeGames <= 0 || era.SeasonGames <= 0) return;
  p.Durability = static_cast<std::uint8_t>(
      DurabilityFor(p, activeGames, era, store::LeagueTeamTables().SeasonLengthFactor, false));
}

}  // namespace

int DurabilityFor(const store::PlayerRecord& p, int activeGames, const store::EraRecord& era,
                  double seasonLengthFactor, bool leagueRecord) {
  const bool shortSeason = p.Season == 2020;
  // At most one of a and b differs from 1: the season length factor decides which side of the
  // comparison is scaled for 2020.
  const double a = shortSeason && seasonLengthFactor != 1 ? 2.7 : 1;
  const double b = shortSeason && seasonLengthFactor == 1 ? 2.7 : 1;
  const int role = Role(p);
  int d = role == kPitcherRole ? PitcherDurability(p.Pitching[1], activeGames, b)
                               : BatterDurability(p, activeGames, era, a, leagueRecord);
  if (role == kCatcherRole) {
    ++d;
    // Playing time is put on a 162-game scale: a catcher with 80 of 162 games gains 2 points in
    // all, one with 120 gains 1.
    if (static_cast<double>(p.BattingExtra[1].G) / activeGames * 162 < 100) ++d;
  }
  if (!leagueRecord && p.BattingExtra[1].G > 149) d = std::max(d, 9);
  return std::clamp(d, 1, 10);
}

bool UseCachedDurability(store::PlayerRecord& p, store::PlayerRecord2& extended, const store::EraRecord& era) {
  if (p.League != 5 || p.Season >= 1946) return false;
  // Once stamped, the stored value is used even if his statistics change later.
  if (extended.DurabilityOverrideStamp != kCachedMark) {
    const int teamGames = OwnTeamGames(p, era);
    const int d = Role(p) == kPitcherRole ? Floor(40.0 * p.Pitching[1].G / teamGames + 0.5)
                                          : Floor(10.0 * p.BattingExtra[1].G / teamGames + 0.5);
    // 40 of 150 games for a batter give d = 3, then 1.5 * 4 = 6. A d of 0 gives 1.5, rounded to 2.
    extended.DurabilityOverride =
        static_cast<std::uint8_t>(std::clamp<std::int64_t>(store::RoundHalfEven(1.5 * (d + 1)), 1, 10));
    extended.DurabilityOverrideStamp = kCachedMark;
  }
  p.Durability = extended.DurabilityOverride;
  return true;
}

void CalcDurability(store::PlayerRecord& player) {
  const SidePlace place = PlaceOf(player);
  if (place.slot == 0) return;
  CalcActiveGames(place.side, place.slot);
  RateSidePlayer(player, store::Sides().SidePlayers2(place.side, place.slot),
                 store::UsageTables().SideSeasonGames(place.side, place.slot));
}

void CalcLeagueDurability() {
  CalcLeagueActiveGames();
  const int slot = store::Cursor().PlayerSlot;
  store::LeaguePlayerTables& table = store::PlayerTables();
  if (slot < 1 || static_cast<std::size_t>(slot) > table.Players.size()) return;
  store::PlayerRecord& p = table.LeaguePlayers(slot);
  const store::EraRecord& era = LeagueRecordEraRow(p);
  // Repeats the cache's own test because the LeaguePlayers2 argument is evaluated before the call
  // could return false, and that table need not be loaded for other players.
  if (p.League == 5 && p.Season < 1946 && UseCachedDurability(p, table.LeaguePlayers2(slot), era)) return;
  const int activeGames = LeagueValues().LeagueActiveGames(slot);
  if (activeGames <= 0 || era.SeasonGames <= 0) return;
  p.Durability = static_cast<std::uint8_t>(
      DurabilityFor(p, activeGames, era, store::LeagueTeamTables().SeasonLengthFactor, true));
}

}  // namespace zephra::ratings

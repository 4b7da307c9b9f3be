#include "engine/outcome/adjustments/defence_quality.h"

#include <array>
#include <cstdint>

#include "game/helpers/matchup_players.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"

namespace zephra::engine {

namespace {

// How much each position's fielding value weighs in the defence.
constexpr int kPositionWeight[10] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};
// The average defence: the weighted values of a league-average nine.
constexpr double kAverageDefence = 557.75;
// Hits given up when the position's fielder has no value there.
constexpr int kOutOfPositionHits[10] = {0, 3, 3, 4, 8, 6, 15, 3, 7, 3};

int FieldingValue(const store::SideFieldingTables& tables, int side, int slot, int position) {
  if (!store::PerSlot<int>::Contains(side, slot)) return 0;
  return tables.FieldingValues(side, slot)[position];
}

// Hands each player's share of his real games at each position he played
// to `use`, roster order; returns the sum of the unrounded shares.
template <class Use>
double ForEachRealDefenceShare(int side, Use use) {
  double games = 0;
  // Read once for the whole roster: most of its slots belong to no player of the team.
  const store::LoadedSides& sides = store::Sides();
  const std::int32_t team = sides.SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = sides.SidePlayers(side, slot);
    if (team <= 0 || p.Team != team) continue;
    double positionGames = 0;
    for (int pos = 2; pos <= 9; ++pos) positionGames += p.Fielding(pos, 1).G;
    if (positionGames < 1) positionGames = 1;
    for (int pos = 2; pos <= 9; ++pos) {
      // A position he never played adds a zero to both sums: skipped.
      if (p.Fielding(pos, 1).G == 0) continue;
      const double g = static_cast<double>(p.BattingExtra[1].G) * p.Fielding(pos, 1).G / positionGames;
      games += g;
      const double rounded = static_cast<double>(store::RoundHalfEven(g));
      use(RealDefenceShare{slot, pos, rounded, static_cast<double>(store::RoundHalfEven(rounded * 0.75))});
    }
  }
  return games;
}

// A share's part of the real team's defence, with the player's hurt flag
// and fielding value as they stand.
inline double Weighed(const game::SideGameTables& players, const store::SideFieldingTables& tables, int side,
                      const RealDefenceShare& s) {
  const double counted = players.PlayingHurt(side, s.Slot) == 1 ? s.HurtGames : s.Games;
  return counted * tables.FieldingValues(side, s.Slot)[s.Position] * kPositionWeight[s.Position];
}

// The real team's own defence in its real games: each player's value at
// each position weighted by the share of his games he played there. A
// game's own pitches keep the shares of each side; an analysis works them
// out afresh, as it may look at any side.
double RealTeamDefence(int side) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, 1)) return 0;
  const game::GameState& g = game::Game();
  const store::SideFieldingTables& tables = store::FieldingTables();
  double value = 0;
  if (g.ChanceAnalysisOnly || !RealDefenceTables::Contains(side)) {
    const double games =
        ForEachRealDefenceShare(side, [&](const RealDefenceShare& s) { value += Weighed(g.Players, tables, side, s); });
    return value / (games + 1) * 9;
  }
  RealDefenceShares& kept = KeptRealDefence()[side];
  if (!kept.Built || kept.Team != store::Sides().SideTeam[side]) {
    kept.Shares.clear();
    // Room for every roster slot at every position: no later game's first pitch allocates.
    kept.Shares.reserve(static_cast<std::size_t>(store::kRosterSlots) * 8);
    kept.Games = ForEachRealDefenceShare(side, [&](const RealDefenceShare& s) { kept.Shares.push_back(s); });
    kept.Team = store::Sides().SideTeam[side];
    kept.Built = true;
  }
  for (const RealDefenceShare& s : kept.Shares) value += Weighed(g.Players, tables, side, s);
  return value / (kept.Games + 1) * 9;
}

// All nine batters and all nine fielders of the pitcher's league.
bool OneLeague(int pitcherLeague) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.BattingOrder(c.BattingSide, spot));
    if (batter != nullptr && batter->League != pitcherLeague) return false;
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const store::PlayerRecord* fielder = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, pos));
    if (fielder != nullptr && fielder->League != pitcherLeague) return false;
  }
  return true;
}

double MixedLeagueHits(int teams) {
  if (teams <= 8) return 13;
  if (teams <= 12) return 11;
  if (teams <= 16) return 9;
  if (teams <= 20) return 7;
  if (teams <= 24) return 5;
  if (teams <= 28) return 3;
  return 0;
}

}  // namespace

void SetLineupKind() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& pitcher = game::Pitcher();
  g.Outcome.Lineup = game::LineupKind::Pro;
  for (int pos = 2; pos <= 9; ++pos) {
    const store::PlayerRecord* f = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, pos));
    if (f != nullptr && (f->HomePark != pitcher.HomePark || f->Season != pitcher.Season)) {
      g.Outcome.Lineup = game::LineupKind::Draft;
    }
  }
}

void ForgetRealTeamDefence() {
  for (RealDefenceShares& kept : KeptRealDefence()) kept.Built = false;
}

void ApplyDefenceBehindPitcher() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  double& hits = g.Outcome.Chances.HitChance;
  const bool draft = g.Outcome.Lineup == game::LineupKind::Draft;
  if (!draft) hits += 0.1 * (RealTeamDefence(side) - kAverageDefence);

  const store::SideFieldingTables& tables = store::FieldingTables();
  std::array<int, 10> values{};
  for (int pos = 1; pos <= 9; ++pos) {
    values[static_cast<std::size_t>(pos)] = FieldingValue(tables, side, c.Fielders(side, pos), pos);
  }
  double onField = 0;
  for (int pos = 1; pos <= 9; ++pos) onField += values[static_cast<std::size_t>(pos)] * kPositionWeight[pos];
  hits += 0.1 * (kAverageDefence - onField);

  // The league mix counts only against a draft nine.
  if (draft && store::Teams(1).Season > 1989) {
    const bool oneLeague = OneLeague(game::Pitcher().League);
    const int teams = g.Balance.LeagueTeamCount;
    if (oneLeague && teams < 13) hits -= 12;
    if (!oneLeague) hits += 3 + MixedLeagueHits(teams);
  }

  for (int pos = 1; pos <= 9; ++pos) {
    if (values[static_cast<std::size_t>(pos)] == 0) hits += kOutOfPositionHits[pos];
  }
}

}  // namespace zephra::engine

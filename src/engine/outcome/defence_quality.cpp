#include "engine/outcome/defence_quality.h"

#include <cstdint>

#include "game/helpers/matchup_players.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_teams.h"
#include "store/numbers.h"

namespace zephra::engine {

namespace {

// How much each position's fielding value weighs in the defence.
constexpr int kPositionWeight[10] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};
// The average defence: the weighted values of a league-average nine.
constexpr double kAverageDefence = 557.75;
// Hits given up when the position's fielder has no value there.
constexpr int kOutOfPositionHits[10] = {0, 3, 3, 4, 8, 6, 15, 3, 7, 3};

int FieldingValue(int side, int slot, int position) {
  if (!store::PerSlot<int>::Contains(side, slot)) return 0;
  return store::FieldingTables().FieldingValues(side, slot)[position];
}

// The real team's own defence in its real games: each player's value at
// each position weighted by the share of his games he played there.
double RealTeamDefence(int side) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, 1)) return 0;
  double games = 0;
  double value = 0;
  // Read once for the whole roster: most of its slots belong to no player of the team.
  const store::LoadedSides& sides = store::Sides();
  const std::int32_t team = sides.SideTeam[side];
  const game::SideGameTables& players = game::Game().Players;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = sides.SidePlayers(side, slot);
    if (team <= 0 || p.Team != team) continue;
    double positionGames = 0;
    for (int pos = 2; pos <= 9; ++pos) positionGames += p.Fielding(pos, 1).G;
    if (positionGames < 1) positionGames = 1;
    const bool hurt = players.PlayingHurt(side, slot) == 1;
    for (int pos = 2; pos <= 9; ++pos) {
      // A position he never played adds a zero to both sums: skipped.
      if (p.Fielding(pos, 1).G == 0) continue;
      const double g = static_cast<double>(p.BattingExtra[1].G) * p.Fielding(pos, 1).G / positionGames;
      games += g;
      const double rounded = static_cast<double>(store::RoundHalfEven(g));
      const double counted = hurt ? static_cast<double>(store::RoundHalfEven(rounded * 0.75)) : rounded;
      value += counted * FieldingValue(side, slot, pos) * kPositionWeight[pos];
    }
  }
  return value / (games + 1) * 9;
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

void ApplyDefenceBehindPitcher() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  double& hits = g.Outcome.Chances.HitChance;
  const bool draft = g.Outcome.Lineup == game::LineupKind::Draft;
  if (!draft) hits += 0.1 * (RealTeamDefence(side) - kAverageDefence);

  double onField = 0;
  for (int pos = 1; pos <= 9; ++pos) onField += FieldingValue(side, c.Fielders(side, pos), pos) * kPositionWeight[pos];
  hits += 0.1 * (kAverageDefence - onField);

  if (store::Teams(1).Season > 1989) {
    const bool oneLeague = OneLeague(game::Pitcher().League);
    const int teams = g.Balance.LeagueTeamCount;
    if (oneLeague && draft && teams < 13) hits -= 12;
    if (!oneLeague && draft) hits += 3 + MixedLeagueHits(teams);
  }

  for (int pos = 1; pos <= 9; ++pos) {
    if (FieldingValue(side, c.Fielders(side, pos), pos) == 0) hits += kOutOfPositionHits[pos];
  }
}

}  // namespace zephra::engine

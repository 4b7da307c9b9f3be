/*
 * Turns the current game state into the records a matchup is read from: who bats, pitches, fields
 * or runs, which season and era apply, and a batting line's counts as doubles. Roster slots from
 * the game counts are looked up in the loaded sides, and slot 0 stands for nobody. Lookups that
 * return a pointer give nullptr for an empty or out-of-range place, while Batter and Pitcher
 * return references and make no check. Pointers and references lead to the live records, so a
 * write through them changes the loaded side.
 */
#include "game/helpers/matchup_players.h"

#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::game {

// The values are positional and must follow the member order of LineCounts, where home runs come
// before doubles and triples. A swap would still compile, since all of them are doubles.
LineCounts Counts(const store::BattingStatLine& l) {
  return {static_cast<double>(l.AB),  static_cast<double>(l.H),   static_cast<double>(l.HR),
          static_cast<double>(l.Doubles), static_cast<double>(l.Triples), static_cast<double>(l.BB),
          static_cast<double>(l.K),   static_cast<double>(l.IBB), static_cast<double>(l.HBP),
          static_cast<double>(l.SH),  static_cast<double>(l.SF)};
}

LineCounts operator+(const LineCounts& a, const LineCounts& b) {
  return {a.AtBats + b.AtBats,         a.Hits + b.Hits,       a.HomeRuns + b.HomeRuns,
          a.Doubles + b.Doubles,       a.Triples + b.Triples, a.Walks + b.Walks,
          a.Strikeouts + b.Strikeouts, a.IntentionalWalks + b.IntentionalWalks,
          a.HitByPitch + b.HitByPitch, a.SacrificeHits + b.SacrificeHits,
          a.SacrificeFlies + b.SacrificeFlies};
}

LineCounts BothHands(const store::Array2<store::BattingStatLine, 1, 3, 1, 2>& lines, int statSet) {
  return Counts(lines(statSet, 1)) + Counts(lines(statSet, 2));
}

store::PlayerRecord* PlayerAt(int side, int slot) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return nullptr;
  return &store::Sides().SidePlayers(side, slot);
}

store::PlayerRecord& Batter() {
  const GameCounts& c = Game().Counts;
  return store::Sides().SidePlayers(c.BattingSide, c.CurrentBatter);
}

store::PlayerRecord& Pitcher() {
  const GameCounts& c = Game().Counts;
  return store::Sides().SidePlayers(c.FieldingSide, c.CurrentPitcher);
}

int SeasonOrTeamSeason(const store::PlayerRecord& player, int side) {
  // A season of 1880 or later is taken as it stands. For an earlier one, such as 0, the side's
  // team supplies the season; with no valid side or team the player's own value comes back
  // unchanged.
  if (player.Season >= 1880 || side < 1 || side > store::kSideCount) return player.Season;
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Season : player.Season;
}

int SideTeamSeason(int side) {
  if (side < 1 || side > store::kSideCount) return 0;
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
}

store::PlayerRecord* FielderAt(int position) {
  const GameCounts& c = Game().Counts;
  // The range check comes first because side and position index Fielders on the next line.
  if (!PerSideSpot<int>::Contains(c.FieldingSide, position)) return nullptr;
  const int slot = c.Fielders(c.FieldingSide, position);
  return slot == 0 ? nullptr : PlayerAt(c.FieldingSide, slot);
}

store::PlayerRecord* RunnerAt(int base) {
  const GameCounts& c = Game().Counts;
  if (base < 1 || base > 3 || c.RunnerOnBase[base] == 0) return nullptr;
  return PlayerAt(c.BattingSide, c.RunnerOnBase[base]);
}

BaseState BasesFromRunners(const GameCounts& counts) {
  // Base n sets bit n - 1, so runners on first and third give 1 + 4 = 5. The cast relies on
  // BaseState using these same mask values.
  int mask = 0;
  for (int base = 1; base <= 3; ++base) {
    if (counts.RunnerOnBase[base] != 0) mask |= 1 << (base - 1);
  }
  return static_cast<BaseState>(mask);
}

const store::EraRecord& EraRow(int league, int season) { return store::EraRowClamped(league, season); }

// Reads the batting order at the current spot, so the answer does not depend on CurrentBatter
// having been set.
int SpotBatter() {
  const GameCounts& c = Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  return PerSideSpot<int>::Contains(c.BattingSide, spot) ? c.BattingOrder(c.BattingSide, spot) : 0;
}

int BatterFieldPosition() {
  const GameCounts& c = Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  return PerSideSpot<int>::Contains(c.BattingSide, spot) ? c.BattingOrderPosition(c.BattingSide, spot) : 0;
}

bool ProjectionLeague() { return store::IsProjectionFolder(store::Folders().LeagueFolder.native()); }

// Months outside the season are pulled to its ends: March gives 0 and becomes 1, October gives 7
// and becomes 6, sharing September's index.
int SeasonMonthIndex() { return std::clamp(Game().CurrentMonth - 3, 1, 6); }

const store::TeamRecord* SideTeamRecord(int side) {
  if (side < 1 || side > 2) return nullptr;
  const int team = store::Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? &store::Teams(team) : nullptr;
}

}  // namespace zephra::game

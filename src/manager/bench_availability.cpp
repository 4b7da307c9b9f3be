#include "manager/bench_availability.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <span>

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/cursors.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// What the bench pass reads of the game, once per call.
struct Situation {
  int side = 1;
  int other = 2;
  int team = 0;
  bool inProgress = false;
  bool underWay = false;
  bool playoff = false;
  int inning = 1;
  int scheduled = 9;
  bool batting = false;   // the side is at bat
  bool fielding = false;  // the side is in the field
  bool trails = false;
  int runDifference = 0;
  int pitcherEarnedRuns = 0;  // the fielding side's current pitcher, in this game
  int opposingHand = 2;
  bool outfieldersAnywhere = false;  // outfielders may play any outfield position
  bool requireRest = false;
  bool dailyLineups = false;
};

Situation ReadSituation(int side) {
  const game::GameState& game = game::Game();
  const game::GameCounts& counts = game.Counts;
  Situation s;
  s.side = side;
  s.other = OppositeSide(side);
  s.team = store::Sides().SideTeam[side];
  s.inProgress = game.GameInProgress;
  s.underWay = game.GameInProgress && game.GameUnderWay;
  s.playoff = game.PlayoffGame;
  s.inning = counts.Inning;
  s.scheduled = counts.ScheduledInnings;
  s.batting = counts.BattingSide == side;
  s.fielding = counts.FieldingSide == side;
  s.trails = counts.TeamRuns[side] < counts.TeamRuns[s.other];
  s.runDifference = std::abs(counts.TeamRuns[1] - counts.TeamRuns[2]);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  s.outfieldersAnywhere = rules.OutfieldersOutOfPosition == 1;
  s.requireRest = rules.RequireRest == 1;
  s.dailyLineups = rules.UseDailyLineups == 1;
  if (s.inProgress) {
    const int pitcher = counts.Fielders(s.other, 1);
    const bool rightHanded = pitcher > 0 && store::Sides().SidePlayers(s.other, pitcher).Throws.bytes[0] == 'R';
    s.opposingHand = rightHanded ? 2 : 1;
  }
  return s;
}

// Batters faced and outs of the fielding side's pitcher in this game; his
// earned runs go to the situation.
void TakePitcherSnapshot(Situation& s, BenchTables& bench) {
  bench.PitcherGameBattersFaced = 0;
  bench.PitcherGameHits = 0;
  bench.PitcherGameOuts = 0;
  if (!s.inProgress) return;
  const int fieldingSide = game::Game().Counts.FieldingSide;
  const int pitcher = game::Game().Counts.Fielders(fieldingSide, 1);
  if (pitcher < 1) return;
  const GamePitching line = GamePitchingLine(fieldingSide, pitcher);
  bench.PitcherGameBattersFaced = line.BattersFaced;
  bench.PitcherGameOuts = line.Outs;
  s.pitcherEarnedRuns = line.EarnedRuns;
}

// The roster slots in the side's batting order or on the field, marked once
// per pass instead of searched for each player.
std::array<bool, store::kSpareSlot + 1> LineupSlots(int side) {
  const game::GameCounts& counts = game::Game().Counts;
  std::array<bool, store::kSpareSlot + 1> marked{};
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    for (const int slot : {counts.BattingOrder(side, i), counts.Fielders(side, i)}) {
      if (slot >= 1 && slot <= store::kSpareSlot) marked[static_cast<std::size_t>(slot)] = true;
    }
  }
  return marked;
}

// Runners are the batting side's players.
bool OnBase(const Situation& s, int slot) {
  if (!s.batting) return false;
  const game::GameCounts& counts = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    if (counts.RunnerOnBase[base] == slot) return true;
  }
  return false;
}

// He has entered or left this game, or thrown a pitch in it.
bool EnteredGame(const game::GameState& game, const store::LoadedSides& sides, int side, int slot) {
  return game.Players.GameEntryCodes(side, slot) > 0 || sides.UsedInGame(side, slot) == 1 ||
         game.PitchesThrown(side, slot) > 0;
}

// The same, or his line of this game shows an appearance.
bool HasPlayed(bool entered, const store::PlayerRecord& p) {
  return entered || p.BattingExtra[3].G > 0 || p.Pitching[3].G > 0;
}

// His real games at the nine positions, read once for the passes over his
// positions. Bit q of `played` is set when he has more than one game at q.
struct PositionGames {
  store::Array1<int, 1, 9> games{};
  int total = 0;
  int outfield = 0;
  unsigned played = 0;
};

PositionGames ReadPositionGames(const store::PlayerRecord& p) {
  PositionGames pg;
  for (int position = 1; position <= 9; ++position) {
    const int g = p.Fielding(position, 1).G;
    pg.games[position] = g;
    pg.total += g;
    if (g > 1) pg.played |= 1u << position;
  }
  pg.outfield = pg.games[7] + pg.games[8] + pg.games[9];
  return pg;
}

// Calls `visit(position)` for each position of `positions`, lowest first, as
// a loop over 1..9 would.
template <class Visit>
void ForEachPosition(unsigned positions, Visit visit) {
  while (positions != 0) {
    visit(std::countr_zero(positions));
    positions &= positions - 1;
  }
}

// `total` is his games at all nine positions.
bool Eligible(const Situation& s, const store::PlayerRecord& p, int position, int g, int outfield, int total) {
  const int l = p.DepthRank(position, 1);
  const int r = p.DepthRank(position, 2);
  bool eligible = false;
  if (l > 4 || r > 4) eligible = true;
  if (l + r > 10) eligible = true;
  if (static_cast<double>(g) / (total + 1) >= 0.03 && g >= store::RandomInt(4) + 1) eligible = true;
  if (s.fielding && s.underWay && g != 0) eligible = true;
  if (s.outfieldersAnywhere && position >= 7 && outfield >= 2) eligible = true;
  if (g <= store::RandomInt(3) && l < 4 && r < 4) eligible = false;
  if (s.inProgress && s.inning >= 2 && s.inning <= s.scheduled - 1 && LimitedAgainst(p, s.opposingHand)) {
    eligible = false;
  }
  return eligible;
}

// The positions he can play off the bench; `gamesAt` sums the games of the
// eligible players by position.
void CountPositions(const Situation& s, const store::PlayerRecord& p, const PositionGames& pg, int slot,
                    BenchTables& bench, store::Array1<int, 1, 9>& gamesAt) {
  // With outfielders free to move, two outfield games make him a candidate
  // at all three outfield positions.
  constexpr unsigned kOutfield = (1u << 7) | (1u << 8) | (1u << 9);
  const int outfield = s.outfieldersAnywhere ? pg.outfield : 0;
  const unsigned positions = pg.played | (s.outfieldersAnywhere && outfield >= 2 ? kOutfield : 0u);
  ForEachPosition(positions, [&](int position) {
    const int g = pg.games[position];
    if (position == 1) {
      ++bench.BenchCountAtPosition[1];
      return;
    }
    if (!Eligible(s, p, position, g, outfield, pg.total)) return;
    ++bench.BenchCountAtPosition[position];
    gamesAt[position] += g;
    if (!s.inProgress || s.underWay) return;
    const int ranks = p.DepthRank(position, 1) + p.DepthRank(position, 2);
    if (ranks > 7 || (ranks > 5 && g > 4) || g > 49) {
      ++bench.QualifiedBackupCount[position];
      bench.QualifiedBackupFlags[position](s.side, slot) = 1;
      bench.QualifiedBackupFlagsSet = true;
    }
  });
}

// The look-ahead's months: January, March, May, July, August, October and
// December have 31 days, every other month 30.
int LookAheadMonthDays(int month) {
  constexpr bool kLongMonth[] = {false, true, false, true, false, true, false, true, true, false, true, false, true};
  return month >= 1 && month <= 12 && kLongMonth[month] ? 31 : 30;
}

// Whether the side's daily lineups name him the starting pitcher of the
// first game of one of the next few dates.
bool StartsSoon(const Situation& s, int slot, int starts) {
  if (!store::IsTeamNumber(s.team)) return false;
  store::ManagerRecord& manager = store::Managers(s.team);
  store::TeamLineupRecord& lineups = store::TeamLineups(s.team);
  const int days = starts > 45 ? 2 : starts > 38 ? 3 : 4;
  int month = game::Game().CurrentMonth;
  int day = game::Game().CurrentDay;
  for (int ahead = 1; ahead <= days; ++ahead) {
    if (++day > LookAheadMonthDays(month)) {
      day = 1;
      month = month % 12 + 1;
    }
    if (month < 1 || month > 12 || day < 1) return false;
    for (int entry = 1; entry <= 10; ++entry) {
      if (store::DailyLineupSlot(manager, lineups, month, day, entry, 1) == slot &&
          store::DailyLineupMark(manager, lineups, month, day, entry, 1) == 1) {
        return true;
      }
    }
  }
  return false;
}

// Whether he can come out of the bullpen now.
bool AvailableReliever(const Situation& s, const store::PlayerRecord& p, int slot) {
  const store::PitchingStatLine& real = p.Pitching[1];
  if (real.G == 0) return false;
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  const int pitchCount = fatigue.EstimatedPitchCount(s.side, slot);
  const bool shortRest = fatigue.EstimatedPitchCountFlag(s.side, slot) == 1;
  const bool fewEarnedRuns = s.pitcherEarnedRuns <= 7;
  const bool notWhenBehind = s.fielding && p.DontPitchWhenBehind == 1 && s.trails && fewEarnedRuns;
  bool rested = true;
  bool startsSoon = false;
  bool emergency = false;
  if (shortRest) {
    rested = s.inning >= s.scheduled || (s.inning == s.scheduled - 1 && s.side == 2 && s.trails);
  }
  if (p.DontPitchInRelief == 1) rested = false;
  if (notWhenBehind) rested = false;
  if (!s.inProgress) rested = true;
  if (s.dailyLineups && !s.playoff && s.inProgress && StartsSoon(s, slot, real.GS)) {
    rested = false;
    startsSoon = true;
  }
  const game::GameState& game = game::Game();
  const int inGame = game.Counts.Fielders(s.side, 1);
  if ((s.inning >= s.scheduled && s.runDifference < 5) || (s.inning >= s.scheduled && s.batting && s.trails) ||
      (s.inProgress && inGame > 0 &&
       game.PitchesThrown(s.side, inGame) >= fatigue.EstimatedPitchCount(s.side, inGame) + 20)) {
    rested = true;
    emergency = true;
  }
  if (fewEarnedRuns && p.DontPitchInRelief == 1) rested = false;
  if (s.inProgress && notWhenBehind) rested = false;

  bool available = rested && (emergency || pitchCount > 9);
  if (pitchCount > 80 && Roster().RestedPitcherCount[s.side] <= 2) available = false;
  if (s.inProgress && real.GS > 0.97 * real.G && s.inning >= 2 && s.inning <= s.scheduled + 1) available = false;
  return available && !startsSoon;
}

void CountReliever(const Situation& s, const store::PlayerRecord& p, int slot, BenchTables& bench) {
  if (!AvailableReliever(s, p, slot)) return;
  bench.NoRelieverAvailable = false;
  ++bench.AvailableRelieverCount[s.side];
  if (store::FatigueTables().EstimatedPitchCountFlag(s.side, slot) == 1) bench.FlaggedRelieverAvailable = true;
  const store::PitchingStatLine& real = p.Pitching[1];
  if (real.GS < 0.95 * real.G) {
    const char throws = p.Throws.bytes[0];
    if (throws == 'L') ++bench.AvailableRelieversByHand[1];
    if (throws == 'R') ++bench.AvailableRelieversByHand[2];
  }
}

// The cheap refusals come first: most of the bench fails on its season line.
bool FitToPinchHit(const Situation& s, const store::PlayerRecord& p, const PositionGames& pg) {
  if (p.SeasonBatting.AB < 10 || p.SeasonBatting.H < 3) return false;
  if (s.inProgress && s.inning > 1 && LimitedAgainst(p, s.opposingHand)) return false;
  if (pg.games[2] > 2 && s.inning <= s.scheduled - 1) return false;
  // With ten at-bats or more, fewer than three games pitched is enough.
  const bool fit = p.PinchHitRank[1] > 0 || p.PinchHitRank[2] > 0 || p.Pitching[1].G < 3;
  return fit && !(s.inning <= s.scheduled && MainPosition(pg.games) == 2);
}

// With nobody left in the bullpen a pitcher off the bench will do: when the
// pitcher is due to bat late and a hitter is wanted, or when the pitcher in
// the game is being hit.
void FallBackOnBenchPitchers(const Situation& s, BenchTables& bench) {
  if (!s.inProgress || bench.AvailableRelieverCount[s.side] != 0) return;
  const game::GameCounts& counts = game::Game().Counts;
  const int benchPitchers = bench.BenchCountAtPosition[1];
  // No spot is at bat before the first batter comes up.
  const int spot = counts.BattingSpot[s.side];
  const bool pitcherUp = spot >= 1 && spot <= game::kLineupSpots && counts.BattingOrderPosition(s.side, spot) == 1;
  if (s.inning > 4 && s.batting && pitcherUp && (s.inning < 9 || s.trails) && benchPitchers > 0) {
    bench.AvailableRelieverCount[s.side] = benchPitchers;
  }
  if (s.fielding && counts.Fielders(s.side, 1) > 0 && s.pitcherEarnedRuns > 2) {
    bench.AvailableRelieverCount[s.side] = benchPitchers;
  }
}

// A player who has not played in this game and the positions where he has
// more than one real game (PositionGames::played).
struct FreshPlayer {
  int slot = 0;
  unsigned played = 0;
};

// Players who are the only, or nearly the only, cover at a position are kept
// for defence; a position that sees few games keeps its cover by chance.
// `fresh` lists the side's players who have not played in this game.
void MarkThinCover(const Situation& s, BenchTables& bench, const store::Array1<int, 1, 9>& gamesAt,
                   std::span<const FreshPlayer> fresh) {
  for (const FreshPlayer& player : fresh) {
    ForEachPosition(player.played, [&](int position) {
      const int count = bench.BenchCountAtPosition[position];
      if ((position == 2 && count < 2) || count <= 1 ||
          (count < 3 && gamesAt[position] <= store::RandomInt(10) + 5)) {
        bench.KeepAsBackupFlags(s.side, player.slot) = 1;
      }
    });
  }
}

void Prepare(const Situation& s, BenchTables& bench) {
  bench.OtherSide = s.other;
  if (s.inProgress) bench.PitcherHand = s.opposingHand;
  // Only a pass before the first pitch marks qualified backups.
  if (bench.QualifiedBackupFlagsSet) {
    bench.QualifiedBackupFlags = {};
    bench.QualifiedBackupFlagsSet = false;
  }
  bench.QualifiedBackupCount = {};
  bench.PinchHitterCount = 0;
  bench.NoRelieverAvailable = true;
  bench.NoPinchHitterAvailable = true;
  bench.FlaggedRelieverAvailable = false;
  bench.BenchCountAtPosition = {};
  bench.AvailableRelieversByHand = {};
  bench.AvailableRelieverCount[s.side] = 0;
  Roster().RestedPitcherCount[s.side] = 0;
  const int d = s.runDifference;
  bench.BlowoutGame = s.inProgress && (d > 6 || (d > 5 && s.inning >= s.scheduled - 2) ||
                                       (d > 4 && s.inning >= s.scheduled - 1));
}

}  // namespace

void BuildBenchAvailability(int side) {
  const store::SideCursor working(side);
  BuildBenchAvailability();
}

void BuildBenchAvailability() {
  const game::GameCounts& counts = game::Game().Counts;
  const int side = store::Cursor().CurrentSide;
  const auto gameSide = [](int s) { return s == 1 || s == 2; };
  if (!gameSide(counts.BattingSide) || !gameSide(counts.FieldingSide) || side < 1 || side > store::kSideCount) {
    return;
  }
  BenchTables& bench = Bench();
  Situation s = ReadSituation(side);
  Prepare(s, bench);
  TakePitcherSnapshot(s, bench);
  store::Array1<int, 1, 9> gamesAt{};
  // The side's players who have not played, found once for both passes.
  std::array<FreshPlayer, store::kRosterSlots> fresh{};
  std::size_t freshCount = 0;
  const std::array<bool, store::kSpareSlot + 1> inLineup = LineupSlots(side);
  const store::LoadedSides& sides = store::Sides();
  const game::GameState& game = game::Game();
  // Most of the roster's slots are empty: the side's players are told by
  // their team, as IsTeamPlayer tells them, without a call for each slot.
  const std::int32_t team = sides.SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = sides.SidePlayers(side, slot);
    if (team <= 0 || p.Team != team) continue;
    const bool entered = EnteredGame(game, sides, side, slot);
    const bool played = HasPlayed(entered, p);
    // Only a player who has not played can come off the bench.
    PositionGames pg;
    if (!played) {
      pg = ReadPositionGames(p);
      fresh[freshCount++] = {slot, pg.played};
    }
    if (s.underWay && entered) continue;
    bench.KeepAsBackupFlags(side, slot) = 0;
    if (inLineup[static_cast<std::size_t>(slot)]) continue;
    if (s.requireRest && p.ReturnMonth > 98) continue;
    if (played || (s.inProgress && OnBase(s, slot))) continue;
    CountPositions(s, p, pg, slot, bench, gamesAt);
    CountReliever(s, p, slot, bench);
    if (FitToPinchHit(s, p, pg)) ++bench.PinchHitterCount;
  }
  FallBackOnBenchPitchers(s, bench);
  MarkThinCover(s, bench, gamesAt, std::span<const FreshPlayer>(fresh.data(), freshCount));
  bench.BenchCountAtPosition[10] = bench.PinchHitterCount;
  bench.NoPinchHitterAvailable = bench.PinchHitterCount == 0;
}

}  // namespace zephra::manager

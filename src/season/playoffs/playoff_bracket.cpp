/*
 * Turns the seeds of the current bracket into series, tells the state of a series from its win
 * counts, and carries out the seeding, length and home field commands. SetPairings empties the
 * series, fills both halves from one pairing table, then plans the dates and orders the later
 * homes. AssignLaterRoundHomes can be called again and again, because it reorders a series only
 * until its first win. The commands edit the record returned by CurrentPlayoffs in place, and
 * several refuse once wins are recorded.
 */
#include "season/playoffs/playoff_bracket.h"

#include <string>

#include "platform/dialogs.h"
#include "season/playoffs/playoff_dates.h"
#include "season/playoffs/playoff_formats.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"

namespace zephra::season {

namespace {

using Bracket = store::PlayoffsRecord;

constexpr int kFinal = 15;
// Ranks behind positions 1 to 16, so under BestSeed a team without a seed yields the home field to
// a seeded one.
constexpr int kNotSeeded = 99;
// Counted in wins needed: three wins decide a best of five.
constexpr int kBestOfFive = 3;

using platform::Tell;

void Put(std::int16_t& slot, int team) { slot = static_cast<std::int16_t>(team); }

bool RoundBegun(const Bracket& b, int round) {
  for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) {
    if (b.SeriesWinsA[s] != 0 || b.SeriesWinsB[s] != 0) return true;
  }
  return false;
}

// Positions run across both halves, so in the final a top-half team at 3 ranks ahead of the bottom
// half's first seed at 9. Team 0 marks an empty slot and must not match an empty seed.
int SeedPosition(const Bracket& b, int team) {
  for (int k = 1; k <= 16; ++k) {
    if (team != 0 && b.Seeds[k] == team) return k;
  }
  return kNotSeeded;
}

// The pairings of one half for n seeds, by seed number 1..n: the series, the
// home seed and the road seed (0 for a bye). Series numbers are the top
// half's; the bottom half's lie two (round 2), one (round 3) or four (round
// 1) higher; a lone seed meets the other half in the final.
struct Pairing {
  int series;
  int home;
  int road;
};
// Indexed by the number of seeds in the half, 0 to 8. Short rows are filled up with zero entries,
// which PairHalf skips by their series number 0.
constexpr Pairing kPairings[][4] = {
    {},
    {{kFinal, 1, 0}},
    {{13, 1, 2}},
    {{13, 1, 0}, {9, 2, 3}},
    {{9, 1, 4}, {10, 2, 3}},
    {{9, 1, 0}, {2, 4, 5}, {10, 2, 3}},
    {{9, 1, 0}, {10, 2, 0}, {2, 3, 6}, {3, 4, 5}},
    {{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}},
    {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}},
};

int BottomSeries(int series) {
  switch (store::RoundOf(series)) {
    case 1: return series + 4;
    case 2: return series + 2;
    case 3: return series + 1;
    default: return series;
  }
}

// With five seeds in the bottom half, row 5 gives series 11 seed 9 and a bye, series 6 seeds 12
// and 13, and series 12 seeds 10 and 11. The count alone picks the row, so the seeds have to fill
// the half from its first place without gaps.
void PairHalf(Bracket& b, bool bottom) {
  const int first = bottom ? 9 : 1;
  int n = 0;
  for (int k = first; k < first + 8; ++k) {
    if (b.Seeds[k] != 0) ++n;
  }
  for (const Pairing& p : kPairings[n]) {
    if (p.series == 0) continue;
    const int home = b.Seeds[first + p.home - 1];
    const int road = p.road == 0 ? 0 : b.Seeds[first + p.road - 1];
    // The top half's lone seed takes the first slot and the bottom half's the second, so neither
    // overwrites the other.
    if (p.series == kFinal) {
      Put(bottom ? b.SeriesTeamB[kFinal] : b.SeriesTeamA[kFinal], home);
      continue;
    }
    const int s = bottom ? BottomSeries(p.series) : p.series;
    Put(b.SeriesTeamA[s], home);
    Put(b.SeriesTeamB[s], road);
  }
}

// Counts every in-league team's seeds over all brackets; the first one
// seeded twice, 0 when none.
int TeamSeededTwice() {
  const store::LeagueTables& league = store::League();
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    int seen = 0;
    for (int bracket = 1; bracket <= store::kBracketCount; ++bracket) {
      for (int k = 1; k <= 16; ++k) {
        if (league.Playoffs[bracket].Seeds[k] == team && ++seen == 2) return team;
      }
    }
  }
  return 0;
}

// The feeder series of a later-round series.
struct Feeders {
  int first;
  int last;
};
Feeders FeedersOf(int series) {
  if (series <= 10) return {1, 4};
  if (series <= 12) return {5, 8};
  if (series == 13) return {9, 10};
  if (series == 14) return {11, 12};
  return {13, 14};
}

// The series checked together for a feeder winner: a round-2 pair, or the series alone.
Feeders PairOf(int series) {
  if (series <= 10) return {9, 10};
  if (series <= 12) return {11, 12};
  return {series, series};
}

// If series 13 holds team 7 twice and feeders 9 and 10 were won by 7 and 12, team 12 stands in
// neither slot and takes the home slot. In round 2 both series of the pair are searched, since
// they share the same four feeders.
void RepairTwice(Bracket& b, int s) {
  if (b.SeriesTeamA[s] == 0 || b.SeriesTeamA[s] != b.SeriesTeamB[s]) return;
  const Feeders feeders = FeedersOf(s);
  const Feeders pair = PairOf(s);
  for (int f = feeders.first; f <= feeders.last; ++f) {
    const int winner = SeriesWinner(b, f);
    if (winner == 0) continue;
    bool placed = false;
    for (int p = pair.first; p <= pair.last; ++p) {
      placed = placed || b.SeriesTeamA[p] == winner || b.SeriesTeamB[p] == winner;
    }
    if (!placed) Put(b.SeriesTeamA[s], winner);
  }
}

enum class HomeRule { BestSeed, WorstSeed, Skip };

// In a best of five under list entry 0 the road team hosts the first two games. The slots then
// stay as they are, except in a swapped final, which goes by the better seed.
HomeRule RuleFor(const Bracket& b, int s) {
  const bool round4 = store::RoundOf(s) == 4;
  const bool swapped = round4 && b.FinalHomeFieldSwapped == 1;
  if (WinsNeeded(b, s) == kBestOfFive && SeriesFormat(kBestOfFive) == 0) {
    return swapped ? HomeRule::BestSeed : HomeRule::Skip;
  }
  return swapped ? HomeRule::WorstSeed : HomeRule::BestSeed;
}

void SaveAll() { store::SavePlayoffs(); }

}  // namespace

// A round outside 1 to 4 gives first 1 and last 0, so a loop from first to last does nothing.
int FirstSeriesOfRound(int round) {
  constexpr int kFirst[] = {1, 1, 9, 13, 15};
  return kFirst[round >= 1 && round <= 4 ? round : 0];
}

int LastSeriesOfRound(int round) {
  constexpr int kLast[] = {0, 8, 12, 14, 15};
  return kLast[round >= 1 && round <= 4 ? round : 0];
}

// An index out of range is set to 1 in the league tables themselves, so later readers see it too.
// The reference points into those tables: edits through it need SavePlayoffs to reach the file.
store::PlayoffsRecord& CurrentPlayoffs() {
  store::LeagueTables& league = store::League();
  if (league.CurrentBracket < 1 || league.CurrentBracket > store::kBracketCount) league.CurrentBracket = 1;
  return league.Playoffs[league.CurrentBracket];
}

int WinsNeeded(const Bracket& b, int series) { return b.RoundWins[store::RoundOf(series)]; }

int SeriesWinner(const Bracket& b, int s) {
  const int needed = WinsNeeded(b, s);
  // With no length set, 0 wins would equal 0 needed and the first team would win before any game.
  if (needed == 0) return 0;
  if (b.SeriesWinsA[s] == needed) return b.SeriesTeamA[s];
  if (b.SeriesWinsB[s] == needed) return b.SeriesTeamB[s];
  return 0;
}

SeriesState StateOf(const Bracket& b, int s) {
  const bool home = b.SeriesTeamA[s] != 0;
  const bool road = b.SeriesTeamB[s] != 0;
  if (!home && !road) return SeriesState::Empty;
  if (!home || !road) return SeriesState::Waiting;
  if (SeriesWinner(b, s) != 0) return SeriesState::Decided;
  if (b.SeriesWinsA[s] == 0 && b.SeriesWinsB[s] == 0) return SeriesState::Ready;
  return SeriesState::InProgress;
}

bool BracketBegun(const Bracket& b) {
  for (int round = 1; round <= 4; ++round) {
    if (RoundBegun(b, round)) return true;
  }
  return false;
}

void ChooseSeed(int k, int team) {
  if (k < 1 || k > 16) return;
  Bracket& b = CurrentPlayoffs();
  // Seeds 1 and 9 head their halves and have no seed above them.
  if (k != 1 && k != 9 && b.Seeds[k - 1] == 0) {
    Tell("The higher seed must be selected first!");
    return;
  }
  b.Seeds[k] = static_cast<std::uint8_t>(store::IsTeamNumber(team) ? team : 0);
  SaveAll();
}

void SetPairings() {
  Bracket& b = CurrentPlayoffs();
  if (BracketBegun(b)) {
    Tell("The playoffs have already started!");
    return;
  }
  if (b.Seeds[1] == 0 || b.Seeds[9] == 0) {
    Tell("Top and bottom brackets must have at least one team!");
    return;
  }
  if (const int twice = TeamSeededTwice(); twice != 0) {
    platform::CurrentDialogs().ShowMessage(
        store::Teams(twice).City.Str() + " is seeded more than once or in more than one bracket!",
        "A team may only be seeded once!");
    return;
  }
  // PairHalf writes only the series its row names, so teams of an earlier pairing would stay in
  // the others.
  for (int s = 1; s <= kFinal; ++s) Put(b.SeriesTeamA[s], 0), Put(b.SeriesTeamB[s], 0);
  PairHalf(b, false);
  PairHalf(b, true);
  // Has to follow the pairing, because the first round to date is found from the road teams just
  // set.
  SetAllPlayoffDates2022();
  AssignLaterRoundHomes(b);
}

// Round 1 is left out, as its homes come straight from the pairing table. Teams may trade slots
// only before the first win, because the win counts belong to the slots and are not swapped along.
void AssignLaterRoundHomes(Bracket& b) {
  for (int s = 9; s <= kFinal; ++s) {
    RepairTwice(b, s);
    if (b.SeriesWinsA[s] != 0 || b.SeriesWinsB[s] != 0) continue;
    if (b.SeriesTeamA[s] == 0 || b.SeriesTeamB[s] == 0) continue;
    const HomeRule rule = RuleFor(b, s);
    if (rule == HomeRule::Skip) continue;
    const int home = SeedPosition(b, b.SeriesTeamA[s]);
    const int road = SeedPosition(b, b.SeriesTeamB[s]);
    const bool swap = rule == HomeRule::BestSeed ? road < home : road > home;
    if (swap) std::swap(b.SeriesTeamA[s], b.SeriesTeamB[s]);
  }
}

void SwapFinalHomeField() {
  Bracket& b = CurrentPlayoffs();
  if (b.SeriesTeamA[kFinal] == 0 || b.SeriesTeamB[kFinal] == 0 || RoundBegun(b, 4)) return;
  // The flag makes the swap last under the WorstSeed rule: positions 1 and 9 become 9 and 1, and
  // as 1 is not greater than 9, AssignLaterRoundHomes leaves them so.
  if (b.FinalHomeFieldSwapped <= 1) b.FinalHomeFieldSwapped = b.FinalHomeFieldSwapped == 0 ? 1 : 0;
  std::swap(b.SeriesTeamA[kFinal], b.SeriesTeamB[kFinal]);
  SaveAll();
}

void ChooseRoundLength(int round, int code) {
  if (round < 1 || round > 4 || code < 1 || code > 5) return;
  Bracket& b = CurrentPlayoffs();
  if (RoundBegun(b, round)) {
    Tell("You may not change series length after the round has started!");
    return;
  }
  // The code is the number of wins needed, so 4 makes a best of seven.
  b.RoundWins[round] = static_cast<std::uint8_t>(code);
  SaveAll();
}

void ClearSeedings() {
  Bracket& b = CurrentPlayoffs();
  if (BracketBegun(b)) {
    Tell("You may not clear seedings after playoffs have begun!");
    return;
  }
  if (!platform::CurrentDialogs().AskYesNo("Clear all seedings?", "Clear all seedings?")) return;
  for (int k = 1; k <= 16; ++k) b.Seeds[k] = 0;
  SaveAll();
  store::LoadPlayoffs();
}

void SetReSeed(bool on) {
  CurrentPlayoffs().ReSeed = on ? 1 : 0;
  SaveAll();
  store::LoadPlayoffs();
}

}  // namespace zephra::season

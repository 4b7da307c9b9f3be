/*
 * Enters the players of one side into the lists of best single-game performances. For each player
 * who took part it gathers the game's lines, compares each category's value with the last rank of
 * that list, overwrites that rank when the value is at least as high, and sorts the list again.
 * The work is done one side per call, on a table shared by both calls, and the table is written
 * out at the last side.
 */
#include <algorithm>

#include "game/state.h"
#include "postgame/game_posting.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/leaders/leader_sorts.h"
#include "postgame/leaders/rank_order.h"
#include "postgame/leaders/single_game_values.h"
#include "postgame/leaders/top_performances_cleanup.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

using store::LeaderTableEntry;
constexpr int kRank30 = store::kTopPerformanceRanks;
// The largest number a byte of Values can hold; without the cap a value of 260 would be stored as
// 4.
constexpr int kValueCap = 255;

// Rank 0 is emptied along with the real ranks, while categories start at 1. Setting the marker
// keeps the next update from clearing the table again.
void ClearTop(store::TopPerformancesRecord& t) {
  t.Marker = store::kTopPerformancesMarker;
  for (int rank = 0; rank <= kRank30; ++rank) {
    for (int category = 1; category < store::kLeaderCategories; ++category) {
      EmptyTopPerformance(t, LeaderTableEntry(rank, category));
    }
  }
}

struct Candidate {
  int side;
  int slot;
};

// Replaces whatever stands at the last rank, then sorts the new entry up to its place. The caller
// must have capped the value and found it good enough, because nothing is checked here.
void Enter(store::TopPerformancesRecord& t, int category, int value, const Candidate& c) {
  const game::GameState& g = game::Game();
  const int team = store::Sides().SideTeam[c.side];
  const int e = LeaderTableEntry(kRank30, category);
  t.Values[e] = static_cast<std::uint8_t>(value);
  t.TeamNumbers[e] = store::ClampToByte(team);
  // Sides are 1 and 2, so 3 - side is the other one.
  t.OpponentNumbers[e] = store::ClampToByte(store::Sides().SideTeam[3 - c.side]);
  t.Teams[e] = store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
  t.RosterSlots[e] = c.slot;
  t.ShortNames[e] = store::Sides().SidePlayers(c.side, c.slot).ShortName;
  t.GameNumbers[e] = store::ClampToInt16(Summary().PlayedGameNumber);
  t.Months[e] = store::ClampToByte(g.CurrentMonth);
  t.Days[e] = store::ClampToByte(g.CurrentDay);
  SortTopPerformanceCategory(t, category);
}

// Every value is kept in one byte.
int Capped(int value) { return std::min(value, kValueCap); }

}  // namespace

// The order is worked out from the values alone and then applied to each column, so the parts of
// an entry stay together. A column added to the record must be added here too, or it would end up
// beside another player's entry.
void SortTopPerformanceCategory(store::TopPerformancesRecord& t, int category) {
  // The comparison also holds for equal values, so a strict one could change how ties are ordered.
  const auto order = ExchangeOrder<kRank30>([&](int r) { return t.Values[LeaderTableEntry(r, category)]; },
                                            [](int a, int b) { return b >= a; });
  ApplyOrder<kRank30>(t.Values, category, order);
  ApplyOrder<kRank30>(t.Field962, category, order);
  ApplyOrder<kRank30>(t.TeamNumbers, category, order);
  ApplyOrder<kRank30>(t.OpponentNumbers, category, order);
  ApplyOrder<kRank30>(t.Teams, category, order);
  ApplyOrder<kRank30>(t.RosterSlots, category, order);
  ApplyOrder<kRank30>(t.ShortNames, category, order);
  ApplyOrder<kRank30>(t.GameNumbers, category, order);
  ApplyOrder<kRank30>(t.Months, category, order);
  ApplyOrder<kRank30>(t.Days, category, order);
}

void UpdateTopPerformances() {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2) return;
  const game::GameState& g = game::Game();
  store::TopPerformancesRecord& t = TopPerformancesTable();
  // A table without the marker is not yet in use and is emptied before its values are compared.
  if (t.Marker != store::kTopPerformancesMarker) ClearTop(t);
  const int team = store::Sides().SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const bool threw = g.PitchesThrown(side, slot) > 0;
    if (store::Sides().SidePlayers(side, slot).Team != team) continue;
    // A pitcher may have thrown without having an entry code, so either sign of having played is
    // enough.
    if (g.Players.GameEntryCodes(side, slot) <= 0 && !threw) continue;
    const SingleGameLines lines = SingleGameLinesOf(side, slot);
    // Read afresh for each category, since Enter changes the last rank.
    const auto atRank30 = [&](int category) { return t.Values[LeaderTableEntry(kRank30, category)]; };
    if (lines.PlateAppearances() > 0) {
      for (int category = 1; category <= kLastBattingGameCategory; ++category) {
        const int value = Capped(SingleGameValue(lines, category));
        // A tie replaces the last rank: with 4 stored there, a new 4 enters and a 3 does not. A
        // negative value cannot enter, as the stored bytes start at 0.
        if (value >= atRank30(category)) Enter(t, category, value, {side, slot});
      }
    }
    if (!threw) continue;
    for (int category = kFirstPitchingGameCategory; category <= kLastPitchingGameCategory; ++category) {
      // The fewest-hits and fewest-runs lists are kept only with each player.
      if (category == 26 || category == 27) continue;
      const int value = Capped(SingleGameValue(lines, category));
      // A pitching value of 0 is kept out, which also drops relievers from category 28.
      if (value > 0 && value >= atRank30(category)) Enter(t, category, value, {side, slot});
    }
  }
  // Until the last side is done the changes stay in memory.
  if (LastSideOfGame()) WriteTopPerformancesTable();
}

}  // namespace zephra::postgame

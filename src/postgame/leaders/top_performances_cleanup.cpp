/*
 * Removes repeated entries from the top performance lists and closes the gaps this leaves. One
 * pass empties the lower of two equal entries in each list; a second pass moves filled entries up.
 * The second relies on the first having finished, and both take a value of 0 as the sign of an
 * empty entry.
 */
#include "postgame/leaders/top_performances_cleanup.h"

namespace zephra::postgame {

namespace {

using store::LeaderTableEntry;
using Record = store::TopPerformancesRecord;
constexpr int kRanks = store::kTopPerformanceRanks;

bool SameGame(const Record& t, int a, int b) {
  return t.Values[a] == t.Values[b] && t.TeamNumbers[a] == t.TeamNumbers[b] &&
         t.OpponentNumbers[a] == t.OpponentNumbers[b] && t.GameNumbers[a] == t.GameNumbers[b] &&
         t.RosterSlots[a] == t.RosterSlots[b] && t.Months[a] == t.Months[b] && t.Days[a] == t.Days[b];
}

// Every field but the spare byte.
void Move(Record& t, int to, int from) {
  t.Values[to] = t.Values[from];
  t.TeamNumbers[to] = t.TeamNumbers[from];
  t.OpponentNumbers[to] = t.OpponentNumbers[from];
  t.Teams[to] = t.Teams[from];
  t.RosterSlots[to] = t.RosterSlots[from];
  t.ShortNames[to] = t.ShortNames[from];
  t.GameNumbers[to] = t.GameNumbers[from];
  t.Months[to] = t.Months[from];
  t.Days[to] = t.Days[from];
}

}  // namespace

void EmptyTopPerformance(Record& t, int e) {
  t.Values[e] = 0;
  t.TeamNumbers[e] = 0;
  t.OpponentNumbers[e] = 0;
  t.Teams[e] = "";
  t.RosterSlots[e] = 0;
  t.ShortNames[e] = "";
  t.GameNumbers[e] = 0;
  t.Months[e] = 0;
  t.Days[e] = 0;
}

void CleanTopPerformances(Record& t) {
  // The same constant bounds the lists and the ranks within each.
  for (int list = 1; list <= kRanks; ++list) {
    for (int i = 1; i < kRanks; ++i) {
      const int upper = LeaderTableEntry(i, list);
      // Without this, empty entries would be compared with one another as if they were games.
      if (t.Values[upper] == 0) continue;
      for (int j = i + 1; j <= kRanks; ++j) {
        const int lower = LeaderTableEntry(j, list);
        // The upper entry is the one that stays, so a repeated game keeps its best rank.
        if (SameGame(t, upper, lower)) EmptyTopPerformance(t, lower);
      }
    }
  }
  // An empty entry takes the first filled one below it; empty ones are
  // not shuffled among themselves, so a cleaned table keeps its bytes.
  for (int list = 1; list <= kRanks; ++list) {
    for (int i = 1; i < kRanks; ++i) {
      const int at = LeaderTableEntry(i, list);
      if (t.Values[at] != 0) continue;
      for (int j = i + 1; j <= kRanks; ++j) {
        const int from = LeaderTableEntry(j, list);
        if (t.Values[from] == 0) continue;
        Move(t, at, from);
        // The source must be emptied, or the next gap would take the same entry again. Values 9,
        // 0, 0, 7, 5 become 9, 7, 0, 0, 5 and then 9, 7, 5, 0, 0.
        EmptyTopPerformance(t, from);
        break;
      }
    }
  }
}

}  // namespace zephra::postgame

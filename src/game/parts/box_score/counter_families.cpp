/*
 * Gives numbered access to per-player game counters, so a caller can walk a family with k =
 * 1..FamilySize without naming the tables. Each family is a constant array of small functions that
 * pick one table out of GameStatTables. FamilyCounter and SetFamilyCounter find the entry for k,
 * apply it to the current game's BoxTables and index the table by side and slot. Both make the
 * same checks, so a counter that reads as 0 for being out of range also ignores a write.
 */
#include "game/parts/box_score/counter_families.h"

#include <array>
#include <span>

#include "game/state.h"

namespace zephra::game {

namespace {

using Table = PerGameSlot<int>* (*)(GameStatTables&);
using T = GameStatTables;

// Counter k sits at index k - 1, so reordering the entries renumbers the counters: k = 2 reaches
// GameTwoOutRispExtraBaseHits[4] and k = 4 reaches its [2]. The nullptr places at the end keep the
// family's size at 12; k = 9..12 read as 0 and ignore writes.
constexpr std::array<Table, 12> kTwoOutRisp = {
    [](T& t) { return &t.GameTwoOutRispAtBats; },
    [](T& t) { return &t.GameTwoOutRispExtraBaseHits[4]; },
    [](T& t) { return &t.GameTwoOutRispExtraBaseHits[3]; },
    [](T& t) { return &t.GameTwoOutRispExtraBaseHits[2]; },
    [](T& t) { return &t.GameTwoOutRispHits; },
    [](T& t) { return &t.GameTwoOutRispWalks; },
    [](T& t) { return &t.GameTwoOutRispStrikeouts; },
    [](T& t) { return &t.GameTwoOutRispRbi; },
    nullptr, nullptr, nullptr, nullptr,
};

// Keeps the same places as kTwoOutRisp, so one k means the same kind of counter in both families.
constexpr std::array<Table, 12> kPinchHit = {
    [](T& t) { return &t.GamePinchHitAtBats; },
    [](T& t) { return &t.GamePinchExtraBaseHits[4]; },
    [](T& t) { return &t.GamePinchExtraBaseHits[3]; },
    [](T& t) { return &t.GamePinchExtraBaseHits[2]; },
    [](T& t) { return &t.GamePinchHits; },
    [](T& t) { return &t.GamePinchHitWalks; },
    [](T& t) { return &t.GamePinchHitStrikeouts; },
    [](T& t) { return &t.GamePinchHitRbi; },
    nullptr, nullptr, nullptr, nullptr,
};

// Steals take k = 1..3 and caught stealing 4..6, both in the order second, third, home, so a
// base's caught-stealing number is its steal number plus 3.
constexpr std::array<Table, 6> kGameEvent = {
    [](T& t) { return &t.GameStealsOfSecond; },       [](T& t) { return &t.GameStealsOfThird; },
    [](T& t) { return &t.GameStealsOfHome; },         [](T& t) { return &t.GameCaughtStealingSecond; },
    [](T& t) { return &t.GameCaughtStealingThird; },  [](T& t) { return &t.GameCaughtStealingHome; },
};

// At-bats, hits, home runs and runs batted in with runners in scoring
// position, the same with two outs, the same with the bases loaded.
constexpr std::array<Table, 12> kSituation = {
    [](T& t) { return &t.GameRispAtBats; },        [](T& t) { return &t.GameRispHits; },
    [](T& t) { return &t.GameRispHomeRuns; },      [](T& t) { return &t.GameRispRbi; },
    [](T& t) { return &t.GameRispTwoOutAtBats; },  [](T& t) { return &t.GameRispTwoOutHits; },
    [](T& t) { return &t.GameRispTwoOutHomeRuns; }, [](T& t) { return &t.GameRispTwoOutRbi; },
    [](T& t) { return &t.GameBasesLoadedAtBats; }, [](T& t) { return &t.GameBasesLoadedHits; },
    [](T& t) { return &t.GameBasesLoadedHomeRuns; }, [](T& t) { return &t.GameBasesLoadedRbi; },
};

std::span<const Table> Tables(CounterFamily family) {
  switch (family) {
    case CounterFamily::TwoOutRisp: return kTwoOutRisp;
    case CounterFamily::PinchHit: return kPinchHit;
    case CounterFamily::GameEvent: return kGameEvent;
    case CounterFamily::Situation: return kSituation;
  }
  // A value that is no named family gets an empty span, so its size is 0 and no k passes the range
  // check.
  return {};
}

}  // namespace

int FamilySize(CounterFamily family) { return static_cast<int>(Tables(family).size()); }

int FamilyCounter(CounterFamily family, int side, int slot, int k) {
  const std::span<const Table> tables = Tables(family);
  // The order of the tests matters: k is bounded before it indexes the span, and the entry is
  // compared with nullptr before it is called.
  if (k < 1 || k > static_cast<int>(tables.size()) || tables[k - 1] == nullptr) return 0;
  if (!PerGameSlot<int>::Contains(side, slot)) return 0;
  return (*tables[k - 1](Game().BoxTables))(side, slot);
}

void SetFamilyCounter(CounterFamily family, int side, int slot, int k, int value) {
  const std::span<const Table> tables = Tables(family);
  if (k < 1 || k > static_cast<int>(tables.size()) || tables[k - 1] == nullptr) return;
  if (!PerGameSlot<int>::Contains(side, slot)) return;
  (*tables[k - 1](Game().BoxTables))(side, slot) = value;
}

}  // namespace zephra::game

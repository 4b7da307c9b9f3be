/*
 * Reads a player's box-score counters by family and number instead of by table name. A family is
 * an array of small functions that each pick one table out of GameStatTables; Tables chooses the
 * array, and FamilyCounter checks the number and the player before reading the running game. Array
 * order defines the counter numbers, so moving an entry changes what a number means.
 */
#include "game/parts/counter_families.h"

#include <array>
#include <span>

#include "game/state.h"

namespace zephra::game {

namespace {

using Table = const PerGameSlot<int>* (*)(const GameStatTables&);
using T = GameStatTables;

// Numbers 9 to 12 have no table, but their null entries still count toward the size, so FamilySize
// gives 12 and FamilyCounter reads 0 for them.
constexpr std::array<Table, 12> kTwoOutRisp = {
    [](const T& t) { return &t.GameTwoOutRispAtBats; },
    [](const T& t) { return &t.GameTwoOutRispExtraBaseHits[4]; },
    [](const T& t) { return &t.GameTwoOutRispExtraBaseHits[3]; },
    [](const T& t) { return &t.GameTwoOutRispExtraBaseHits[2]; },
    [](const T& t) { return &t.GameTwoOutRispHits; },
    [](const T& t) { return &t.GameTwoOutRispWalks; },
    [](const T& t) { return &t.GameTwoOutRispStrikeouts; },
    [](const T& t) { return &t.GameTwoOutRispRbi; },
    nullptr, nullptr, nullptr, nullptr,
};

// Home runs [4] come before triples [3] and doubles [2], so number 2 reads
// GamePinchExtraBaseHits[4].
constexpr std::array<Table, 12> kPinchHit = {
    [](const T& t) { return &t.GamePinchHitAtBats; },
    [](const T& t) { return &t.GamePinchExtraBaseHits[4]; },
    [](const T& t) { return &t.GamePinchExtraBaseHits[3]; },
    [](const T& t) { return &t.GamePinchExtraBaseHits[2]; },
    [](const T& t) { return &t.GamePinchHits; },
    [](const T& t) { return &t.GamePinchHitWalks; },
    [](const T& t) { return &t.GamePinchHitStrikeouts; },
    [](const T& t) { return &t.GamePinchHitRbi; },
    nullptr, nullptr, nullptr, nullptr,
};

// Steals fill 1 to 3 and times caught 4 to 6, both in base order, so number 5 is caught at third.
constexpr std::array<Table, 6> kGameEvent = {
    [](const T& t) { return &t.GameStealsOfSecond; },       [](const T& t) { return &t.GameStealsOfThird; },
    [](const T& t) { return &t.GameStealsOfHome; },         [](const T& t) { return &t.GameCaughtStealingSecond; },
    [](const T& t) { return &t.GameCaughtStealingThird; },  [](const T& t) { return &t.GameCaughtStealingHome; },
};

// At-bats, hits, home runs and runs batted in with runners in scoring
// position, the same with two outs, the same with the bases loaded.
constexpr std::array<Table, 12> kSituation = {
    [](const T& t) { return &t.GameRispAtBats; },        [](const T& t) { return &t.GameRispHits; },
    [](const T& t) { return &t.GameRispHomeRuns; },      [](const T& t) { return &t.GameRispRbi; },
    [](const T& t) { return &t.GameRispTwoOutAtBats; },  [](const T& t) { return &t.GameRispTwoOutHits; },
    [](const T& t) { return &t.GameRispTwoOutHomeRuns; }, [](const T& t) { return &t.GameRispTwoOutRbi; },
    [](const T& t) { return &t.GameBasesLoadedAtBats; }, [](const T& t) { return &t.GameBasesLoadedHits; },
    [](const T& t) { return &t.GameBasesLoadedHomeRuns; }, [](const T& t) { return &t.GameBasesLoadedRbi; },
};

std::span<const Table> Tables(CounterFamily family) {
  switch (family) {
    case CounterFamily::TwoOutRisp: return kTwoOutRisp;
    case CounterFamily::PinchHit: return kPinchHit;
    case CounterFamily::GameEvent: return kGameEvent;
    case CounterFamily::Situation: return kSituation;
  }
  // Reached only for a value outside the enum; the empty span makes its size 0 and its counters
  // read 0.
  return {};
}

}  // namespace

int FamilySize(CounterFamily family) { return static_cast<int>(Tables(family).size()); }

int FamilyCounter(CounterFamily family, int side, int slot, int k) {
  const std::span<const Table> tables = Tables(family);
  // The range test has to come first because it guards the index; the null test then guards the
  // call below.
  if (k < 1 || k > static_cast<int>(tables.size()) || tables[k - 1] == nullptr) return 0;
  if (!PerGameSlot<int>::Contains(side, slot)) return 0;
  return (*tables[k - 1](Game().BoxTables))(side, slot);
}

}  // namespace zephra::game

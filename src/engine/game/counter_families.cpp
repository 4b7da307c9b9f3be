/*
 * Reads one box-score counter by family and number instead of by field name. Tables picks the
 * family's array of member pointers, and FamilyCounter applies the chosen pointer to the game's
 * BoxTables for a side and roster slot. Numbers without a table, and sides or slots out of range,
 * read as 0.
 */
#include "engine/game/counter_families.h"

#include <array>
#include <span>

#include "engine/state.h"

namespace zephra::engine {

namespace {

using Table = PerGameSlot<int> GameStatTables::*;

// Counter k is entry k - 1, so the order is part of the interface. The closing null entries keep
// numbers 9 to 12 valid but reading 0.
constexpr std::array<Table, 12> kTwoOutRisp = {
    &GameStatTables::GameTwoOutRispAtBats,   &GameStatTables::GameTwoOutRispHomeRuns,
    &GameStatTables::GameTwoOutRispTriples,  &GameStatTables::GameTwoOutRispDoubles,
    &GameStatTables::GamePitcherHitsAllowed, &GameStatTables::GameTwoOutRispWalks,
    &GameStatTables::GameTwoOutRispStrikeouts, &GameStatTables::GameTwoOutRispRbi,
    nullptr, nullptr, nullptr, nullptr,
};

// Same order as kTwoOutRisp: counter 2 is home runs in both families.
constexpr std::array<Table, 12> kPinchHit = {
    &GameStatTables::GamePinchHitAtBats, &GameStatTables::GamePinchHitHomeRuns,
    &GameStatTables::GamePinchHitTriples, &GameStatTables::GamePinchHitDoubles,
    &GameStatTables::GameBatterHits,     &GameStatTables::GamePinchHitWalks,
    &GameStatTables::GamePinchHitStrikeouts, &GameStatTables::GamePinchHitRbi,
    nullptr, nullptr, nullptr, nullptr,
};

// Steals of second, third and home come first, then times caught in the same order, so counter 4
// is caught stealing second.
constexpr std::array<Table, 6> kGameEvent = {
    &GameStatTables::GameStealsOfSecond,       &GameStatTables::GameStealsOfThird,
    &GameStatTables::GameStealsOfHome,         &GameStatTables::GameCaughtStealingSecond,
    &GameStatTables::GameCaughtStealingThird,  &GameStatTables::GameCaughtStealingHome,
};

// At-bats, hits, home runs and runs batted in with runners in scoring
// position, the same with two outs, the same with the bases loaded.
constexpr std::array<Table, 12> kSituation = {
    &GameStatTables::GameRispAtBats,        &GameStatTables::GameSituationCount1, nullptr,
    &GameStatTables::GameRispRbi,           &GameStatTables::GameRispTwoOutAtBats,
    &GameStatTables::GameSituationCount2,   nullptr, &GameStatTables::GameRispTwoOutRbi,
    &GameStatTables::GameBasesLoadedAtBats, &GameStatTables::GameSituationCount3, nullptr,
    &GameStatTables::GameBasesLoadedRbi,
};

std::span<const Table> Tables(CounterFamily family) {
  switch (family) {
    case CounterFamily::TwoOutRisp: return kTwoOutRisp;
    case CounterFamily::PinchHit: return kPinchHit;
    case CounterFamily::GameEvent: return kGameEvent;
    case CounterFamily::Situation: return kSituation;
  }
  return {};
}

}  // namespace

// Null entries are counted too: PinchHit gives 12 though eight entries have a table.
int FamilySize(CounterFamily family) { return static_cast<int>(Tables(family).size()); }

int FamilyCounter(CounterFamily family, int side, int slot, int k) {
  const std::span<const Table> tables = Tables(family);
  // The range test must come first, since the null test already indexes the array.
  if (k < 1 || k > static_cast<int>(tables.size()) || tables[k - 1] == nullptr) return 0;
  if (!PerGameSlot<int>::Contains(side, slot)) return 0;
  return (Game().BoxTables.*tables[k - 1])(side, slot);
}

}  // namespace zephra::engine

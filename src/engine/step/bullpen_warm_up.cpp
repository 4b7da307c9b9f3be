/*
 * Moves every bullpen slot of both sides one unit along from sitting to warm, and charges long or
 * repeated warm-ups against today's pitch limit and the estimated pitch count.
 */
#include "engine/step/bullpen_warm_up.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "gamescreen/substitutions/bullpen_tools.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

constexpr int kSitting = 0;
constexpr int kWarmingUp = 1;
constexpr int kWarm = 2;

constexpr std::array<int, 6> kHalfInningMarks = {10, 16, 22, 28, 34, 40};
constexpr std::array<int, 6> kPlayMarks = {9, 14, 19, 24, 29, 34};

void TakeFivePitches(int& limit, int& estimate, bool estimateOnlyAboveFour) {
  if (limit > 4) limit -= 5;
  if (!estimateOnlyAboveFour || estimate > 4) estimate -= 5;
}

void WarmUp(int side, int slot, bool afterHalfInning) {
  game::SideGameTables& t = game::Game().Players;
  store::SideFatigueTables& f = store::FatigueTables();
  int& limit = f.PitchLimitToday(side, slot);
  int& estimate = f.EstimatedPitchCount(side, slot);
  int& count = t.WarmUpCount(side, slot);
  int& status = t.BullpenStatus(side, slot);
  // A count of zero marks the start of a session. The count goes up below in the same call, so
  // each session is counted once, and from the third on each start costs five pitches.
  if (status == kWarmingUp && count == 0) {
    int& sessions = t.WarmUpSessions(side, slot);
    ++sessions;
    if (sessions > 2) {
      TakeFivePitches(limit, estimate, afterHalfInning);
      if (limit < 5) limit = estimate = 0;
    }
  }
  if (status != kSitting) ++count;
  if (status != kSitting && count >= gamescreen::WarmUpNeed(side, slot)) status = kWarm;
  const auto& marks = afterHalfInning ? kHalfInningMarks : kPlayMarks;
  // Each mark costs five more pitches, and a limit of four or less becomes zero. After half
  // innings, a limit of 12 falls to 7 at count 10, then to 2 and so to 0 at count 16.
  if (std::ranges::find(marks, count) != marks.end()) {
    if (limit > 4) {
      limit -= 5;
      if (estimate > 4) estimate -= 5;
    }
    if (limit <= 4) limit = estimate = 0;
  } else if (count >= 40) {
    limit = estimate = 0;
  }
}

}  // namespace

void ProgressBullpenWarmUp(bool afterHalfInning) {
  game::SideGameTables& t = game::Game().Players;
  const bool rule = store::League().LeagueRules.BullpenWarmUp != 0;
  for (int side = 1; side <= 2; ++side) {
    if (rule && t.ColdRelieverLevel[side] > 0) --t.ColdRelieverLevel[side];
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (rule) {
        WarmUp(side, slot, afterHalfInning);
      } else {
        // With the rule off, counts, sessions and limits stay untouched.
        t.BullpenStatus(side, slot) = kWarm;
      }
    }
  }
}

}  // namespace zephra::engine

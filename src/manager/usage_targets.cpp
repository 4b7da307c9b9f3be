/*
 * Sets the usage targets of one whole side to its players' real season totals times a factor, 1.0
 * or 1.1, rounded and clamped to the stored fields.
 */
#include "manager/default_settings.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Every slot of the side, whatever team its player is on.
void SetUsageTargets(double factor) {
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::Cursor().PlayerSlot = slot;
    store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
    const store::PitchingStatLine& real = player.Pitching[1];
    player.TargetAtBats = store::ClampToInt16(store::RoundHalfEven(player.SeasonBatting.AB * factor));
    // Thirds of an inning are dropped before the factor applies: 200 outs are 66 innings, and 66 *
    // 1.1 = 72.6 becomes a target of 73.
    const double innings = static_cast<double>(store::Int(real.Outs / 3.0));
    player.TargetInnings = store::ClampToInt16(store::RoundHalfEven(innings * factor));
    player.TargetGames = store::ClampToByte(store::RoundHalfEven(real.G * factor));
    player.TargetStarts = store::ClampToByte(store::RoundHalfEven(real.GS * factor));
  }
}

}  // namespace

void SetUsageLimitsToActual() { SetUsageTargets(1.0); }

void SetUsageLimitsPlusTenPercent() { SetUsageTargets(1.1); }

}  // namespace zephra::manager

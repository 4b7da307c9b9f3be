/*
 * Sends a bench player up for the batter due, after checking that a designated hitter may be
 * replaced and asking for confirmation. SendUpPinchHitter validates, applies
 * DesignatedHitterMustBat, asks, and only then enters the player, so a refusal leaves the lineup
 * untouched.
 */
#include "manager/dialogs/pinch_hit_change.h"

#include <string>

#include "game/state.h"
#include "gamescreen/substitutions/row_changes.h"
#include "manager/dialogs/dialog_facts.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

// Stands in for a count of trips; it only has to differ from 0, so that a spot with a second
// player is free of the rule.
constexpr int kAlreadyReplaced = 999;

int PlateAppearances(const store::BattingStatLine& line) {
  return line.AB + line.BB + line.HBP + line.SH + line.SF;
}

// His trips to the plate in this game, from the game's lines or, in a
// playoff game, from its playoff lines.
int TripsToPlate(int side, int slot) {
  // The two lines added here are the halves of a split, so both are needed for the full count.
  if (game::Game().PlayoffRound >= 1) {
    const store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
    return PlateAppearances(p.PlayoffBatting[1]) + PlateAppearances(p.PlayoffBatting[2]);
  }
  const store::PlayerRecord& p = Man(side, slot);
  return PlateAppearances(p.Batting(3, 1)) + PlateAppearances(p.Batting(3, 2));
}

}  // namespace

bool DesignatedHitterMustBat(int side, int spot) {
  const game::GameState& g = game::Game();
  // Once the other side has used a second pitcher the rule no longer applies.
  if (g.Counts.BattingOrderPosition(side, spot) != kDesignatedHitter || g.PitchersUsedCount[3 - side] != 1) {
    return false;
  }
  const int batter = g.Counts.BattingOrder(side, spot);
  if (!ValidSlot(batter)) return false;
  const int trips = g.Lineup.SpotPlayerCount(side, spot) > 1 ? kAlreadyReplaced : TripsToPlate(side, batter);
  return trips == 0;
}

bool SendUpPinchHitter(int side, int slot, bool usagePenalty) {
  game::GameState& g = game::Game();
  const int spot = g.Counts.BattingSpot[side];
  if (spot < 1 || spot > 9 || !ValidSlot(slot)) return false;
  if (DesignatedHitterMustBat(side, spot)) {
    Tell(kDesignatedHitterMustBat, kDesignatedHitterMustBat);
    return false;
  }
  // The penalty only adds a warning; it does not prevent the change.
  std::string question = "Enter " + FirstAndLast(side, slot) + " to pinch hit?";
  if (usagePenalty) question += "\n\nWARNING: Subject to usage penalties!";
  if (!Ask(question)) return false;
  gamescreen::EnterPinchHitter(side, spot, slot);
  g.Outcome.PitcherUsagePenalized = 0;
  return true;
}

}  // namespace zephra::manager::dialogs

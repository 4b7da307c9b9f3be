/*
 * Turns clicks on the second screen's lineup, bench and bullpen grids into a player window, a
 * pinch hitter or a pitching change. Refusals for the turn light, the wrong side or an unusable
 * slot are beeps, while the rules of the game answer in words. The two substitution commands point
 * the shared cursor at the clicked side before they check anything, so it stays there even after a
 * refusal. A pitching change passes the one-batter rule, the league minimum, the confirmation and
 * the warm-up question in that order, and the first failure ends it.
 */
#include "gamescreen/second_monitor/dual_substitutions.h"

#include <string>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/second_monitor/dual_sources.h"
#include "gamescreen/substitutions/game_clicks.h"
#include "gamescreen/substitutions/row_changes.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "platform/dialogs.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

using namespace dual;

namespace {

void Beep() { game::CurrentGameView().Beep(); }

using game::Human;

using platform::Ask;
using platform::Tell;

std::string ShortName(int side, int slot) { return Trim(Player(side, slot).ShortName.Raw()); }

// The team is looked up from the side, so both cursor fields are set together and cannot name
// different clubs.
void SetSide(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

// A pitcher who has faced nobody stays, unless the game excuses him.
bool FacedOne(int side, int pitcher) {
  const game::GameRecords& r = game::Game().Records;
  // With nobody on the mound there is no one to hold to the rule, so the change may go on.
  if (!ValidSlot(pitcher)) return true;
  const store::PitchingStatLine& today = Player(side, pitcher).Pitching[kGameSet];
  // Outs count as well as BF, so a pitcher with BF 0 and one out recorded may already leave.
  if (today.BF > 0 || today.Outs > 0 || r.RainDelayOccurred || r.HitBatsmanFlag ||
      r.ForcedPitchingChange != 0 || r.RainDelaySide == side) {
    return true;
  }
  Tell(ShortName(side, pitcher) + " must face at least one batter!");
  return false;
}

// Something has happened in this half-inning; the automatic runner of an
// extra inning on second does not count.
bool HalfInningUnderWay() {
  const game::GameCounts& c = game::Game().Counts;
  // With 9 scheduled innings and the league rule on, this turns true from the 10th inning.
  const bool extraRunner =
      c.Inning > c.ScheduledInnings && store::League().LeagueRules.ExtraInningsRunnerOn2nd == 1;
  // A lone runner on second means play has begun in the 9th but not in the 10th under the runner
  // rule; once he reaches third, he counts.
  return c.Strikes > 0 || c.Balls > 0 || c.Outs > 0 || c.RunnerOnBase[3] != 0 || c.RunnerOnBase[1] != 0 ||
         c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) > 0 || (c.RunnerOnBase[2] != 0 && !extraRunner);
}

// Whether the reliever may come in cold; a rain delay or a forced change
// gives him time to warm up.
bool WarmUpAllowed(int side, int slot) {
  game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  // This is a reference into the game state, so the 2 written for a rain-delayed side stays with
  // the reliever afterwards.
  int& status = g.Players.BullpenStatus(side, slot);
  if (r.RainDelaySide == side) status = 2;
  if (store::League().LeagueRules.BullpenWarmUp == 1 && !r.RainDelayOccurred && status != 2 &&
      r.ForcedPitchingChange == 0 && !r.HitBatsmanFlag) {
    if (!Ask(ShortName(side, slot) + " is not warmed up. Enter him anyway?")) return false;
    // Reached only when the person accepts a cold reliever, whose status is not 2: status 0 stores
    // level 2, status 1 stores level 1.
    g.Players.ColdRelieverLevel[side] = 2 - status;
  }
  // The question above is asked only when none of these three holds, so one call never shows both
  // the question and this message.
  if (r.ForcedPitchingChange > 0 || r.HitBatsmanFlag || r.RainDelayOccurred) {
    Tell(ShortName(side, slot) + " will be given time to warm-up.");
  }
  return true;
}

}  // namespace

bool MinimumBattersMet(int side) {
  const game::GameState& g = game::Game();
  const int minimum = store::League().LeagueRules.MinimumBattersFaced;
  const int pitcher = g.Counts.Fielders(side, 1);
  // A minimum of zero or less switches the rule off.
  if (minimum <= 0 || !ValidSlot(pitcher) || store::Sides().UsedInGame(side, pitcher) != 0 ||
      g.Records.RainDelayOccurred) {
    return true;
  }
  const store::PitchingStatLine& today = Player(side, pitcher).Pitching[kGameSet];
  // More outs than this half-inning holds means he got some in an earlier one, as with 4 outs
  // while the inning has 1. With a minimum of 3, BF 2 and one out on both counts, he must stay.
  if (today.BF >= minimum || today.Outs > g.Counts.Outs || !HalfInningUnderWay()) return true;
  Tell(ShortName(side, pitcher) + " must face at least " + std::to_string(minimum) + " batters!");
  return false;
}

void DualLineupClick(int side, int row) {
  if (TurnLightRed()) return Beep();
  const game::GameCounts& c = game::Game().Counts;
  const bool pitcherRow = row == game::kLineupSpots;
  // Rows 1 to 9 read the batting order and the pitcher's row reads fielding position 1; a row
  // outside these gives slot 0.
  const int slot = row >= 1 && row <= 9 ? c.BattingOrder(side, row) : pitcherRow ? c.Fielders(side, 1) : 0;
  if (!ValidSlot(slot)) return Beep();
  // The pitcher's row is tested first, so the batting order is not asked about a row beyond its
  // nine. A pitcher who bats opens on the pitching page too.
  const bool pitching = pitcherRow || c.BattingOrderPosition(side, row) == 1;
  PlayerWindowRequest request;
  request.ViewPlayerKind = pitching ? 'P' : 'B';
  request.PitchingPage = pitching;
  request.BattingPage = !pitching;
  OpenPlayerWindow(side, slot, request);
  // The card may have changed the lineup the boxes are sized for.
  ArrangeGameScreen();
  game::CurrentGameView().RefreshGameScreen();
}

void DualBenchDoubleClick(int side, int slot) {
  if (TurnLightRed() || !ValidSlot(slot)) return Beep();
  PlayerWindowRequest request;
  request.BattingPage = true;
  OpenPlayerWindow(side, slot, request);
}

void DualBullpenDoubleClick(int side, int slot) {
  if (TurnLightRed() || !ValidSlot(slot)) return Beep();
  PlayerWindowRequest request;
  request.ViewPlayerKind = 'P';
  request.PitchingPage = true;
  OpenPlayerWindow(side, slot, request);
}

void DualPinchHit(int side, int slot) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  SetSide(side);
  if (g.PlateAppearance.PinchHitterIn || !Human(c.BattingSide) || TurnLightRed() || side != c.BattingSide) {
    return Beep();
  }
  // The newcomer takes over the spot now at bat, so it must lie in 1 to 9 before anything is
  // asked.
  const int spot = c.BattingSpot[side];
  if (!ValidSlot(slot) || spot < 1 || spot > 9) return Beep();
  const store::PlayerRecord& p = Player(side, slot);
  const std::string question = "Enter " + Trim(p.FirstName.Raw()) + " " + Trim(p.LastName.Raw()) + " to pinch hit?";
  if (!Ask(question, question, platform::DialogIcon::Critical)) return;
  EnterPinchHitter(side, spot, slot);
}

void DualPitchingChange(int side, int slot) {
  game::GameState& g = game::Game();
  SetSide(side);
  if (!Human(g.Counts.FieldingSide) || TurnLightRed() || side != g.Counts.FieldingSide) return Beep();
  const int pitcher = g.Counts.Fielders(side, 1);
  // The current pitcher is refreshed from the field before the rules are tested, and stays so even
  // if the change is refused.
  g.Counts.CurrentPitcher = pitcher;
  // Both checks tell the person themselves, so no beep follows; the second runs only if the first
  // passes, which keeps it to one message.
  if (!FacedOne(side, pitcher) || !MinimumBattersMet(side)) return;
  if (!ValidSlot(slot)) return Beep();
  SetSide(side);
  // The slot that comes back, not the clicked one, is used from here on; 0 ends the command
  // without a change.
  const int reliever = ConfirmedReliever(side, slot);
  if (reliever == 0 || !WarmUpAllowed(side, reliever)) return;
  EnterReliever(side, reliever);
}

}  // namespace zephra::gamescreen

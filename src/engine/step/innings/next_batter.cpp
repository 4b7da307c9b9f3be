#include "engine/step/innings/next_batter.h"

#include <algorithm>
#include <array>

#include "engine/credits/post_play_credits.h"
#include "engine/step/innings/game_end.h"
#include "engine/step/innings/play_mode.h"
#include "game/helpers/game_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

// Results after which the same batter stays at the plate.
bool BatterStaysUp(game::ResultCode r) {
  constexpr std::array<game::ResultCode, 17> kCodes = {
      game::ResultCode::None,      game::ResultCode::GameNotStarted, game::ResultCode::Foul,      game::ResultCode::FoulError,
      game::ResultCode::WildPitch, game::ResultCode::PassedBall,     game::ResultCode::Balk,      game::ResultCode::Pickoff,
      game::ResultCode::Time,      game::ResultCode::Pitchout,       game::ResultCode::RainDelay, game::ResultCode::MiscDelay,
      game::ResultCode::Hidden,    game::ResultCode::HiddenFailed,   game::ResultCode::CatcherPickoff, game::ResultCode::RainedOut,
      game::ResultCode::CatcherDinged};
  return std::ranges::find(kCodes, r) != kCodes.end();
}

bool PitchOnly(game::ResultCode r) { return r == game::ResultCode::Steal || r == game::ResultCode::Ball || r == game::ResultCode::Strike; }

bool BatterOnFirst() {
  const game::GameCounts& c = game::Game().Counts;
  return c.CurrentBatter != 0 && c.RunnerOnBase[1] == c.CurrentBatter;
}

bool PlateAppearanceOver() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::ResultCode r = g.Play.Result;
  if (BatterStaysUp(r)) return false;
  return !PitchOnly(r) || c.Balls >= c.BallsForWalk || c.Strikes >= c.StrikesForStrikeout || BatterOnFirst();
}

// The next spot of the order, a new scoresheet column after the ninth.
void MoveOrderOn() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  if (++c.BattingSpot[side] > 9) {
    c.BattingSpot[side] = 1;
    ++g.Sheet.ScoresheetColumn[side];
  }
  ++g.Step.PlateAppearancesByInning(side, game::LineScoreColumn(c.Inning));
}

void ClearBatterCounts() {
  game::GameState& g = game::Game();
  g.PlateAppearance.PinchHitterIn = false;
  g.Step.PitchoutsThisBatter = 0;
  g.Step.PickoffsThisBatter = 0;
}

}  // namespace

void NotePlateAppearanceStart() {
  game::GameState& g = game::Game();
  game::PlateAppearanceSituation& pa = g.PlateAppearance;
  if (pa.PlateAppearanceSide != 0) return;
  pa.PlateAppearanceBatter = g.Counts.CurrentBatter;
  pa.PlateAppearanceSide = g.Counts.BattingSide;
  pa.PlateAppearanceRunnersScored = 0;
}

void EndPlateAppearance() { game::Game().PlateAppearance.PlateAppearanceSide = 0; }

int FieldingSideOutsRecorded() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  int outs = 0;
  for (int i = 1; i <= std::min(g.PitchersUsedCount[side], 30); ++i) outs += game::GameOutsRecorded(side, g.PitchersUsed(side, i));
  return outs;
}

namespace {

// The turns at bat the side's order has reached, the current one included.
int TurnsAtBat(int side) {
  const game::GameState& g = game::Game();
  return (g.Sheet.ScoresheetColumn[side] - 1) * 9 + g.Counts.BattingSpot[side];
}

// The batting side's runners left on base: whoever came up and neither
// scored nor was put out.
void SetBattingSideLeftOnBase(int plateAppearances) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  g.Step.TeamLeftOnBase[side] = plateAppearances - FieldingSideOutsRecorded() - g.Counts.TeamRuns[side];
}

}  // namespace

int PlateAppearancesOf(int side) {
  const int turns = TurnsAtBat(side);
  // A batter whose turn ended with an out on the bases bats again later:
  // his turn is not yet a plate appearance.
  return side == game::Game().Counts.BattingSide && !PlateAppearanceOver() ? turns - 1 : turns;
}

void SetTeamLeftOnBase() { SetBattingSideLeftOnBase(TurnsAtBat(game::Game().Counts.BattingSide)); }

void NoteBatterLeftOnFirst() {
  if (BatterOnFirst()) game::Game().BatterFoundOnFirst = true;
}

void SetLeftOnBaseAtGameEnd() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.Outs >= 3) CreditLeftOnBase();
  // A game won before the third out leaves its runners on base too, the
  // batter among them.
  SetBattingSideLeftOnBase(PlateAppearancesOf(c.BattingSide));
}

void AdvanceToNextBatter() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (!PlateAppearanceOver()) {
    // A third out on the bases leaves the runners behind it on base; the
    // batter leads off the next inning, so his turn is not counted yet.
    if (c.Outs >= 3) SetBattingSideLeftOnBase(PlateAppearancesOf(c.BattingSide));
    if (g.Play.Result == game::ResultCode::None && BatterOnFirst()) {
      MoveOrderOn();
      ClearBatterCounts();
    }
    return;
  }
  g.BatterFoundOnFirst = false;
  g.Step.PitchSequenceText.Clear();
  g.PlateAppearance.DroppedFoulThisAtBat = false;
  g.PlateAppearance.PickoffLimitBalk = false;
  g.PlateAppearance.WildPitchLineIndex = 0;
  c.Balls = 0;
  c.Strikes = 0;
  c.PlateAppearancePitches = 0;
  g.Play.Calls.TakeCalledOff = 0;
  g.Step.PinchHitPending = false;
  CreditLeftOnBase();
  EndPlateAppearance();
  if (c.Outs >= 3) SetTeamLeftOnBase();
  MoveOrderOn();
  ClearBatterCounts();
  c.PickoffThrowCount = 0;
  g.Play.Calls.Infield = game::InfieldAlignment::Normal;
  g.Play.Calls.Outfield = game::OutfieldAlignment::Normal;
  g.Play.Calls.FirstBaseHoldMode = c.RunnerOnBase[2] != 0 ? game::FirstBaseHold::Behind : game::FirstBaseHold::Holding;
  g.Turns.PlayModeDecided = false;
  RefreshPlayMode();
}

}  // namespace zephra::engine

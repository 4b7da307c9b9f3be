#include "engine/step/next_batter.h"

#include <algorithm>
#include <array>

#include "engine/credits/post_play_credits.h"
#include "engine/state.h"
#include "engine/step/game_end.h"
#include "engine/step/play_mode.h"

namespace zephra::engine {

namespace {

// Results after which the same batter stays at the plate.
bool BatterStaysUp(ResultCode r) {
  constexpr std::array<ResultCode, 17> kCodes = {
      ResultCode::None,      ResultCode::GameNotStarted, ResultCode::Foul,      ResultCode::FoulError,
      ResultCode::WildPitch, ResultCode::PassedBall,     ResultCode::Balk,      ResultCode::Pickoff,
      ResultCode::Time,      ResultCode::Pitchout,       ResultCode::RainDelay, ResultCode::MiscDelay,
      ResultCode::Hidden,    ResultCode::HiddenFailed,   ResultCode::CatcherPickoff, ResultCode::RainedOut,
      ResultCode::CatcherDinged};
  return std::ranges::find(kCodes, r) != kCodes.end();
}

bool PitchOnly(ResultCode r) { return r == ResultCode::Steal || r == ResultCode::Ball || r == ResultCode::Strike; }

bool BatterOnFirst() {
  const GameCounts& c = Game().Counts;
  return c.CurrentBatter != 0 && c.RunnerOnBase[1] == c.CurrentBatter;
}

bool PlateAppearanceOver() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const ResultCode r = g.Play.Result;
  if (BatterStaysUp(r)) return false;
  return !PitchOnly(r) || c.Balls >= c.BallsForWalk || c.Strikes >= c.StrikesForStrikeout || BatterOnFirst();
}

// The next spot of the order, a new scoresheet column after the ninth.
void MoveOrderOn() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  if (++c.BattingSpot[side] > 9) {
    c.BattingSpot[side] = 1;
    ++g.Sheet.ScoresheetColumn[side];
  }
  ++g.Step.PlateAppearancesByInning(side, LineScoreColumn(c.Inning));
}

void ClearBatterCounts() {
  GameState& g = Game();
  g.PlateAppearance.PinchHitterIn = false;
  g.Step.PitchoutsThisBatter = 0;
  g.Step.PickoffsThisBatter = 0;
}

}  // namespace

void NotePlateAppearanceStart() {
  GameState& g = Game();
  PlateAppearanceSituation& pa = g.PlateAppearance;
  if (pa.PlateAppearanceSide != 0) return;
  pa.PlateAppearanceBatter = g.Counts.CurrentBatter;
  pa.PlateAppearanceSide = g.Counts.BattingSide;
  pa.PlateAppearanceRunnersScored = 0;
}

void EndPlateAppearance() { Game().PlateAppearance.PlateAppearanceSide = 0; }

int FieldingSideOutsRecorded() {
  const GameState& g = Game();
  const int side = g.Counts.FieldingSide;
  int outs = 0;
  for (int i = 1; i <= std::min(g.PitchersUsedCount[side], 30); ++i) outs += GameOutsRecorded(side, g.PitchersUsed(side, i));
  return outs;
}

namespace {

// The turns at bat the side's order has reached, the current one included.
int TurnsAtBat(int side) {
  const GameState& g = Game();
  return (g.Sheet.ScoresheetColumn[side] - 1) * 9 + g.Counts.BattingSpot[side];
}

// The batting side's runners left on base: whoever came up and neither
// scored nor was put out.
void SetBattingSideLeftOnBase(int plateAppearances) {
  GameState& g = Game();
  const int side = g.Counts.BattingSide;
  g.Step.TeamLeftOnBase[side] = plateAppearances - FieldingSideOutsRecorded() - g.Counts.TeamRuns[side];
}

}  // namespace

int PlateAppearancesOf(int side) {
  const int turns = TurnsAtBat(side);
  // A batter whose turn ended with an out on the bases bats again later:
  // his turn is not yet a plate appearance.
  return side == Game().Counts.BattingSide && !PlateAppearanceOver() ? turns - 1 : turns;
}

void SetTeamLeftOnBase() { SetBattingSideLeftOnBase(TurnsAtBat(Game().Counts.BattingSide)); }

void NoteBatterLeftOnFirst() {
  if (BatterOnFirst()) Game().BatterFoundOnFirst = true;
}

void SetLeftOnBaseAtGameEnd() {
  const GameCounts& c = Game().Counts;
  if (c.Outs >= 3) CreditLeftOnBase();
  // A game won before the third out leaves its runners on base too, the
  // batter among them.
  SetBattingSideLeftOnBase(PlateAppearancesOf(c.BattingSide));
}

void AdvanceToNextBatter() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  if (!PlateAppearanceOver()) {
    // A third out on the bases leaves the runners behind it on base; the
    // batter leads off the next inning, so his turn is not counted yet.
    if (c.Outs >= 3) SetBattingSideLeftOnBase(PlateAppearancesOf(c.BattingSide));
    if (g.Play.Result == ResultCode::None && BatterOnFirst()) {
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
  g.Play.Calls.Infield = InfieldAlignment::Normal;
  g.Play.Calls.Outfield = OutfieldAlignment::Normal;
  g.Play.Calls.FirstBaseHoldMode = c.RunnerOnBase[2] != 0 ? FirstBaseHold::Behind : FirstBaseHold::Holding;
  g.Turns.PlayModeDecided = false;
  RefreshPlayMode();
}

}  // namespace zephra::engine

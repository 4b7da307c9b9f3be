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

int PlateAppearancesOf(int side) {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int turns = (g.Sheet.ScoresheetColumn[side] - 1) * 9 + c.BattingSpot[side];
  // A batter whose turn ended with an out on the bases bats again later:
  // his turn is not yet a plate appearance.
  return side == c.BattingSide && !PlateAppearanceOver() ? turns - 1 : turns;
}

void SetTeamLeftOnBase() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int plateAppearances = (g.Sheet.ScoresheetColumn[side] - 1) * 9 + c.BattingSpot[side];
  g.Step.TeamLeftOnBase[side] = plateAppearances - FieldingSideOutsRecorded() - c.TeamRuns[side];
}

void NoteBatterLeftOnFirst() {
  if (BatterOnFirst()) Game().BatterFoundOnFirst = true;
}

void SetLeftOnBaseAtGameEnd() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Outs >= 3) CreditLeftOnBase();
  // A game won before the third out leaves its runners on base too, the
  // batter among them.
  const int side = c.BattingSide;
  g.Step.TeamLeftOnBase[side] = PlateAppearancesOf(side) - FieldingSideOutsRecorded() - c.TeamRuns[side];
}

void AdvanceToNextBatter() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  if (!PlateAppearanceOver()) {
    // A half inning may end on the bases with the batter still up; its
    // runners are left on base all the same.
    if (c.Outs >= 3) {
      const int side = c.BattingSide;
      g.Step.TeamLeftOnBase[side] = PlateAppearancesOf(side) - FieldingSideOutsRecorded() - c.TeamRuns[side];
    }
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

#include "engine/events/result_overrides.h"

#include "engine/frame/play_people.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitch_chances.h"
#include "store/eras_parks/park_tables.h"
#include "store/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

bool LimitVideoExtras() { return store::Setup().LimitVideoExtras != 0; }

double GameHitByPitch(const store::Array2<store::BattingStatLine, 1, 3, 1, 2>& lines) {
  return BothHands(lines, 3).HitByPitch;
}

}  // namespace

int ParkFoulChance(int park) {
  int territory = store::IsParkNumber(park) ? store::Parks(park).FoulTerritory : 0;
  if (territory < 1 || territory > 5) territory = 3;
  return 9 - territory;
}

void ApplyAtBatOverrides() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  if (g.PitchByPitchMode != 0) return;
  const bool homeSwinging = c.BattingSide == 2 && !play.Calls.BuntOn;
  if (!(c.Inning == 1 && c.Outs == 0 && !homeSwinging) &&
      store::RandomInt(100) <= ParkFoulChance(store::Ballparks().CurrentPark) && play.Calls.TakePitchOn != 1 &&
      !LimitVideoExtras()) {
    play.Result = ResultCode::Foul;
  }
  if (play.Calls.BuntOn || play.Result != ResultCode::HitByPitch) return;
  if (GameHitByPitch(Batter().Batting) > 0 && store::RandomInt(10) <= 7) play.Result = ResultCode::Walk;
  if (play.Result == ResultCode::HitByPitch && GameHitByPitch(Pitcher().Against) > 0 && store::RandomInt(10) <= 8) {
    play.Result = ResultCode::Walk;
  }
}

void ApplyPitchout() {
  GameState& g = Game();
  const PitchCalls& calls = g.Play.Calls;
  if (calls.Strategy != PitchStrategy::Pitchout || calls.BuntOn || calls.HitAndRunOn || calls.RunAndHitOn ||
      calls.RunnersGoing) {
    return;
  }
  g.Play.Result = OneIn(300) ? ResultCode::WildPitch : ResultCode::Ball;
}

void ApplyHitAndRunOverrides() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  PitchCalls& calls = play.Calls;
  if (!calls.HitAndRunOn || g.PitchByPitchMode != 0) return;
  if (calls.TakePitchOn != 1 && !calls.BuntOn && !LimitVideoExtras() && OneIn(5)) play.Result = ResultCode::Foul;
  PitchApproach& a = g.Outcome.Pitch;
  a.HitAndRunMissChance = HitAndRunMissChance(Batter().HitAndRun, 70);
  if (store::RandomInt(100) < a.HitAndRunMissChance) {
    play.HitAndRunMissed = true;
    play.Result = ResultCode::Steal;
    calls.HitAndRunOn = calls.RunAndHitOn = false;
  }
}

void CountConsecutiveStrikeouts() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (!store::PerSlot<int>::Contains(c.FieldingSide, c.CurrentPitcher)) return;
  int& inRow = g.Players.ConsecutiveStrikeouts(c.FieldingSide, c.CurrentPitcher);
  switch (g.Play.Result) {
    case ResultCode::Strikeout:
      ++inRow;
      break;
    case ResultCode::Foul:
    case ResultCode::Ball:
    case ResultCode::Strike:
    case ResultCode::RainDelay:
    case ResultCode::MiscDelay:
      break;
    default:
      inRow = 0;
  }
}

void DrawMiscDelay() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (OneIn(10000) && OneIn(5) && !g.Play.Calls.BuntOn && c.Balls == 0 && c.Strikes == 0 && c.Inning > 1 &&
      !g.IsInternetHost) {
    g.Play.Result = ResultCode::MiscDelay;
  }
}

}  // namespace zephra::engine

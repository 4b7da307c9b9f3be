/*
 * Adjusts the result already drawn for fouls, hit batters, pitchouts and hit-and-runs, and keeps
 * the strikeout streak. The overrides write to the same play result, and those for at-bat play
 * return at once when the pitch-by-pitch mode is not 0. Within a function the order of the tests
 * decides which result survives.
 */
#include "engine/events/result_overrides.h"

#include "engine/outcome/pitch_model/pitch_chances.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

bool LimitVideoExtras() { return store::Setup().LimitVideoExtras != 0; }

double GameHitByPitch(const store::Array2<store::BattingStatLine, 1, 3, 1, 2>& lines) {
  return game::BothHands(lines, 3).HitByPitch;
}

}  // namespace

int ParkFoulChance(int park) {
  // Territory runs from 1 to 5; an unknown park or a value outside that range counts as 3. The
  // chance is then 8 per cent for 1, 6 for 3 and 4 for 5.
  int territory = store::IsParkNumber(park) ? store::Parks(park).FoulTerritory : 0;
  if (territory < 1 || territory > 5) territory = 3;
  return 9 - territory;
}

void ApplyAtBatOverrides() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  if (g.PitchByPitchMode != 0) return;
  const bool homeSwinging = c.BattingSide == 2 && !play.Calls.BuntOn;
  // A foul also needs the draw to fall within the park's chance, no take sign, and the limit on
  // extras switched off.
  if (!(c.Inning == 1 && c.Outs == 0 && !homeSwinging) &&
      store::RandomInt(100) <= ParkFoulChance(store::Ballparks().CurrentPark) && play.Calls.TakePitchOn != 1 &&
      !LimitVideoExtras()) {
    play.Result = game::ResultCode::Foul;
  }
  // A foul set just above ends here too, even if the draw had been a hit batter.
  if (play.Calls.BuntOn || play.Result != game::ResultCode::HitByPitch) return;
  if (GameHitByPitch(game::Batter().Batting) > 0 && store::RandomInt(10) <= 7) play.Result = game::ResultCode::Walk;
  // Sees just the hit batters the first test left standing. When both players have been in one
  // this game, 30% pass the batter's draw and 20% of those the pitcher's, so 6% remain hit by the
  // pitch.
  if (play.Result == game::ResultCode::HitByPitch && GameHitByPitch(game::Pitcher().Against) > 0 && store::RandomInt(10) <= 8) {
    play.Result = game::ResultCode::Walk;
  }
}

void ApplyPitchout() {
  game::GameState& g = game::Game();
  const game::PitchCalls& calls = g.Play.Calls;
  // With a bunt or any runner play on, the drawn result stands and the pitchout does not replace
  // it.
  if (calls.Strategy != game::PitchStrategy::Pitchout || calls.BuntOn || calls.HitAndRunOn || calls.RunAndHitOn ||
      calls.RunnersGoing) {
    return;
  }
  g.Play.Result = game::OneIn(300) ? game::ResultCode::WildPitch : game::ResultCode::Ball;
}

void ApplyHitAndRunOverrides() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::PitchCalls& calls = play.Calls;
  if (!calls.HitAndRunOn || g.PitchByPitchMode != 0) return;
  if (calls.TakePitchOn != 1 && !calls.BuntOn && !LimitVideoExtras() && game::OneIn(5)) play.Result = game::ResultCode::Foul;
  game::PitchApproach& a = g.Outcome.Pitch;
  a.HitAndRunMissChance = HitAndRunMissChance(game::Batter().HitAndRun, 70);
  // Comes after the foul draw and overrides it. The draw runs from 1 to 100 and must be strictly
  // lower, so a chance of 20 is met by 19 draws.
  if (store::RandomInt(100) < a.HitAndRunMissChance) {
    play.HitAndRunMissed = true;
    play.Result = game::ResultCode::Steal;
    // Both calls are cleared along with the new result, so the play carries on as a plain steal.
    calls.HitAndRunOn = calls.RunAndHitOn = false;
  }
}

void CountConsecutiveStrikeouts() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The table is indexed by side and slot, so a pitcher outside its range is skipped.
  if (!store::PerSlot<int>::Contains(c.FieldingSide, c.CurrentPitcher)) return;
  int& inRow = g.Players.ConsecutiveStrikeouts(c.FieldingSide, c.CurrentPitcher);
  switch (g.Play.Result) {
    case game::ResultCode::Strikeout:
      ++inRow;
      break;
    // These leave the plate appearance open, so the streak is neither extended nor broken. Results
    // not listed, such as a walk or a ball in play, set it back to 0.
    case game::ResultCode::Foul:
    case game::ResultCode::Ball:
    case game::ResultCode::Strike:
    case game::ResultCode::RainDelay:
    case game::ResultCode::MiscDelay:
      break;
    default:
      inRow = 0;
  }
}

void DrawMiscDelay() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Never drawn on the host of an internet game or with a bunt on.
  if (game::OneIn(10000) && game::OneIn(5) && !g.Play.Calls.BuntOn && c.Balls == 0 && c.Strikes == 0 && c.Inning > 1 &&
      !g.IsInternetHost) {
    g.Play.Result = game::ResultCode::MiscDelay;
  }
}

}  // namespace zephra::engine

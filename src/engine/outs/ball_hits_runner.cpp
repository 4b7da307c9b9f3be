/*
 * Plays out a batted ball that strikes a runner: the batter is credited with a single and the
 * runner is out. `ResolveBallHitsRunner` picks the runner from the occupied bases, and
 * `PlaceTheBall` then chooses the spot and the fielder who gets the putout. The out is recorded
 * before anyone advances, and the bases are settled last.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/hits/credit_hit.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kBallHitsRunnerSound = 100;

// With two runners a draw decides: from first and second the lead runner is hit one time in three,
// while a runner on third with another on base is hit one time in 100.
int RunnerHit() {
  switch (game::Game().Counts.BaseSituation) {
    case game::BaseState::First: return 1;
    case game::BaseState::Second: return 2;
    case game::BaseState::Third: return 3;
    case game::BaseState::SecondThird: return store::RandomInt(100) == 1 ? 3 : 2;
    case game::BaseState::FirstSecond: return store::RandomInt(3) == 1 ? 2 : 1;
    case game::BaseState::FirstThird: return store::RandomInt(100) == 1 ? 3 : 1;
    default: return 0;
  }
}

void PlaceTheBall(int base) {
  game::CurrentPlay& play = game::Game().Play;
  const bool running = play.Calls.HitAndRunOn || play.Calls.RunAndHitOn;
  if (base == 3) {
    play.HitLocation = 50;
    play.FielderPosition = kThirdBase;
  } else if (base == 2) {
    play.HitLocation = 64;
    play.FielderPosition = store::RandomInt(2) == 1 ? kShortstop : kSecondBase;
    // The draw comes first in the condition, so it is used up even when no runner was started.
    if (store::RandomInt(2) == 1 && running) play.HitLocation = play.FielderPosition = kShortstop;
  } else {
    play.HitLocation = 43;
    play.FielderPosition = store::RandomInt(3) == 1 ? kFirstBase : kSecondBase;
    if (store::RandomInt(2) == 1 && running) {
      play.HitLocation = kSecondBase;
      play.FielderPosition = kShortstop;
    }
  }
  play.HitDepth = game::BallDepth::Long;
  if (store::RandomInt(5) == 1) play.HitDepth = game::BallDepth::LongPlus;
  // This second draw overrides the first, leaving Medium 20, LongPlus 16 and Long 64 times in 100.
  if (store::RandomInt(5) == 1) play.HitDepth = game::BallDepth::Medium;
}

}  // namespace

void ResolveBallHitsRunner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " singled ball hit base runner";
  AppendNotation("S ");
  CreditHit(HitKind::SingleOffRunner);
  const int base = RunnerHit();
  c.CurrentRunnerBase = play.GroundBall.HitRunnerBase = base;
  PlaceTheBall(base);
  narration::DescribeGrounderStart();
  game::AddPlayLine({narration::Phrase(350)});
  game::SetExtraSound(game::CurrentPlayLine(), kBallHitsRunnerSound);
  // The name is taken while the runner still stands on his base, before `ClearBase`.
  const std::string_view runner = game::RunnerName(base);
  game::AddPlayLine({runner, " is out"});
  g.Scoring.PlayDescription += "(";
  g.Scoring.PlayDescription += runner;
  g.Scoring.PlayDescription += ")";
  c.CurrentRunnerBase = base;
  ClearBase();
  // The array has no terminating zero, so its length is passed along; fielder 4 gives "/4u ". The
  // position must be a single digit.
  const char cell[] = {'/', static_cast<char>('0' + play.FielderPosition), 'u', ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  CreditPitcherOut();
  // Set before `CreditPutout`, which is given no fielder as an argument.
  g.Scoring.PutoutPosition = play.FielderPosition;
  CreditPutout();
  ++c.Outs;
  ++c.OutsAfterPlay;
  CrowdAfterOut();
  // After a third out nobody advances and no line tells of the single, though the hit was already
  // credited above.
  if (c.Outs < 3) {
    // Only forced runners move, the lead runner first so that second base is free. The bases are
    // read after the out: if the man from first was hit, the runner on second stays.
    if (c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] != 0) AdvanceRunnerFrom(2);
    if (c.RunnerOnBase[1] != 0) AdvanceRunnerFrom(1);
    BatterReachesFirst();
    game::AddPlayLine({play.BatterNameText.View(), " gets credit for a single"});
  }
  SettleBases();
}

}  // namespace zephra::engine

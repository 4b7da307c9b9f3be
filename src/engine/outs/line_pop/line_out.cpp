/*
 * Resolves a line drive that is caught, from placing the ball to settling the runners. Placement
 * and the catch come first, and the out is already on the board when the play divides into a
 * result entered by hand or a simulated one. The simulated path describes the catch, then tries a
 * triple play, then a double play, and ends by deciding whether a runner on third may tag up.
 * State passes through the shared game object, with Continuation carrying the tag-up decision
 * between steps.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/events/forced_result.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_context.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 10> kDirections = {
    "",         "to the pitcher", "to the catcher", "to first",  "to second",
    "to third", "to short",       "to left",        "to center", "to right"};

bool DiveOptionsOn() { return store::League().LeagueRules.DiveAndRiskyPlayOptions == 1; }

// A liner away from the fielder's spot is caught only by a sure-handed
// fielder, mostly an infielder; with the corners guarded the lines are covered.
bool CatchPlausible() {
  const game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  if (play.HitLocation == position) return true;
  const int a = store::RandomInt(3);
  const int b = store::RandomInt(3);
  bool accepted = false;
  if (a == 1 && (b == 1 || !DiveOptionsOn())) {
    const int c = store::RandomInt(10);
    const int d = store::RandomInt(100);
    accepted = game::FieldingValue(position) >= c && (d <= 35 || position < 7);
  }
  const bool lines = play.HitLocation == 30 || play.HitLocation == 50;
  return accepted || (play.Calls.Infield == game::InfieldAlignment::Guard && lines);
}

void PlaceTheLiner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  PlaceUntil(game::ResultCode::LineOut, CatchPlausible, 6, 6);
  if (play.FielderPosition > 6 && DiveOptionsOn() && store::RandomInt(100) <= 80) {
    // Most liners to an outfielder are moved to his own spot when the dive options are on.
    play.HitLocation = play.FielderPosition;
  }
  // Applied last, so the placement draws cannot undo it.
  if (!g.PlayWithoutScreen && g.ForcedResult.Visible) ApplyForcedResult();
}

void TakeTheCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int position = play.FielderPosition;
  store::Cursor().PlayerSlot = game::FielderSlot(position);
  // The weaker the fielder, the likelier the hang time is rescaled: a value of 7 does it on draws
  // 7 to 9, one time in three, and a value above 9 never does.
  if (position > 0 && game::FieldingValue(position) <= store::RandomInt(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(position);
  }
  // This is only a first look, made before the out is counted; Close tests again once the bases
  // are settled.
  const bool tagUp = c.RunnerOnBase[3] > 0 && position > 6;
  play.Continuation = tagUp ? game::ContinuationCode::FlyOutContinue : game::ContinuationCode::None;
  play.HitDepthDetail = game::BallDepth::Medium;
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  CreditCatch(position);
  CreditAtBat();
  // A center fielder's catch is noted as L8. A position outside 0 to 9 is written as 0 to keep the
  // cell to one digit.
  const char cell[] = {'L', static_cast<char>('0' + (position >= 0 && position <= 9 ? position : 0)), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
}

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

bool Hitting() {
  const game::PitchCalls& calls = game::Game().Play.Calls;
  return calls.HitAndRunOn || calls.RunAndHitOn;
}

// Runners on first and second, the catch the first out: now and then the
// defence doubles both of them off.
bool TriplePlayChance() {
  const game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  if (bases != game::BaseState::FirstSecond && bases != game::BaseState::Loaded) return false;
  // The chance starts at 1 in 40. A runner-going call gives a second draw at 1 in 10, raising it
  // to about 12 in 100, and a ball to the outfield then loses nine chances in ten.
  bool on = store::RandomInt(40) == 1;
  if (Hitting() && store::RandomInt(10) == 1) on = true;
  if (g.Play.FielderPosition > 6 && store::RandomInt(10) <= 9) on = false;
  // The catch is already in Outs, so 1 here means nobody was out before the play.
  return on && g.Counts.Outs <= 1;
}

// With a runner left on third the outfielder's catch goes on to the tag-up.
void Close() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  SettleBases();
  // Checked afresh after SettleBases, because a double play may have made the third out or removed
  // the runner from third.
  const bool tagUp = c.Outs < 3 && c.RunnerOnBase[3] > 0 && play.FielderPosition > 6 &&
                     play.Continuation == game::ContinuationCode::FlyOutContinue;
  if (!tagUp) {
    play.Continuation = game::ContinuationCode::None;
    return;
  }
  LeaveContinuation(game::ContinuationCode::FlyOutContinue);
  if (g.PlayWithoutScreen) RunContinuation();
}

// The description is written and logged before the catch is told, because the triple play adds its
// own text to it. A triple play or a third out returns early and skips Close.
void PlayCaughtLiner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " lined ";
  description += CaughtDirection(position);
  LogPlayDescription();
  g.Records.HitLabelText = description.View();
  const bool blooper = store::RandomInt(3) == 1;
  const bool infieldBlooper = blooper && position <= 6;
  if (blooper) {
    DescribeLineOutBlooper();
    play.HitDepthDetail = game::BallDepth::Short;
  } else {
    DescribeLineOutCatch();
  }
  if (TriplePlayChance()) {
    ResolveLineDriveTriplePlay();
    return;
  }
  if (g.Counts.Outs == 3) {
    play.Continuation = game::ContinuationCode::None;
    return;
  }
  // A base of 0 means nobody is doubled off.
  const int base = ChooseDoubledOffBase(blooper, infieldBlooper);
  if (base > 0) TryLinedDoublePlay(base, blooper);
  Close();
}

}  // namespace

// Positions outside 1 to 9 give the empty first entry, so text built from it simply has no
// direction.
std::string_view CaughtDirection(int position) {
  return kDirections[static_cast<std::size_t>(position >= 1 && position <= 9 ? position : 0)];
}

// Overwrites the description of the latest pitch entry, so calling it again after the text grows
// is fine. Entries count from 1; with no pitch logged or a count past the capacity, nothing is
// written.
void LogPlayDescription() {
  game::GameState& g = game::Game();
  const int entry = g.Play.PitchLogCount;
  if (entry >= 1 && entry <= game::kPitchLogCapacity) g.Play.PitchLog[entry].Description = g.Scoring.PlayDescription.View();
}

void ResolveLineOut() {
  PlaceTheLiner();
  // Counts the out and credits the catch for both paths, so the hand-entered path starts with the
  // batter's out already made.
  TakeTheCatch();
  if (EnteredByHand()) {
    ResolveEnteredCaughtBall(true);
    return;
  }
  PlayCaughtLiner();
}

}  // namespace zephra::engine

/*
 * Plays a pop-up that the fielder drops, from the error in the scorebook to the runners' new
 * bases. ResolvePopUpError runs the steps in order: it settles the fielder, notes and credits the
 * error, tells the ball going up, applies the infield fly rule, tells the drop, then moves the
 * runners and last the batter. The steps work on the shared play state, so the fielder's position
 * and name must be set before the lines that use them. A run that ends the game cuts the sequence
 * short.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outs/line_pop/pop_up_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The umpire's call of the infield fly rule.
constexpr int kInfieldFlyCall = 80;

int R(int n) { return store::RandomInt(n); }

std::string_view InfieldSpot(int location) {
  switch (location) {
    case 1: return narration::Phrase(1);
    case 2: return "in front of home plate";
    case 3:
    case 4:
    case 5:
    case 6: return narration::Phrase(location);
    case 30: return R(3) == 1 ? narration::Phrase(36) : narration::Phrase(14);
    case 43: return narration::Phrase(13);
    case 50: return R(3) == 1 ? narration::Phrase(37) : narration::Phrase(10);
    case 56: return narration::Phrase(11);
    case 64: return narration::Phrase(12);
    default: return "";
  }
}

// For positions up to 6 the direction follows from the fielder alone. For an outfielder the hit
// location decides, and a location that InfieldSpot does not list comes back empty, which falls
// back to the fielder's direction.
std::string_view Direction() {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view direction = CaughtDirection(play.FielderPosition);
  if (play.FielderPosition <= 6) return direction;
  const std::string_view spot = InfieldSpot(play.HitLocation);
  return spot.empty() ? direction : spot;
}

void TellPopUp(std::string_view where) {
  if (WindHoldsItUp()) {
    TellWindHoldingItUp();
    return;
  }
  if (R(10) <= 3) {
    game::AddPlayLine({narration::Phrase(19)});
    if (R(5) == 1) game::AddPlayLine({"on the infield"});
    game::AddPlayLine({where});
  } else {
    game::AddPlayLine({"popped up ", where});
  }
}

// Runners on first and second with fewer than two out: the batter is out
// though the ball is dropped, and the fielder keeps the putout.
void ApplyInfieldFly() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // InfieldFlySituation does not look at the outs or the fielder, so both are tested here; the
  // pitcher and the catcher (1 and 2) never bring the rule in. With one out the rule makes it two,
  // and the later steps of the play see that count.
  if (!InfieldFlySituation() || c.Outs >= 2 || play.FielderPosition <= 2) return;
  game::AddPlayLine({narration::Phrase(382)});
  game::SetExtraSound(game::CurrentPlayLine(), kInfieldFlyCall);
  play.InfieldFlyFlag = true;
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  // CreditPutout takes no argument, so the position has to be in place before the call.
  g.Scoring.PutoutPosition = play.FielderPosition;
  CreditPutout();
}

void TellTheDrop() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({name, " ", narration::Phrase(35)});
  game::AddPlayLine({"he dropped it!"});
  if (R(3) == 1) game::ReplacePlayLine({narration::Phrase(45)});
  if (R(20) == 1) {
    if (play.TwoFieldersChaseFlag == 1) {
      game::ReplacePlayLine({"and ", name, " makes the catch"});
    } else {
      game::ReplacePlayLine({narration::Phrase(34)});
    }
    game::AddPlayLine({narration::Phrase(133)});
  }
  const bool homeBats = game::Game().Counts.BattingSide == 2;
  game::SetLineCrowd(game::CurrentPlayLine(), homeBats ? game::sound::kHomeCheer : game::sound::kGroan, 0.5);
}

// The run scores on the error: it is unearned. Returns true when it ended
// the game.
bool ScoresUnearned(int base) {
  game::GameCounts& c = game::Game().Counts;
  game::AddPlayLine({game::RunnerName(base), " scores"});
  NoteRunnerMove(static_cast<char>('0' + base), 'H');
  // The responsible pitcher is cleared before ScoreRunnerFrom handles the run, as that is what
  // marks it unearned.
  c.RunnerResponsiblePitcher[base] = 0;
  return ScoreRunnerFrom(base);
}

void MovesUp(int base, int to) {
  game::AddPlayLine({game::RunnerName(base), to == 3 ? " to third" : " to 2nd"});
  NoteRunnerMove(static_cast<char>('0' + base), static_cast<char>('0' + to));
  // Each call moves the runner a single base: first to third is a call from 1 and then one from 2.
  for (int at = base; at < to; ++at) AdvanceRunnerFrom(at);
}

// The runners move up one base, or two with two out now and then. Returns
// false when a run ended the game.
bool MoveRunners(int kind) {
  // The lead runner goes first, so the base ahead is free before the next man moves. With the
  // bases loaded and kind 2, the men on third and second score and the man on first goes to third.
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[3] > 0 && ScoresUnearned(3)) return false;
  if (c.RunnerOnBase[2] > 0) {
    if (kind == 2) {
      if (ScoresUnearned(2)) return false;
    } else {
      MovesUp(2, 3);
    }
  }
  if (c.RunnerOnBase[1] > 0) MovesUp(1, kind == 2 ? 3 : 2);
  return true;
}

void BatterReaches(int kind) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::AddPlayLine({game::BatterName(), kind == 2 ? " is safe at 2nd" : " is safe at first"});
  NoteRunnerMove('B', kind == 2 ? '2' : '1');
  PutBatterInRunnerSlot();
  // The batter starts from slot 0, so kind 2 takes him from 0 to 1 and from 1 to 2. The runners
  // must have moved on before this.
  for (int at = 0; at < kind; ++at) AdvanceRunnerFrom(at);
  c.RunnerResponsiblePitcher[kind] = 0;
  g.Scoring.PlayDescription += kind == 2 ? ", safe at 2nd on an error" : ", safe at 1st on an error";
}

}  // namespace

void ResolvePopUpError() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // Kept from before the runners move, because firstOpen further down asks about the bases as the
  // play began.
  const game::BaseState before = c.BaseSituation;
  SetPopUpCrowd();
  play.InfieldFlyFlag = false;
  if (play.FielderPosition == 0) play.FielderPosition = 3;
  const int position = play.FielderPosition;
  // The array has no terminating zero, so its length is passed along; fielder 3 gives "E3 ".
  const char cell[] = {'E', static_cast<char>('0' + position), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  CreditAtBat();
  ++c.OutsAfterPlay;
  CreditError(position);
  play.FielderNameText = game::FielderName(position);
  const std::string_view where = Direction();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " popped ";
  g.Scoring.PlayDescription += where;
  TellPopUp(where);
  if (R(5) == 1) {
    play.PlayEventFlagA = 1;
    game::AddPlayLine({narration::Phrase(292)});
  }
  ApplyInfieldFly();
  if (HomeTrailsLate() && c.Outs == 2 && !play.InfieldFlyFlag) game::AddPlayLine({narration::Phrase(237)});
  constexpr int kBetweenFielders[] = {43, 56, 64};
  if (R(4) == 1 || game::OneOf(play.HitLocation, kBetweenFielders)) TellCallingForIt();
  TellWindTricks(25);
  TellTheDrop();
  int kind = 1;
  if (c.Outs == 2 && R(3) == 1) kind = 2;
  if (!MoveRunners(kind)) return;
  const bool firstOpen = !game::Occupied(before, 1);
  // The speed draw can send the batter to second only if first was empty at the start. A speed of
  // 4 succeeds on draws 1 to 4, four times in ten.
  if (R(10) <= game::BatterSpeed() && firstOpen) kind = 2;
  if (!play.InfieldFlyFlag) BatterReaches(kind);
  c.RunnerResponsiblePitcher[1] = 0;
  SettleBases();
  play.Continuation = game::ContinuationCode::None;
}

}  // namespace zephra::engine

/*
 * Plays out a pop-up that the fielder drops: the error's scoring, the telling, then the runners.
 * ResolvePopUpError runs the steps in a fixed order over the state from Game(), because the
 * infield fly call can raise the out count that later steps read, and the bases are cleared from
 * third back before the batter comes on. A run that ends the game stops the play before the batter
 * is placed.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outs/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outs/pop_up_steps.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The umpire's call of the infield fly rule.
constexpr int kInfieldFlyCall = 80;

int R(int n) { return store::RandomInt(n); }

std::string_view InfieldSpot(int location) {
  switch (location) {
    case 1: return Phrase(1);
    case 2: return "in front of home plate";
    case 3:
    case 4:
    case 5:
    case 6: return Phrase(location);
    case 30: return R(3) == 1 ? Phrase(36) : Phrase(14);
    case 43: return Phrase(13);
    case 50: return R(3) == 1 ? Phrase(37) : Phrase(10);
    case 56: return Phrase(11);
    case 64: return Phrase(12);
    default: return "";
  }
}

std::string_view Direction() {
  const CurrentPlay& play = Game().Play;
  const std::string_view direction = CaughtDirection(play.FielderPosition);
  // Positions up to 6 use CaughtDirection as it is. From 7 up the hit location decides: location
  // 64 gives Phrase(12), while one outside the switch, such as 8, falls back to the direction.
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
    AddPlayLine({Phrase(19)});
    if (R(5) == 1) AddPlayLine({"on the infield"});
    AddPlayLine({where});
  } else {
    AddPlayLine({"popped up ", where});
  }
}

// Runners on first and second with fewer than two out: the batter is out
// though the ball is dropped, and the fielder keeps the putout.
void ApplyInfieldFly() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  // Positions 1 and 2 never bring the call, nor does a play with two out already. Loaded bases
  // count as well as first and second, since InfieldFlySituation accepts both.
  if (!InfieldFlySituation() || c.Outs >= 2 || play.FielderPosition <= 2) return;
  AddPlayLine({Phrase(382)});
  SetExtraSound(CurrentPlayLine(), kInfieldFlyCall);
  // ResolvePopUpError reads this to keep the batter off the bases. With one out before the call
  // the count becomes 2, which also opens the two-base draw for the runners.
  play.InfieldFlyFlag = true;
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  g.Scoring.PutoutPosition = play.FielderPosition;
  CreditPutout();
}

void TellTheDrop() {
  CurrentPlay& play = Game().Play;
  const std::string_view name = play.FielderNameText.View();
  AddPlayLine({name, " ", Phrase(35)});
  AddPlayLine({"he dropped it!"});
  if (R(3) == 1) ReplacePlayLine({Phrase(45)});
  if (R(20) == 1) {
    if (play.TwoFieldersChaseFlag == 1) {
      ReplacePlayLine({"and ", name, " makes the catch"});
    } else {
      ReplacePlayLine({Phrase(34)});
    }
    AddPlayLine({Phrase(133)});
  }
  // A drop helps the batting side, so the home crowd cheers when its own team bats, the reverse of
  // SetPopUpCrowd at the start of the play.
  const bool homeBats = Game().Counts.BattingSide == 2;
  SetLineCrowd(CurrentPlayLine(), homeBats ? sound::kHomeCheer : sound::kGroan, 0.5);
}

// The run scores on the error: it is unearned. Returns true when it ended
// the game.
bool ScoresUnearned(int base) {
  GameCounts& c = Game().Counts;
  AddPlayLine({RunnerName(base), " scores"});
  NoteRunnerMove(static_cast<char>('0' + base), 'H');
  c.RunnerResponsiblePitcher[base] = 0;
  return ScoreRunnerFrom(base);
}

void MovesUp(int base, int to) {
  AddPlayLine({RunnerName(base), to == 3 ? " to third" : " to 2nd"});
  NoteRunnerMove(static_cast<char>('0' + base), static_cast<char>('0' + to));
  // One base at a time: first to third is AdvanceRunnerFrom(1), then AdvanceRunnerFrom(2).
  for (int at = base; at < to; ++at) AdvanceRunnerFrom(at);
}

// The runners move up one base, or two with two out now and then. Returns
// false when a run ended the game.
bool MoveRunners(int kind) {
  const GameCounts& c = Game().Counts;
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
  GameState& g = Game();
  GameCounts& c = g.Counts;
  AddPlayLine({BatterName(), kind == 2 ? " is safe at 2nd" : " is safe at first"});
  NoteRunnerMove('B', kind == 2 ? '2' : '1');
  PutBatterInRunnerSlot();
  // The batter starts from slot 0, so kind 2 steps him from 0 to 1 and then from 1 to 2.
  for (int at = 0; at < kind; ++at) AdvanceRunnerFrom(at);
  c.RunnerResponsiblePitcher[kind] = 0;
  g.Scoring.PlayDescription += kind == 2 ? ", safe at 2nd on an error" : ", safe at 1st on an error";
}

}  // namespace

void ResolvePopUpError() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  // Taken before any runner moves; the batter's extra base below depends on whether first was open
  // at the start.
  const BaseState before = c.BaseSituation;
  SetPopUpCrowd();
  play.InfieldFlyFlag = false;
  if (play.FielderPosition == 0) play.FielderPosition = 3;
  const int position = play.FielderPosition;
  const char cell[] = {'E', static_cast<char>('0' + position), ' '};
  // The array has no terminating zero, so its length is given: position 4 appends "E4 ".
  AppendNotation(std::string_view(cell, sizeof cell));
  CreditAtBat();
  ++c.OutsAfterPlay;
  CreditError(position);
  play.FielderNameText = FielderName(position);
  const std::string_view where = Direction();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " popped ";
  g.Scoring.PlayDescription += where;
  TellPopUp(where);
  if (R(5) == 1) {
    play.PlayEventFlagA = 1;
    AddPlayLine({Phrase(292)});
  }
  ApplyInfieldFly();
  // The flag is tested because the infield fly may itself have just made the count 2.
  if (HomeTrailsLate() && c.Outs == 2 && !play.InfieldFlyFlag) AddPlayLine({Phrase(237)});
  constexpr int kBetweenFielders[] = {43, 56, 64};
  if (R(4) == 1 || OneOf(play.HitLocation, kBetweenFielders)) TellCallingForIt();
  TellWindTricks(25);
  TellTheDrop();
  int kind = 1;
  if (c.Outs == 2 && R(3) == 1) kind = 2;
  if (!MoveRunners(kind)) return;
  const bool firstOpen = !Occupied(before, 1);
  // Decided after the runners moved, so first must have been open: under kind 1 a runner from
  // first has gone to 2nd, where the batter would join him.
  if (R(10) <= BatterSpeed() && firstOpen) kind = 2;
  if (!play.InfieldFlyFlag) BatterReaches(kind);
  c.RunnerResponsiblePitcher[1] = 0;
  SettleBases();
  play.Continuation = ContinuationCode::None;
}

}  // namespace zephra::engine

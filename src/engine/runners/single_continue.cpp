/*
 * Runs the extra-base phase of a single, from the chances to the choice of play. ContinueSingle
 * fills SafeChance, finds the lead and trailing runners and hands over to PlaySingleLeadRunner,
 * which asks in turn whether the lead runner goes, whether the defence throws, whether the
 * trailing runner goes and whether the throw is cut. The answers and flags travel in the shared
 * Advance record, and each stage also tells its part in play lines. A throw ends in
 * ResolveSingleThrow or ResolveSingleCutoff, which expect PlayAtBaseChance and TrailingRunnerGoes
 * to be set by then.
 */
#include <cstdlib>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

game::RunnerAdvancePlay& Advance() { return game::Game().Play.Advance; }
int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return Advance().SafeChance[Lead()]; }

// The sound is attached to the current play line, so this has to follow the AddPlayLine it belongs
// to.
void HomeCheer() {
  if (game::Game().Counts.BattingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
}

// The lead runner on third scores with nobody playing on him; true when
// his run ended the game.
bool ScoreLeadRunnerFromThird() {
  // The name is taken while he is still on third, before ScoreRunnerFrom moves him.
  const std::string_view name = game::RunnerName(3);
  const bool over = ScoreRunnerFrom(3);
  game::AddPlayLine({name, " ", narration::Phrase(400)});
  HomeCheer();
  ReplaceNotationEnd(3, ",2H ");
  Show();
  return over;
}

// The sure send and the offer threshold, which answer without asking
// anybody; false when neither applies.
bool PreTestsAnswer() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Manual entry skips both shortcuts unless only results are entered, so the question is really
  // asked.
  if (rules.ManualEntryResultsOnly == 0 && g.Manual.ManualEntryOn) return false;
  const int s = LeadChance();
  game::RunnerAdvancePlay& a = Advance();
  // Above 99 he goes at once. From about 95 up he may also go unasked, but only before the last
  // scheduled inning and with the score within three runs.
  if (s > 99 || (s >= 95 + RandomInt(5) && RandomInt(2) == 1 && c.Inning <= c.ScheduledInnings - 1 &&
                 std::abs(FieldingLead()) < 4)) {
    a.BaseCoachAnswer = true;
    return true;
  }
  const int offer = rules.BaseAdvancementOption;
  // The two draws spread the threshold around ten times the option: with option 3 and equal draws,
  // a chance below 30 is answered with a hold.
  if (offer != 0 && s < RandomInt(15) + 10 * offer - RandomInt(15)) {
    a.BaseCoachAnswer = false;
    return true;
  }
  return false;
}

constexpr std::string_view kSendTargets[] = {" to second?", " to third?", " home?"};

}  // namespace

// Callers read the result from BaseCoachAnswer, not from a return value. When the pre-tests
// answer, the sign events are skipped too, so a sure send cannot turn into a missed sign. The lead
// base must be 1 to 3, because it indexes kSendTargets.
void DecideSingleLeadRunner() {
  game::RunnerAdvancePlay& a = Advance();
  a.BaseCoachAnswer = true;
  if (PreTestsAnswer()) return;
  const int d = Lead();
  const RunnerQuestion question{Asking::Offence, "Send ", game::RunnerName(d), kSendTargets[d - 1], LeadChance(), d};
  DecideRunnerQuestion(question, true, &ComputerSendsLeadRunner);
  ApplySignEvents();
}

namespace {

void HoldLeadRunner() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int d = Lead();
  g.Play.Throw.RunnerGoesOnGrounder = std::string_view("N");
  const std::string_view name = game::RunnerName(d);
  const std::string_view hold = narration::Phrase(221 + d);
  if (a.MissedSendSign) {
    const int v = RandomInt(10);
    game::AddPlayLine({v <= 3 ? "he stumbled coming around third" : v == 4 ? "he missed the sign!" : "he slipped coming around third"});
    Show();
  }
  // Read before the hold line is added, since afterwards the current line would be the new one.
  const std::string_view before = game::PlayLineText(g.Play.PlayLineCount);
  const bool namedBefore = !name.empty() && before.starts_with(name);
  game::AddPlayLine({name, " ", hold});
  if (d > 1) g.Play.ContinuationLineIndex = game::CurrentPlayLine();
  // When the line before already named him, or told of the missed sign, the line just added is
  // replaced by one without the name.
  if (a.MissedSendSign || namedBefore) {
    const int v = RandomInt(10);
    game::ReplacePlayLine({v == 1 ? "and holds there" : v == 2 ? "and stays right there" : "and holds"});
  }
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  MarkRelayThrow();
  Show();
}

void SendLeadRunner() {
  const game::GameState& g = game::Game();
  const int d = Lead();
  const std::string_view phrase = narration::Phrase(227 + d);
  const std::string_view name = game::RunnerName(d);
  if (Advance().RanThroughStopSign) {
    const int v = RandomInt(10);
    game::AddPlayLine({v <= 2 ? "he missed a stop sign!" : v <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!"});
    Show();
  }
  if (d == 3) {
    // The runner is named only if another man stands on second; otherwise there is nobody to
    // confuse him with.
    if (g.Counts.RunnerOnBase[2] == 0) {
      game::AddPlayLine({"he's heading for home"});
    } else {
      game::AddPlayLine({name, " ", phrase});
    }
  } else {
    game::AddPlayLine({d == 2 ? "he's going for 3rd" : "he's going for 2nd"});
  }
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kStandard);
  game::SetBallEnd(line, 1);
  Show();
}

// The answer is kept in ThrowDecision as well as returned. A chance of 100 or more never reaches
// the question, so forced runners on a two-out full count draw no throw.
bool DecideThrow() {
  game::RunnerAdvancePlay& a = Advance();
  a.ThrowDecision = false;
  if (LeadChance() >= 100) return false;
  constexpr std::string_view kThrows[] = {"Throw to second?", "Throw to third?", "Throw home?"};
  const int d = Lead();
  const RunnerQuestion question{Asking::Defence, kThrows[d - 1], "", "", LeadChance(), d};
  a.ThrowDecision = DecideRunnerQuestion(question, false, &ComputerThrows);
  return a.ThrowDecision;
}

// The lead runner takes his base without a throw, and the single is told.
void NoThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.FielderPosition >= 1 && play.FielderPosition <= 6) {
    const int at = play.HitLocation;
    // A single credited to an infielder is handed to an outfielder by its location: 3 or 30 to
    // right field, 5 or 50 to left field, the rest to center field.
    play.FielderPosition = at == 3 || at == 30 ? 9 : at == 5 || at == 50 ? 7 : 8;
  }
  TellNoThrow(3);
  MarkRelayThrow();
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  Show();
  const int d = Lead();
  // If his run ended the game, the line about the single is left out.
  if (d == 3 && ScoreLeadRunnerFromThird()) return;
  if (d == 2 && !g.Scoring.WalkOffFlag) {
    const std::string_view name = game::RunnerName(2);
    AdvanceRunnerFrom(2);
    game::AddPlayLine({name, " ", narration::Phrase(399)});
    ReplaceNotationEnd(3, ",23 ");
    Show();
  }
  // The plain wording stands unless the draw below replaces it, so exactly one line tells of the
  // single.
  game::AddPlayLine({"single"});
  if (RandomInt(3) == 1) {
    const std::string_view b = game::BatterName();
    switch (RandomInt(10)) {
      case 1:
        game::ReplacePlayLine({"single for ", b});
        break;
      case 2:
        game::ReplacePlayLine({"it's a single for ", b});
        break;
      case 3:
        game::ReplacePlayLine({b, " with a single"});
        break;
      case 4:
        game::ReplacePlayLine({"and ", b, " is on with a single"});
        break;
      case 5:
        game::ReplacePlayLine({"that's a single for ", b});
        break;
      default:
        game::ReplacePlayLine({"and ", b, " is aboard with a single"});
        break;
    }
  }
  Show();
}

void ThrowOnLeadRunner() {
  game::RunnerAdvancePlay& a = Advance();
  a.PlayAtBaseChance = LeadChance();
  // Cleared because ResolveSingleThrow uses it to decide whether the men behind also move up.
  a.TrailingRunnerGoes = false;
  ResolveSingleThrow();
}

// The trailing runner's chance and whether he goes on the throw; true
// when he goes.
bool DecideTrailingRunner() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int tb = a.TrailingBase;
  g.Play.FielderNameText = game::FielderName(g.Play.FielderPosition);
  // Starts afresh around 50 instead of using the chance computed earlier. On a ball to center
  // field a batter heading for second drops to about 25; speed 7 then adds 4 * 7 - 20 = 8.
  int s = 50 + RandomInt(10) - RandomInt(10);
  if (tb == 1 && g.Play.FielderPosition == 8) s = static_cast<int>(store::RoundHalfEven(s * 0.5));
  if (c.RunnerOnBase[tb] != 0) s += 4 * game::RunnerSpeed(tb) - 20;
  if ((tb > 1 && g.Play.Calls.HitAndRunOn) || g.Play.Calls.RunAndHitOn) s -= 25;
  // Replaces the earlier chance for this base, so the cut-off question, the cut-off play and a
  // throw behind the batter all work with this value.
  a.SafeChance[tb] = s;
  a.TrailingRunnerOffer = true;
  narration::DescribeThrowFrom();
  Show();
  a.BaseCoachAnswer = false;
  const int k = c.ScheduledInnings;
  // With the home side batting in a tied last or extra inning the lead run decides the game, so
  // the trailing runner stays.
  if (c.BattingSide == 2 && c.Inning >= k && FieldingLead() == 0) return false;
  if (RandomInt(100) <= 95 && s < RandomInt(15) + 45 && c.Inning <= k - 1) return false;
  if (RandomInt(100) <= 95 && s < RandomInt(15) + 45) return false;
  // With two outs the bar rises from about 45 to about 60.
  if (RandomInt(100) <= 95 && c.Outs == 2 && s < RandomInt(15) + 60) return false;
  const RunnerQuestion question{Asking::Offence, "Send ", game::RunnerName(tb), tb == 1 ? " to second?" : " to third?", s,
                                tb};
  return DecideRunnerQuestion(question, false, &ComputerSendsTrailingRunner);
}

// Once the throw is cut nobody plays on the lead runner, so he takes his base first and frees it.
// If his run ends the game, there is no play on the trailing runner.
void CutOffAndPlayTrailingRunner() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int d = Lead();
  if (d == 2) {
    const std::string_view name = game::RunnerName(2);
    AdvanceRunnerFrom(2);
    game::AddPlayLine({name, " to third"});
    HomeCheer();
    ReplaceNotationEnd(3, ",13 ");
    Show();
  } else if (d == 3 && ScoreLeadRunnerFromThird()) {
    return;
  }
  g.Scoring.PlayFinished = false;
  // From here the play is judged by the trailing runner's chance, no longer by the lead runner's.
  a.PlayAtBaseChance = a.SafeChance[a.TrailingBase];
  a.ThrowTargetBase = a.TrailingBase;
  ResolveSingleCutoff();
}

void TrailingRunnerGoes() {
  game::RunnerAdvancePlay& a = Advance();
  const int tb = a.TrailingBase;
  // Set before the defence is asked, as ResolveSingleThrow needs it when the throw goes through.
  a.TrailingRunnerGoes = true;
  const std::string_view name = game::RunnerName(tb);
  game::AddPlayLine({name, " ", narration::Phrase(227 + tb)});
  Show();
  a.BaseCoachAnswer = false;
  const RunnerQuestion question{Asking::Defence, tb == 2 ? "Cut throw to third?" : "Cut throw to second?", "", "",
                                a.SafeChance[tb], tb};
  if (!DecideRunnerQuestion(question, false, &ComputerCutsThrow)) {
    a.PlayAtBaseChance = LeadChance();
    ResolveSingleThrow();
    return;
  }
  CutOffAndPlayTrailingRunner();
}

}  // namespace

// Each refusal ends the sequence: no send leads to the hold, no throw to the free base, and no
// trailing runner to the plain throw. A TrailingBase of 0 means there is nobody to ask about.
void PlaySingleLeadRunner() {
  game::RunnerAdvancePlay& a = Advance();
  DecideSingleLeadRunner();
  if (!a.BaseCoachAnswer) {
    HoldLeadRunner();
    return;
  }
  SendLeadRunner();
  if (!DecideThrow()) {
    NoThrow();
    return;
  }
  if (a.TrailingBase == 0 || !DecideTrailingRunner()) {
    ThrowOnLeadRunner();
    return;
  }
  TrailingRunnerGoes();
}

void ContinueSingle() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  StartAdvancePhase(game::ContinuationCode::SingleContinue);
  a.BattingLead = -FieldingLead();
  ComputeSingleSafeChances();
  FindLeadAndTrailingRunners();
  for (int base = 1; base <= 3; ++base) {
    // The deduction for a drawn-in outfield can push a chance below zero.
    if (a.SafeChance[base] < 0) a.SafeChance[base] = 0;
  }
  // Without a lead runner there is no extra base to decide, and the later steps index their tables
  // by this base minus one.
  if (Lead() == 0) return;
  FinishSingleSafeChances();
  PlaySingleLeadRunner();
}

}  // namespace zephra::engine

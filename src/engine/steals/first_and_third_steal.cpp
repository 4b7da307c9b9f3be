/*
 * Runs the double steal from first and third, from the defence's choices to the settled bases.
 * ContinueFirstAndThirdSteal asks whether to throw to second and, on a delayed steal, whether to
 * cut that throw. The answers lead to a play at home, a play at second, a straight steal of home
 * or an uncontested steal of second. Each play sets RunnerSafe before it is told and recorded,
 * because both steps read that one shared flag.
 */
#include <array>
#include <cmath>
#include <string_view>

#include "engine/frame/play_runners.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/first_and_third.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kSecondBaseman = 4;
constexpr int kShortstop = 6;

int Draw(int n) { return store::RandomInt(n); }
int Percent(int base) { return game::Game().Records.BasePercent[base]; }
game::StealPlay& Steal() { return game::Game().Play.Steal; }
bool Delayed() { return game::Game().Play.Calls.DelayedSteal; }
bool ShowChance() { return store::League().LeagueRules.ShowStealSuccess != 0; }

// Adds the line and shows it at once, so the telling keeps pace with the questions put to the
// defence.
void Say(std::initializer_list<std::string_view> parts) {
  game::AddPlayLine(parts);
  ShowPhaseLines();
}

// Marker animations of this play.
constexpr int kThrowToSecondAndBreak = 105;
constexpr int kStealOfHome = game::marker::kThrowToFirst + 3;

// The runner from third's safe chance if the throw is cut, 1..100.
int HomeStealChance() {
  // Adding 0.5 before floor rounds to the nearest whole number. With 20 percent and a draw of 2,
  // 1.1 x 22 = 24.2 becomes 24, or 29 when the steal is not delayed. Low values are lifted to a
  // draw of 1 to 5, and anything over 90 becomes 91 to 100.
  int chance = static_cast<int>(std::floor(0.5 + 1.1 * (Percent(3) + Draw(3))));
  if (!Delayed()) chance += 5;
  if (chance < Draw(5)) chance = Draw(5);
  if (chance > 90) chance = 90 + Draw(10);
  return chance;
}

// The throw is held only when the runner from first is nearly sure of the base, at 96 to 100 or
// more, and the runner on third has at least 11 to 20. At 95 or below for the first runner the
// computer always throws.
bool ComputerThrowsToSecond() {
  const int sure = Draw(5);
  const int worth = Draw(10);
  return !(Percent(1) >= 95 + sure && Percent(3) >= 10 + worth);
}

bool ComputerCutsTheThrow() {
  bool cut = false;
  // Two separate tries, each needing the coin. At 70 percent only the first can pass, with a
  // margin of 5 or less, so the cut comes one time in four; from 85 both pass on the coin alone,
  // three times in four.
  for (int least : {65, 75}) {
    const int coin = Draw(2);
    const int margin = Draw(10);
    if (coin == 1 && Percent(3) >= least + margin) cut = true;
  }
  // With two out the throw goes through to second, unless the runner from first is at least 90
  // percent safe.
  if (game::Game().Counts.Outs == 2 && Percent(1) < 90) cut = false;
  return cut;
}

// The defence's answer: the computer's rule, or the question put to the
// person managing the fielding side.
bool DefenceAnswers(std::string_view question, int chance, std::string_view tail, bool (*rule)()) {
  // The rule is called directly when the computer decides; otherwise it is stored beside the
  // question. The question, side and rule must all be in place before the wait. With chances
  // shown, a question reads "Throw to 2nd? Safe chance 62%."
  game::GameState& g = game::Game();
  if (ComputerDecides(Asking::Defence, false)) return rule();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  a.BaseCoachQuestion = question;
  if (ShowChance()) {
    a.BaseCoachQuestion += " Safe chance ";
    a.BaseCoachQuestion += game::NumberText(chance).View();
    a.BaseCoachQuestion += tail.empty() ? std::string_view("%.") : tail;
  }
  a.DecidingSide = g.Counts.FieldingSide;
  a.ComputerRule = rule;
  return AwaitRunnerDecision();
}

void TellThrowToSecond() {
  const std::string_view catcher = game::CatcherName();
  constexpr std::array<std::string_view, 3> kVerbs = {" fires to 2nd", " guns to 2nd", " throws to 2nd"};
  const int d = Draw(10);
  if (d <= 3) {
    Say({catcher, kVerbs[static_cast<std::size_t>(d - 1)]});
  } else {
    Say({catcher, " ", narration::Phrase(320)});
  }
}

void TellBreakForHome() {
  constexpr std::array<std::string_view, 3> kBreaks = {" is trying for the plate!", " is going for home!",
                                                       " is running home!"};
  const int d = Draw(10);
  Say({game::RunnerName(3), d <= 3 ? kBreaks[static_cast<std::size_t>(d - 1)] : std::string_view(" is going for home")});
}

// The throw question, when the runner from first goes.
void AskThrowToSecond() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::StealPlay& s = Steal();
  // CaughtStealingSecond later reads this as the base the caught runner came from.
  g.Step.ThrowTargetBase = 1;
  play.FielderPosition = kCatcher;
  const bool firstGoes = RunnerGoing(1);
  if (firstGoes) {
    play.Advance.DecisionRunnerSlot = g.Counts.RunnerOnBase[1];
    play.RunnerNameText = game::RunnerName(1);
    g.Records.HitLabelText = play.RunnerNameText.View();
    g.Records.HitLabelText += " is trying for 2nd";
    // One middle infielder covers and the other backs up. RelayPosition takes the covering man,
    // who gets the putout if the runner is caught.
    s.CoveringPosition = g.Outcome.BatterHand == 2 ? kSecondBaseman : kShortstop;
    s.BackupPosition = s.CoveringPosition == kSecondBaseman ? kShortstop : kSecondBaseman;
    play.RelayPosition = s.CoveringPosition;
  }
  s.ThrowToSecondDecision = DefenceAnswers("Throw to 2nd?", Percent(1), "", &ComputerThrowsToSecond);
  // The runner on third is held here whatever was called, and sent again below only on a delayed
  // steal with the throw on its way to second.
  play.Calls.RunnerGoing[3] = false;
  if (!firstGoes || !s.ThrowToSecondDecision) return;
  TellThrowToSecond();
  if (Delayed()) {
    play.Calls.RunnerGoing[3] = true;
    TellBreakForHome();
  }
  constexpr int kBackupDepth = 600;  // the backup infielder stays behind the bag
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, kThrowToSecondAndBreak);
  game::SetThrowTarget(line, s.CoveringPosition, 2);
  play.Cues.PlayThrowTop(line, s.CoveringPosition) -= 40;
  game::SetThrowTarget(line, s.BackupPosition, 2);
  play.Cues.PlayThrowTop(line, s.BackupPosition) -= kBackupDepth;
  RunnerTowardSpot(1, 2);
}

// Comes before the cut question so that the runner's name and label are already those of the man
// on third. The markers are only for the delayed steal.
void NameRunnerOnThird() {
  game::GameState& g = game::Game();
  g.Play.RunnerNameText = game::RunnerName(3);
  g.Records.HitLabelText = g.Play.RunnerNameText.View();
  g.Records.HitLabelText += " is trying for home";
  if (!Delayed()) return;
  const int line = game::CurrentPlayLine();
  game::MarkStandardPlay(line);
  game::SetThrowTarget(line, kCatcher, 4);
  g.Play.Cues.PlayThrowTop(line, kCatcher) -= 40;
  RunnerTowardSpot(3, 4);
}

// The runner from first is thrown at; on the delayed steal the runner
// from third scores on the throw. True when a run ended the game.
bool PlayAtSecond() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A draw from 1 to 100 at or below the percentage is safe, so 70 means 70 times in 100.
  SetRunnerSafe(Draw(100) <= Percent(1));
  DescribeThrowToSecondPlay();
  ResolveStealOfSecond();
  // He is moved only after the steal is recorded, because ResolveStealOfSecond looks for him on
  // first.
  if (RunnerSafe()) {
    c.CurrentRunnerBase = 1;
    AdvanceRunner();
  }
  // A third out at second ends the play before the runner from third can score.
  if (c.Outs >= 3 || !RunnerGoing(3) || c.RunnerOnBase[3] == 0) return false;
  // The flag still holds the result at second, which may be an out, and ResolveStealOfHome would
  // read it.
  SetRunnerSafe(true);
  const int slot = c.RunnerOnBase[3];
  Say({game::RunnerName(3), " stole home"});
  game::SetMarkerCode(game::CurrentPlayLine(), kStealOfHome);
  RunnerAtSpot(3, 4);
  const int note = game::AddGameNote(c.Inning, slot, c.BattingSide);
  // AddGameNote's 0 means there is no note to give a text to.
  if (note != 0) g.Notes.GameNoteTexts[note] = std::string_view("stole home");
  ResolveStealOfHome();
  return g.GameOver;
}

// " Home only": the runner from third alone.
bool StraightStealOfHome() {
  // Uses the plain percentage for third; HomeStealChance applies only to a throw that was cut.
  SetRunnerSafe(Draw(100) <= Percent(3));
  RunnerTowardSpot(3, 4);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  DescribePlayAtHomeOnSteal();
  game::SetMarkerCode(game::CurrentPlayLine(), kStealOfHome);
  RunnerAtSpot(3, 4);
  ResolveStealOfHome();
  return game::Game().GameOver;
}

// Nobody throws at the runner from first, or the throw was cut: he takes second.
void UncontestedStealOfSecond() {
  game::GameState& g = game::Game();
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 1, 2);
  game::SetMarkerCode(line, game::marker::kStandard);
  g.Play.RunnerNameText = game::RunnerName(1);
  Say({g.Play.RunnerNameText.View(), " steals 2nd"});
  // After a cut the flag holds the result at home, so it must be set again for this runner.
  SetRunnerSafe(true);
  ResolveStealOfSecond();
  g.Counts.CurrentRunnerBase = 1;
  AdvanceRunner();
}

}  // namespace

void ContinueFirstAndThirdSteal() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  game::StealPlay& s = play.Steal;
  play.ActiveContinuation = game::ContinuationCode::Steal13;
  play.Continuation = game::ContinuationCode::None;
  s.ThrowToSecondDecision = s.CutThrowDecision = false;
  s.HomeStealChance = HomeStealChance();
  // Read before AskThrowToSecond, which clears the going mark of the runner on third.
  const bool homeOnly = RunnerGoing(3) && !RunnerGoing(1);
  if (!homeOnly) AskThrowToSecond();
  NameRunnerOnThird();
  // A cut is possible only when the throw is really made and the runner on third has waited for
  // it.
  if (Delayed() && s.ThrowToSecondDecision) {
    s.CutThrowDecision = DefenceAnswers("Cut throw?", s.HomeStealChance, "% if cut and runner stealing home.",
                                        &ComputerCutsTheThrow);
  }
  if (s.CutThrowDecision) {
    SetRunnerSafe(Draw(100) <= s.HomeStealChance);
    DescribePlayAtHomeOnSteal();
    ResolveStealOfHome();
    if (g.GameOver) return;
  }
  // Looked up again after a possible play at home, since c refers to the live counts and shows
  // what that play changed.
  const bool firstStillThere = RunnerGoing(1) && c.RunnerOnBase[1] != 0;
  if (firstStillThere && s.ThrowToSecondDecision && !s.CutThrowDecision) {
    if (PlayAtSecond()) return;
  } else {
    if (RunnerGoing(3) && !RunnerGoing(1) && !Delayed() && c.RunnerOnBase[3] != 0 && StraightStealOfHome()) return;
    // A runner caught at home may have been the third out, and then nobody takes second.
    if (c.Outs < 3 && firstStillThere && (!s.ThrowToSecondDecision || s.CutThrowDecision)) UncontestedStealOfSecond();
  }
  // Reached on every path except those where a run ended the game.
  SettleBases();
}

}  // namespace zephra::engine

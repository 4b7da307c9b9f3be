/*
 * Plays out the tag-ups after a caught fly: whether the lead runner goes, whether the defence
 * throws, whether a trailing runner goes on that throw and whether it is cut off. ContinueFlyOut
 * drives the steps and must fill in the chances and find the lead and trailing runners first,
 * because the helpers read them from the shared Play.Advance state. SafeChance is indexed by the
 * base a runner starts from, not the one he runs to. The send and throw questions pass through
 * quick pre-tests, and what those leave open goes to DecideRunnerQuestion with a computer rule as
 * callback.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/play_at_base.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "engine/runners/tag_up_steps.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

game::RunnerAdvancePlay& Advance() { return game::Game().Play.Advance; }
// The base the lead runner starts from, 1 to 3. ContinueFlyOut returns on 0 before any helper uses
// it as an index, so tables below can be read at Lead() - 1.
int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return Advance().SafeChance[Lead()]; }

bool FullManualEntry() {
  return game::PlayEnteredInFull();
}

// The sound is attached to whichever line is current, so this has to be called after the line it
// belongs to has been added.
void HomeCheer() {
  if (game::Game().Counts.BattingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
}

// The current line's relay marker: the cut-off man the throw comes in to.
void MarkRelay() {
  game::CurrentPlay& play = game::Game().Play;
  const int line = game::CurrentPlayLine();
  // Line numbers start at 1, and a line outside the capacity gets no flag, which keeps the index
  // inside the array.
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayMarkerFlags[line] = 1;
  ChooseCutoffMan();
}

// The sure send and the offer threshold answer without asking anybody;
// false when neither applies.
bool SendPreTestsAnswer() {
  // The return value says only whether an answer was found; the answer itself is left in
  // BaseCoachAnswer. Full manual entry always leaves the question open.
  const game::GameCounts& c = game::Game().Counts;
  if (FullManualEntry()) return false;
  const int k = store::League().LeagueRules.BaseAdvancementOption;
  const int s = LeadChance();
  game::RunnerAdvancePlay& a = Advance();
  // A chance of 100 or more sends him whatever the option says. The near-certain send needs a
  // nonzero option, a lucky draw, an inning before the last scheduled one and a margin under four
  // runs.
  if (s > 99 || (k != 0 && s >= 95 + RandomInt(5) && RandomInt(4) == 1 && c.Inning <= c.ScheduledInnings - 1 &&
                 std::abs(FieldingLead()) < 4)) {
    a.BaseCoachAnswer = true;
    return true;
  }
  // The cut-off lies around ten times the option, blurred by two separate draws. With option 3 and
  // draws of 10 and 4 it is 30 + 10 - 4 = 36, so a chance of 35 is refused unasked. Option 0
  // refuses nothing here.
  if (k != 0 && s < 10 * k + RandomInt(15) - RandomInt(15)) {
    a.BaseCoachAnswer = false;
    return true;
  }
  return false;
}

// Only the top is limited here; ThrowPreTestsAnswer later raises low or negative values to 1. The
// pre-tests run before this, so they still see a chance above 100.
void CapChances() {
  for (int base = 1; base <= 3; ++base) {
    int& s = Advance().SafeChance[base];
    if (s > 100) s = 100;
  }
}

// The runner on third, held, may go on his own.
bool GoesOnHisOwn() {
  const game::GameCounts& c = game::Game().Counts;
  // Only a middling chance tempts him: with draws of 20 and 10 it must lie above 30 and below 50.
  // The test for third base comes first, so no random numbers are drawn for other runners.
  const int s = LeadChance();
  return Lead() == 3 && RandomInt(20) == 1 && c.Inning <= c.ScheduledInnings - 1 && 10 + RandomInt(30) < s &&
         s < 40 + RandomInt(30) && game::RunnerSpeed(3) >= RandomInt(10);
}

// Whether the lead runner tags up; true when he goes, `own` when he went
// against his sign.
bool DecideSend(bool& own) {
  game::RunnerAdvancePlay& a = Advance();
  // Cleared before the early return, so a send settled by the pre-tests is never reported as the
  // runner's own idea.
  own = false;
  if (SendPreTestsAnswer()) return a.BaseCoachAnswer;
  CapChances();
  constexpr std::string_view kTargets[] = {" to second?", " to third?", " home?"};
  const int l = Lead();
  const RunnerQuestion question{Asking::Offence, "Send ", game::RunnerName(l), kTargets[l - 1], LeadChance(), l};
  DecideRunnerQuestion(question, false, &ComputerSendsTaggingRunner);
  // Reached only after a refusal. The answer is turned round in the shared state as well, and
  // `own` lets TellGo pick the livelier wording.
  if (!a.BaseCoachAnswer && GoesOnHisOwn()) {
    a.BaseCoachAnswer = true;
    own = true;
  }
  return a.BaseCoachAnswer;
}

// Ends the phase with the runner staying put. MarkRelay comes first because it flags the line
// current before the new one is added, and because the marker code below needs RelayPosition.
void HoldLeadRunner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int l = Lead();
  MarkRelay();
  game::AddPlayLine({game::RunnerName(l), " ", narration::Phrase(221 + l)});
  const int line = game::CurrentPlayLine();
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayMarkerFlags[line] = 1;
  game::SetMarkerCode(line, game::marker::kToFielder + play.RelayPosition);
  ShowPhaseLines();
  play.Continuation = game::ContinuationCode::None;
  // A very rare extra, possible only with two out: one draw value in 5000 sends the ball into the
  // stands.
  if (g.Counts.Outs == 2 && RandomInt(5000) == 1) ThrowIntoStands();
}

void TellGo(bool own) {
  const int l = Lead();
  // The name is stored in the play before a view of it is taken, so `name` points at text that
  // outlives this statement.
  game::Game().Play.RunnerNameText = game::RunnerName(l);
  const std::string_view name = game::Game().Play.RunnerNameText.View();
  const std::string_view goes = narration::Phrase(227 + l);
  if (!own) {
    game::AddPlayLine({name, " ", goes});
  } else if (RandomInt(10) <= 3) {
    game::AddPlayLine({name, " ", goes, "!"});
  } else {
    game::AddPlayLine({"wow, ", name, " ", goes, "!"});
  }
  ShowPhaseLines();
}

// The throw answered without a question; false when a question decides.
bool ThrowPreTestsAnswer() {
  const game::GameCounts& c = game::Game().Counts;
  game::RunnerAdvancePlay& a = Advance();
  // All three bases are clamped to 1 to 100 before the manual-entry return, so the question shown
  // and the later rolls use the limited values too.
  for (int base = 1; base <= 3; ++base) a.SafeChance[base] = std::clamp(a.SafeChance[base], 1, 100);
  if (FullManualEntry()) return false;
  const int s = LeadChance();
  // Side 2 batting in a tie from the last scheduled inning on needs one run to win, so the defence
  // throws even on a certain runner. That is why this stands before the test for a sure chance.
  if (c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && FieldingLead() == 0) {
    a.ThrowDecision = true;
    return true;
  }
  if (s > 99) {
    a.ThrowDecision = false;
    return true;
  }
  int occupied = 0;
  for (int base = 1; base <= 3; ++base) occupied += c.RunnerOnBase[base] != 0 ? 1 : 0;
  // With two or more runners on, the choice goes to the question. Below this point the lead runner
  // is alone on the bases.
  if (occupied >= 2) return false;
  if (c.RunnerOnBase[3] != 0) {
    a.ThrowDecision = true;
    return true;
  }
  // A lone runner on first or second with a good chance still draws a throw from a computer
  // manager: with a draw of 10, a chance of 85 beats 80 and the throw is made in nine draw values
  // of ten.
  if (game::Game().Records.FieldingManagerType == game::ManagerType::Computer && s > 70 + RandomInt(30) && RandomInt(10) != 1) {
    a.ThrowDecision = true;
    return true;
  }
  return false;
}

bool DecideThrow() {
  game::RunnerAdvancePlay& a = Advance();
  if (ThrowPreTestsAnswer()) return a.ThrowDecision;
  constexpr std::string_view kThrows[] = {"Throw to second?", "Throw to third?", "Throw home?"};
  const int l = Lead();
  const RunnerQuestion question{Asking::Defence, kThrows[l - 1], "", "", LeadChance(), l};
  a.ThrowDecision = DecideRunnerQuestion(question, false, &ComputerThrowsOnTaggingRunner);
  return a.ThrowDecision;
}

// The runner on second follows an uncontested run home from third.
bool SecondRunnerAlsoTags() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  if (a.AutoTagUpDone || !game::IsLong(g.Play.HitDepthDetail) || a.SafeChance[3] < 80 + RandomInt(15)) return false;
  // Side 2 does not try this from the last scheduled inning on.
  if (!(c.BattingSide == 1 || c.Inning < c.ScheduledInnings) || g.Scoring.RunnerPlayerSlots[2] == 0) return false;
  const int r = game::RunnerSpeed(2);
  const int s2 = a.SafeChance[2];
  bool tags = false;
  // This gate only opens the way; at least one of the four draws inside must also succeed. Speed
  // alone can open it, while a slower runner needs a better chance from second.
  if (r >= RandomInt(10) || (r >= 2 + RandomInt(5) && s2 >= 75 + RandomInt(9)) ||
      (r >= RandomInt(5) && s2 >= 85 + RandomInt(9))) {
    if (a.SafeChance[3] >= 85 + RandomInt(5) && r >= RandomInt(2)) tags = true;
    if (RandomInt(2) == 1 && r >= 3 + RandomInt(7)) tags = true;
    if (RandomInt(2) == 1 && r >= 7 + RandomInt(3)) tags = true;
    if (RandomInt(2) == 1 && r >= 8 + RandomInt(2)) tags = true;
  }
  // The last word is a veto: a runner of speed 2 with a chance of 88 stays when the draw is 2,
  // whatever was decided above.
  if (s2 < 90 && r <= RandomInt(3)) tags = false;
  return tags;
}

struct AdvanceWords {
  int Phrase;
  std::string_view Notation;
};
// Indexed by starting base minus one. The notation names the two bases, so a runner from second
// gets \",23 \" and one from third \",3H \".
constexpr AdvanceWords kAdvanceWords[] = {{398, ",12 "}, {399, ",23 "}, {400, ",3H "}};

// Moves the lead runner up without a play on him, and scores him if he came from third.
void NoThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int l = Lead();
  TellNoThrow(8);
  MarkRelay();
  // Replaces the relay man MarkRelay has just chosen, so it must follow that call: shortstop for
  // throws from left or centre, second baseman for throws from right.
  play.RelayPosition = play.FielderPosition <= 8 ? 6 : 4;
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.RelayPosition);
  ShowPhaseLines();
  const AdvanceWords& words = kAdvanceWords[l - 1];
  // Names are looked up by base, so this one is kept before the runner leaves his.
  const game::PlayerNameText name = game::RunnerName(l);
  AdvanceRunnerFrom(l);
  // After a walk-off the runner's own line still tells his move.
  game::AddPlayLine({name.View(), " ", narration::Phrase(words.Phrase)});
  if (l == 3 || !g.Scoring.WalkOffFlag) AppendNotation(words.Notation);
  game::SetPathPoint(game::CurrentPlayLine(), l, l + 1);
  HomeCheer();
  ShowPhaseLines();
  if (l == 3) {
    // Tested before CreditSacrificeFlyOnce below, so the word is added only while the fly is still
    // uncredited.
    if (!play.SacrificeFlyCredited) g.Scoring.PlayDescription += ", sacrifice";
    // Base 4 stands for home and is set before ScoreRunner is called.
    g.Counts.CurrentRunnerBase = 4;
    ScoreRunner();
    // A fly that scores the winning run is still the batter's sacrifice.
    CreditSacrificeFlyOnce();
    if (g.GameOver) return;
    // Third base is open by now because the lead runner has scored, so the man on second may
    // follow.
    if (!g.Scoring.WalkOffFlag && g.Counts.RunnerOnBase[2] != 0 && SecondRunnerAlsoTags()) {
      game::AddPlayLine({game::RunnerName(2), " goes to third"});
      game::SetMarkerCode(game::CurrentPlayLine(), 199);
      AdvanceRunnerFrom(2);
      ShowPhaseLines();
    }
  }
  play.Continuation = game::ContinuationCode::None;
}

// The runners behind a throw that went through: they take the base left open.
void TrailersMoveUp() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Scoring.WalkOffFlag || c.Outs >= 3) return;
  // Second is handled before first so the front runner clears the way. With men on first and
  // second and third empty, the first move opens second and the next test, reading the live bases,
  // lets the other man up.
  if (c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] == 0) {
    game::AddPlayLine({game::RunnerName(2), " goes to 3rd"});
    AppendNotation(",23 ");
    ShowPhaseLines();
    AdvanceRunnerFrom(2);
    game::SetPathPoint(game::CurrentPlayLine(), 2, 3);
  }
  if (c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] == 0) {
    game::AddPlayLine({game::RunnerName(1), " goes to 2nd"});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
    ShowPhaseLines();
    AppendNotation(",12 ");
    AdvanceRunnerFrom(1);
    game::SetPathPoint(game::CurrentPlayLine(), 1, 2);
  }
}

// Shows the throw in the air, rates the trailing runner and asks whether he goes. The new rating
// replaces the earlier SafeChance entry for his base, and the cut-off rule and ResolveTagUpCutoff
// both read it from there.
bool DecideTrailingRunner() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int t = a.TrailingBase;
  narration::DescribeThrowFrom();
  ShowPhaseLines();
  int s = 55 + RandomInt(10) - RandomInt(10);
  // A throw from centre halves the chance of a runner on first. If the two draws cancel out, 55
  // becomes 27.5 and rounds to 28.
  if (t == 1 && g.Play.FielderPosition == 8) s = static_cast<int>(store::RoundHalfEven(s * 0.5));
  // Speed 5 is neutral; speed 7 adds 8, turning that 28 into 36.
  s += 4 * game::RunnerSpeed(t) - 20;
  if (g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn) s -= 25;
  a.SafeChance[t] = s;
  a.BaseCoachAnswer = false;
  const int k = c.ScheduledInnings;
  // Three cases keep him at his base unasked: side 2 batting in a late tie, a fielding side one
  // run ahead late in the game, and a poor chance in earlier innings.
  if (c.BattingSide == 2 && c.Inning >= k && FieldingLead() == 0) return false;
  if (c.Inning >= k && FieldingLead() == 1) return false;
  if (c.Inning <= k - 1 && s < 30 + RandomInt(15) && RandomInt(10) <= 9) return false;
  const RunnerQuestion question{Asking::Offence, "Send ", game::RunnerName(t), t == 1 ? " to second?" : " to third?", s, t};
  return DecideRunnerQuestion(question, false, &ComputerSendsTrailingTagger);
}

void CutOff() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int l = Lead();
  g.Scoring.PlayFinished = false;
  // The throw now goes after the trailing runner, not the lead runner.
  a.ThrowTargetBase = a.TrailingBase;
  // The lead runner is moved before the play on the man behind him, which empties the base that
  // man is running to. From third, it also puts the run in before a possible third out.
  if (l == 2) {
    AdvanceRunnerFrom(2);
    AppendNotation(",23 ");
    game::SetPathPoint(game::CurrentPlayLine(), 2, 3);
  }
  // Kept before scoring empties third base; the line telling of the run is added only after the
  // cut-off play has been told.
  const game::PlayerNameText scorer = l == 3 ? game::RunnerName(3) : std::string_view();
  if (l == 3) {
    ScoreRunnerFrom(3);
    game::SetPathPoint(game::CurrentPlayLine(), 3, 4);
  }
  ResolveTagUpCutoff();
  if (l == 3) {
    game::AddPlayLine({scorer.View(), " scores from third"});
    AppendNotation(",3H ");
    ShowPhaseLines();
  }
}

// The trailing runner goes on the throw: whether the throw is cut off.
void TrailingRunnerGoes() {
  game::RunnerAdvancePlay& a = Advance();
  const int t = a.TrailingBase;
  a.TrailingRunnerGoes = true;
  game::AddPlayLine({game::RunnerName(t), " ", narration::Phrase(227 + t)});
  ShowPhaseLines();
  const RunnerQuestion question{Asking::Defence, t == 1 ? "Cut throw to second?" : "Cut throw to third?", "", "",
                                a.SafeChance[t], t};
  // The question shows the trailing runner's chance, while the computer rule compares it with the
  // lead runner's. If the throw is let through, it is resolved against the lead runner first and
  // the others move up afterwards.
  if (DecideRunnerQuestion(question, false, &ComputerCutsTagUpThrow)) {
    CutOff();
  } else {
    ResolveTagUpThrow();
    TrailersMoveUp();
  }
}

}  // namespace

// Entry point of the phase. It stops early when nobody can tag up, when the lead runner holds, or
// when no throw is made; otherwise the play ends in a resolved throw.
void ContinueFlyOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  StartAdvancePhase(game::ContinuationCode::FlyOutContinue);
  // The same margin seen from the batting side: a fielding lead of 2 becomes -2.
  a.BattingLead = -FieldingLead();
  a.TrailingRunnerGoes = true;
  a.NoPlayRemarkMade = false;
  a.OutfieldThrowError = false;
  ComputeTagUpSafeChances();
  FindLeadAndTrailingRunners();
  if (Lead() == 0) return;
  bool own = false;
  if (!DecideSend(own)) {
    HoldLeadRunner();
    return;
  }
  TellGo(own);
  if (!DecideThrow()) {
    NoThrow();
    return;
  }
  play.FielderNameText = game::FielderName(play.FielderPosition);
  // ResolveTagUpThrow reads this flag to know that DecideTrailingRunner has already described the
  // throw. It must therefore match the condition under which that function is called below.
  a.TrailingRunnerOffer = a.TrailingBase > 0 && !a.AutoTagUpDone;
  a.TrailingRunnerGoes = false;
  // The short circuit matters: DecideTrailingRunner adds narration and overwrites a chance, so it
  // must not run without an offer.
  if (!a.TrailingRunnerOffer || !DecideTrailingRunner()) {
    ResolveTagUpThrow();
  } else {
    TrailingRunnerGoes();
  }
  play.Continuation = game::ContinuationCode::None;
}

}  // namespace zephra::engine

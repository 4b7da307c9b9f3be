/*
 * Resolves the throw on a tag-up, either through to the lead runner's base or cut off and turned
 * on the trailing runner. A roll against the stored chance sets the shared runner-safe verdict,
 * which arm, assist record or a throwing error may change before ResolvePlayAtBase plays it out.
 * The verdict is then read again, and the runner is either advanced or put out with credits,
 * notation and walk-off check. RelayPosition holds the fielder who takes the throw, and
 * PlayFinished being set after the error check marks a wild throw.
 */
#include <initializer_list>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/play_at_base.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/tag_up_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/steal_steps.h"
#include "engine/step/walk_off_check.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/lines/animation_marks.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return game::Game().Play.Advance.SafeChance[Lead()]; }

// One character for a notation string; the remainder keeps it a digit, so 9 gives '9'.
char Digit(int position) { return static_cast<char>('0' + position % 10); }

// A strong arm who has thrown out fewer runners in the replay than in his
// real season catches up.
void ArmOverride(const store::PlayerRecord& thrower, int s) {
  const int p = game::Game().Play.FielderPosition;
  const int arm = thrower.OutfieldArm;
  const store::FieldingStatLine& real = thrower.Fielding(p, 1);
  const store::FieldingStatLine& now = thrower.Fielding(p, 2);
  // Can only turn a safe runner into an out, and only for throws from positions 7 to 9 with a
  // chance that is not too high.
  if (p < 7 || p > 9 || !RunnerSafe() || s > 60 + RandomInt(35)) return;
  if (arm < 3 + RandomInt(7) || real.G < 5 + RandomInt(5)) return;
  // This draw needs no replay record, so it comes before the tests of how much he has played.
  if (RandomInt(7) == 1 && s <= 50 + RandomInt(25)) SetRunnerSafe(false);
  // Demands a fair sample first. If the random fraction is 0.5 the share is 0.25, so a man with
  // 100 real games needs at least 25 in the replay, and never fewer than 5.
  if (now.G <= 4 || now.G < (0.15 + 0.2 * store::NextRandom()) * real.G) return;
  if (now.G <= 9 && now.A <= 0) return;
  const AssistPace pace = PaceOf(real, now);
  if (RandomInt(4) == 1 && pace.Replay < pace.Real) SetRunnerSafe(false);
  // A second try for a man far behind his real pace: with fractions of 0.5 he must be under 70
  // percent of that pace and have played 60 percent of his real games.
  if (RandomInt(4) == 1 && pace.Replay < (0.5 + 0.4 * store::NextRandom()) * pace.Real &&
      now.G >= (0.4 + 0.4 * store::NextRandom()) * real.G) {
    SetRunnerSafe(false);
  }
}

// Unlike ArmOverride this has no position test and can turn the verdict either way. A weak arm
// already well ahead of his real pace may lose the out; the later block may still take it back, as
// the last call to SetRunnerSafe counts.
void AssistPaceAgain(const store::PlayerRecord& thrower, int s) {
  const int p = game::Game().Play.FielderPosition;
  const int arm = thrower.OutfieldArm;
  const store::FieldingStatLine& real = thrower.Fielding(p, 1);
  const AssistPace pace = PaceOf(real, thrower.Fielding(p, 2));
  if (RandomInt(3) == 1 && s >= 30 + RandomInt(65)) {
    if (arm <= 1 + RandomInt(3) && pace.Replay >= 1.2 * pace.Real) SetRunnerSafe(true);
  }
  if (RandomInt(3) == 1 && s <= 60 + RandomInt(35)) {
    if (RandomInt(3) == 1 && arm >= 1 + RandomInt(9)) SetRunnerSafe(false);
    if (pace.Replay > 0 && pace.Replay <= 1.5 * pace.Real && real.A >= RandomInt(5) && arm >= 1 + RandomInt(9)) {
      SetRunnerSafe(false);
    }
  }
}

void DecideOutcome() {
  game::GameState& g = game::Game();
  const int s = LeadChance();
  SetRunnerSafe(RandomInt(100) <= s);
  const int p = g.Play.FielderPosition;
  const store::PlayerRecord* thrower = p >= 1 && p <= 9 ? game::FielderAt(p) : nullptr;
  // Without a fielder to look up, the plain roll stands.
  if (thrower == nullptr) return;
  ArmOverride(*thrower, s);
  AssistPaceAgain(*thrower, s);
}

// The out of a runner thrown out on a tag-up: the count, the fly out's
// double play, and one double play to every fielder who took part.
void TagUpOut(int base, std::initializer_list<int> assists, int putout) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.Outs;
  if (c.RunnerResponsiblePitcher[base] != 0) ++c.OutsAfterPlay;
  if (g.Play.Result == game::ResultCode::FlyOut) ++c.TeamDoublePlays[c.FieldingSide];
  CreditPitcherOut();
  for (int position : assists) {
    // Position 0 means nobody took part at that step and earns no credit.
    if (position <= 0) continue;
    // CreditAssist takes no argument, so the position is handed over through the shared scoring
    // state; the putout below works the same way.
    g.Scoring.AssistPosition = position;
    CreditAssist();
    CreditDoublePlay(position);
  }
  g.Scoring.PutoutPosition = putout;
  CreditPutout();
  CreditDoublePlay(putout);
}

// Relies on RunnerNameText having been set for this runner. An appeal out is written as made at
// third, the base he left, not at the base he ran to.
void NoteOutAt(int base, bool appeal) {
  constexpr std::string_view kOutAt[] = {" out at 2nd", " out at 3rd", " out at home"};
  game::PlayScoring& s = game::Game().Scoring;
  s.PlayDescription += ", ";
  s.PlayDescription += game::Game().Play.RunnerNameText.View();
  s.PlayDescription += appeal ? std::string_view(" out at 3rd on appeal") : kOutAt[base - 1];
  LogPlayDescription();
}

// A wild throw lets every runner move up one base; the error is charged
// once the runners have moved.
void RunnersMoveUpOnWildThrow() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  const int l = Lead();
  if (c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({".."});
    const int line = game::CurrentPlayLine();
    if (line >= 1 && line <= game::kPlayLineCapacity) {
      play.Cues.PlayChasePosition[line] = play.RelayPosition;
      // The ball gets loose at the base the throw was meant for, one beyond the lead runner's
      // start.
      game::PlayAnimationMarks().PlayLooseBallBase[line] = l + 1;
    }
    ShowPhaseLines();
  }
  if (c.RunnerOnBase[3] != 0) {
    // A move from any base other than the lead runner's starting one makes this a chargeable
    // error. With a lead runner from second, he now stands on third and his run counts towards it.
    if (l != 3) a.OutfieldThrowError = true;
    game::AddPlayLine({"and ", game::RunnerName(3), " scores!"});
    AppendNotation(",2H ");
    ShowPhaseLines();
    // When the run ends matters, the other runners stay and no error is charged.
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (l != 2) a.OutfieldThrowError = true;
    game::AddPlayLine({game::RunnerName(2), " will move up to third"});
    AppendNotation(",13 ");
    ShowPhaseLines();
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    if (l != 1) a.OutfieldThrowError = true;
    game::AddPlayLine({game::RunnerName(1), " will move up to 2nd"});
    AppendNotation(",12 ");
    ShowPhaseLines();
    AdvanceRunnerFrom(1);
  }
  g.Step.ErrorCodeText.Clear();
  // If nobody gained a base from the wild throw, no error is charged.
  if (!a.OutfieldThrowError) return;
  const int p = play.FielderPosition;
  ChargeFieldingError();
  const char error[] = {',', 'E', Digit(p), ' '};
  // The array has no terminator, so its length is passed along; a right fielder's error reads
  // \",E9 \".
  AppendNotation(std::string_view(error, sizeof error));
  play.FielderNameText = game::FielderName(p);
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({name, " ", narration::Phrase(318)});
  if (RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(401), " ", name});
  ShowPhaseLines();
  g.Scoring.PlayDescription += ", outfield error";
}

void LeadRunnerSafe() {
  game::GameState& g = game::Game();
  const int l = Lead();
  bool over = false;
  if (l == 3) {
    over = ScoreRunnerFrom(3);
    if (!EasyRunHomeNoted()) AppendNotation(",3H ");
  } else {
    AdvanceRunnerFrom(l);
    g.Counts.CurrentRunnerBase = l + 1;
  }
  // A fly that scores the winning run is still the batter's sacrifice.
  CreditSacrificeFlyOnce();
  // PlayFinished still carries the result of the error check, so the extra bases are given only
  // after a wild throw and only while the game goes on.
  if (!over && g.Scoring.PlayFinished) RunnersMoveUpOnWildThrow();
}

void LeadRunnerOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int l = Lead();
  const bool appeal = play.Advance.AppealPlay;
  if (appeal) {
    // On an appeal the throw home is relayed through the pitcher to third, so outfielder, pitcher
    // and catcher get assists and the third baseman the putout. Otherwise the outfielder has the
    // assist and the receiver the putout.
    TagUpOut(l, {play.FielderPosition, 1, 2}, 5);
  } else {
    TagUpOut(l, {play.FielderPosition}, play.RelayPosition);
  }
  NoteOutAt(l, appeal);
  // A right fielder throwing out a man at home is written \"/92 \", and an appeal adds \"15 \".
  const char out[] = {'/', Digit(play.FielderPosition), Digit(play.RelayPosition), ' '};
  AppendNotation(std::string_view(out, sizeof out));
  if (appeal) AppendNotation("15 ");
  // ClearBase takes no argument, so the base has to be named here first.
  g.Counts.CurrentRunnerBase = l;
  ClearBase();
  engine::CheckWalkOffAndNoHitter();
  if (g.GameOver) return;
  if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
}

}  // namespace

void ResolveTagUpThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  const int l = Lead();
  g.Step.ErrorCodeText.Clear();
  play.CutoffPosition = 0;
  narration::DescribeThrowFrom();
  // DecideTrailingRunner has already told of this throw when an offer was made, so the repeated
  // description gives way to dots.
  if (a.TrailingRunnerOffer) game::ReplacePlayLine({".."});
  game::SetMarkerCode(game::CurrentPlayLine(), 101 + l);
  ShowPhaseLines();
  g.Scoring.PlayFinished = false;
  DecideOutcome();
  // A throw home with no trailing runner and no cut-off man skips the error check. In the other
  // cases an error overrules the roll and makes the runner safe.
  if (!(l == 3 && a.TrailingBase == 0 && play.CutoffPosition == 0)) {
    CheckOutfieldThrowError();
    if (g.Scoring.PlayFinished) SetRunnerSafe(true);
  }
  a.AppealPlay = false;
  if (!a.AutoTagUpDone && l == 3 && !g.Scoring.PlayFinished) {
    // An appeal is possible only for a runner from third and without a wild throw: one draw value
    // in 500 if he was safe, one in 3000 if he was out.
    a.AppealPlay = RunnerSafe() ? RandomInt(500) == 1 : RandomInt(3000) == 1;
  }
  a.PlayAtBaseChance = LeadChance();
  a.PlayAtBaseTarget = l + 1;
  // Second baseman, third baseman and catcher take the throw at second, third and home.
  constexpr int kReceivers[] = {4, 5, 2};
  play.RelayPosition = kReceivers[l - 1];
  play.RunnerNameText = game::RunnerName(l);
  ResolvePlayAtBase();
  // Read after ResolvePlayAtBase, so a verdict changed during the play is the one that counts.
  if (RunnerSafe()) {
    LeadRunnerSafe();
  } else {
    LeadRunnerOut();
  }
  if (g.GameOver) play.Continuation = game::ContinuationCode::None;
}

// Plays on the trailing runner only; CutOff has already moved or scored the lead runner. It needs
// TrailingBase and that base's chance to be current.
void ResolveTagUpCutoff() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = play.Advance;
  const int t = a.TrailingBase;
  g.Scoring.PlayFinished = false;
  g.Step.ErrorCodeText.Clear();
  // A cut-off man already chosen is kept. Otherwise the second baseman handles throws from right
  // and the shortstop the rest, with a rare draw giving it to the pitcher.
  if (play.CutoffPosition == 0) {
    play.CutoffPosition = play.FielderPosition == 9 ? 4 : 6;
    if (RandomInt(100) == 1) play.CutoffPosition = 1;
  }
  play.RelayPosition = t == 1 ? 4 : 5;
  // The cut-off man cannot throw to himself: if the second baseman cut the ball off, the shortstop
  // covers second.
  if (play.RelayPosition == play.CutoffPosition) play.RelayPosition = 6;
  a.RelayNameText = game::FielderName(play.CutoffPosition);
  const std::string_view cutoff = a.RelayNameText.View();
  if (RandomInt(10) <= 2) {
    game::ReplacePlayLine({"cut off by ", cutoff});
  } else {
    game::ReplacePlayLine({cutoff, " cuts it off"});
  }
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
  ShowPhaseLines();
  SetRunnerSafe(false);
  const int s = a.SafeChance[t];
  play.RunnerNameText = game::RunnerName(t);
  // Before the last scheduled inning a good chance may persuade the defence to keep the ball, so
  // the runner advances without a play at the base.
  if (RandomInt(3) == 1 && c.Inning < c.ScheduledInnings && s >= 60 + RandomInt(30)) {
    SetRunnerSafe(true);
    game::AddPlayLine({RandomInt(10) <= 2 ? "he won't risk a throw" : "he won't make a throw"});
    ShowPhaseLines();
    game::AddPlayLine({play.RunnerNameText.View(), t == 1 ? " goes to 2nd" : " goes to 3rd"});
    game::SetPathPoint(game::CurrentPlayLine(), t, t + 1);
    game::MarkStandardPlay(game::CurrentPlayLine());
    ShowPhaseLines();
  } else {
    SetRunnerSafe(RandomInt(100) <= s);
    game::AddPlayLine({t == 1 ? "he throws to second" : "he throws to third"});
    game::SetMarkerCode(game::CurrentPlayLine(), 101 + t);
    ShowPhaseLines();
    a.PlayAtBaseChance = s;
    a.PlayAtBaseTarget = t + 1;
    play.RelayPosition = t == 1 ? (play.CutoffPosition == 4 ? 6 : 4) : 5;
    ResolvePlayAtBase();
  }
  if (RunnerSafe()) {
    AdvanceRunnerFrom(t);
  } else {
    // Both the outfielder and the cut-off man get assists. From right field through the second
    // baseman to the shortstop the notation reads \"/946 \".
    TagUpOut(t, {play.FielderPosition, play.CutoffPosition}, play.RelayPosition);
    const char out[] = {'/', Digit(play.FielderPosition), Digit(play.CutoffPosition), Digit(play.RelayPosition), ' '};
    AppendNotation(std::string_view(out, sizeof out));
    NoteOutAt(t, false);
    g.Counts.CurrentRunnerBase = t;
    ClearBase();
    engine::CheckWalkOffAndNoHitter();
    if (!g.GameOver && c.Outs == 3) narration::ColorPostPlayComments();
  }
  // The base is set back to the lead runner's result, 4 for a run and 0 otherwise, before the
  // sacrifice is credited.
  g.Counts.CurrentRunnerBase = Lead() == 3 ? 4 : 0;
  CreditSacrificeFlyOnce();
}

}  // namespace zephra::engine

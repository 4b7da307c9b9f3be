/*
 * Plays the runners' phase of a double in which the lead runner stands on third and the
 * batter-runner on second. ContinueDouble drives it: chances first, then the send decision, the
 * throw decision and, on a throw, the batter-runner's try for third. The steps pass their answers
 * through the current play's Advance record, where BaseCoachAnswer is reused from one question to
 * the next, so their order matters. The Computer functions are handed to DecideRunnerQuestion as
 * its rules. They mix thresholds with fresh random draws, so the same situation can be decided
 * differently.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/double_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kLead = 3;     // the runner from first, on third
constexpr int kBatter = 2;   // the batter-runner, on second
constexpr int kHome = 4;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

// Rounds back to a whole number at each step, so changing the order of the factors can shift a
// chance by a point.
int Times(int s, double factor) { return static_cast<int>(store::RoundHalfEven(s * factor)); }

game::RunnerAdvancePlay& Advance() { return game::Game().Play.Advance; }
int LeadChance() { return Advance().SafeChance[kLead]; }
int BatterChance() { return Advance().SafeChance[kBatter]; }
// Tendency 0 gives -15, 3 gives 0 and 5 gives 10. The rules subtract this from their thresholds,
// so a keener offence runs on a lower chance.
int OffenceMargin() { return 5 * TryForExtraBaseTendency() - 15; }

// A missing fielder counts as arm 0, which the chance formula treats like the weakest arm.
int ThrowerArm() {
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  return fielder != nullptr ? fielder->OutfieldArm : 0;
}

bool ConservativeRunner(int base) {
  const game::GameCounts& c = game::Game().Counts;
  return c.RunnerOnBase[base] != 0 &&
         store::Sides().SidePlayers2(c.BattingSide, c.RunnerOnBase[base]).ConservativeBaseRunning != 0;
}

// The home side batting, tied in the last inning or later: the runner on
// third carries the winning run.
bool WinningRunOnThird() {
  const game::GameCounts& c = game::Game().Counts;
  return c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && FieldingLead() == 0;
}

// The ",1H" edit: the runner from first scored instead of stopping at third.
void NoteLeadRunnerScored() { ReplaceNotationEnd(3, ",1H "); }

// Nobody plays on him: the lead runner scores at once.
void ScoresWithoutAPlay() {
  game::GameState& g = game::Game();
  const std::string_view name = game::RunnerName(kLead);
  ScoreRunnerFrom(kLead);
  game::AddPlayLine({name, " ", narration::Phrase(400)});
  NoteLeadRunnerScored();
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 1, kHome);
  game::SetMarkerCode(line, game::marker::kToFielder + (g.Outcome.BatterHand == 2 ? 6 : 4));
  Show();
}

bool ManualEntryDecides() {
  return game::PlayEnteredInFull();
}

// Each of the three conditions a base-running mishap needs, drawn afresh.
bool MishapLikely() {
  // Each condition has its own one-number escape draw, so an older, slower runner with a poor
  // chance can still pass. Short-circuiting makes the number of draws vary from call to call.
  const store::PlayerRecord* runner = game::RunnerAt(kLead);
  const int age = runner != nullptr ? runner->Age : 0;
  const int speed = runner != nullptr ? runner->BaseRun : 0;
  return (RandomInt(10) == 1 || age <= 20 + RandomInt(5)) && (RandomInt(10) == 1 || LeadChance() > 20 + RandomInt(20)) &&
         (RandomInt(10) == 1 || speed >= RandomInt(10));
}

// May overturn the decision just made. With nine scheduled innings a held runner can run through
// the sign up to the 7th, and a sent one can miss it up to the 8th. The second test sees what the
// first changed, so both flags can end up set; TellGoOrHold looks at the answer first and then
// tells only the missed sign.
void ApplyMishaps() {
  const game::GameCounts& c = game::Game().Counts;
  game::RunnerAdvancePlay& a = Advance();
  const int n = c.ScheduledInnings;
  if (!a.BaseCoachAnswer && c.Inning <= n - 2 && RandomInt(50) == 1 && MishapLikely()) {
    a.BaseCoachAnswer = true;
    a.RanThroughStopSign = true;
  }
  a.MissedSendSign = false;
  if (a.BaseCoachAnswer && c.Inning <= n - 1 && RandomInt(50) == 1 && MishapLikely()) {
    a.BaseCoachAnswer = false;
    a.MissedSendSign = true;
  }
}

// The send decision, left in BaseCoachAnswer.
void DecideSendHome() {
  game::RunnerAdvancePlay& a = Advance();
  const int s = LeadChance();
  if (s >= 90 + RandomInt(10)) {
    a.BaseCoachAnswer = true;
    return;
  }
  const int k = store::League().LeagueRules.BaseAdvancementOption;
  // Option 0 turns this rule off. Option 5 with draws of 8 and 3 sets the bar at 55: a chance of
  // 54 holds the runner without a question, and 55 goes on to ask.
  if (k != 0 && s < 10 * k + RandomInt(15) - RandomInt(15)) {
    a.BaseCoachAnswer = false;
    return;
  }
  const RunnerQuestion question{Asking::Offence, "Send ", game::RunnerName(kLead), " home?", s, kLead};
  // The return value is dropped because the later steps read BaseCoachAnswer. Mishaps apply only
  // on this path, not to the two early returns above.
  DecideRunnerQuestion(question, false, &ComputerSendsHomeOnDouble);
  ApplyMishaps();
}

void TellGoOrHold() {
  game::CurrentPlay& play = game::Game().Play;
  const game::RunnerAdvancePlay& a = play.Advance;
  if (!a.BaseCoachAnswer) {
    play.RunnerNameText = game::RunnerName(kLead);
    if (a.MissedSendSign) {
      const int v = RandomInt(10);
      game::AddPlayLine({v <= 3 ? "he stumbled coming around third" : v == 4 ? "he missed the sign!" : "he slipped coming around third"});
      Show();
    }
    return;
  }
  if (a.RanThroughStopSign) {
    const int v = RandomInt(10);
    game::AddPlayLine({v <= 2 ? "he missed a stop sign!" : v <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!"});
    Show();
  }
  game::AddPlayLine({"he's going for home"});
  Show();
}

void LeadRunnerHolds() {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({play.RunnerNameText.View(), " ", narration::Phrase(224)});
  // The stumble or missed sign has already been told, so the line just added is swapped for one
  // that follows on from it.
  if (play.Advance.MissedSendSign) game::ReplacePlayLine({"and he'll hold third"});
  Show();
  game::AddPlayLine({play.BatterNameText.View(), " with a double"});
  Show();
  const game::ScoresheetCell* cell = game::CurrentBatterCell();
  // The advance is noted only if the batter's cell does not already end with it. The text is
  // trimmed first because notations end in a space.
  if (cell == nullptr || !game::TrimmedText(cell->View()).ends_with("13")) AppendNotation(",13 ");
}

// No throw home: the outfielder's line, the run, then the double line.
void NoThrowHome() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.FielderPosition < 7) {
    const int at = play.HitLocation;
    // An infielder's ball becomes the throw of an outfielder: location 30 gives 9, location 50
    // gives 7, and locations not listed give 8.
    play.FielderPosition = at == 3 || at == 30 ? 9 : at == 5 || at == 50 ? 7 : 8;
  }
  TellNoThrow(3);
  MarkRelayThrow();
  const int throwLine = game::CurrentPlayLine();
  game::SetBallEnd(throwLine, 2);
  Show();
  const std::string_view runner = game::RunnerName(kLead);
  AdvanceRunnerFrom(kLead);
  game::SetPathPoint(throwLine, 3, kHome);
  g.Counts.CurrentRunnerBase = kHome;
  ScoreRunner();
  game::AddPlayLine({runner, " ", narration::Phrase(400)});
  NoteLeadRunnerScored();
  game::SetPathPoint(game::CurrentPlayLine() - 1, 1, kHome);
  Show();
  if (g.GameOver) return;
  DescribeDoubleLine();
}

// With the winning run coming home the defence throws without being asked, as conceding the run
// loses the game. Both branches overwrite the offence's answer in BaseCoachAnswer, so
// ContinueDouble must test that answer before calling this.
bool DecideThrowHome() {
  game::RunnerAdvancePlay& a = Advance();
  if (WinningRunOnThird()) {
    a.BaseCoachAnswer = true;
  } else {
    const RunnerQuestion question{Asking::Defence, "Throw home?", "", "", LeadChance(), kLead};
    DecideRunnerQuestion(question, false, &ComputerThrowsHomeOnDouble);
  }
  a.ThrowDecision = a.BaseCoachAnswer;
  return a.ThrowDecision;
}

// The batter-runner's chance of taking third on the throw home.
void ComputeBatterChance() {
  const game::GameState& g = game::Game();
  int s = 55 + RandomInt(10) - RandomInt(10);
  // Speed 5 is neutral: speed 8 adds 15 and speed 3 takes off 10. The result replaces the value
  // ComputeDoubleSafeChances stored for this runner.
  if (g.Counts.RunnerOnBase[kBatter] != 0) s += 5 * game::RunnerSpeed(kBatter) - 25;
  if (g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn) s -= 25;
  Advance().SafeChance[kBatter] = s;
}

// Whether the batter-runner tries for third on the throw.
bool BatterRunnerGoes() {
  game::RunnerAdvancePlay& a = Advance();
  a.TrailingRunnerOffer = !WinningRunOnThird();
  // Once the winning run is trying to score, third base is worth nothing to the batter-runner, so
  // he is not asked.
  if (!a.TrailingRunnerOffer) return false;
  game::CurrentPlay& play = game::Game().Play;
  play.RunnerNameText = game::RunnerName(kBatter);
  const RunnerQuestion question{Asking::Offence, "Send ", play.RunnerNameText.View(), " to third?", BatterChance(),
                                kBatter};
  return DecideRunnerQuestion(question, false, &ComputerSendsBatterToThirdOnDouble);
}

void ThrowGoesThrough() {
  game::GameState& g = game::Game();
  PlayAtPlateOnDouble();
  if (g.GameOver) return;
  if (g.Counts.Outs < 3 && g.Counts.RunnerOnBase[kBatter] != 0) {
    // The name is fetched again because the play at the plate uses the same field for the lead
    // runner. The batter-runner then takes third without a draw against his chance.
    g.Play.RunnerNameText = game::RunnerName(kBatter);
    game::AddPlayLine({g.Play.RunnerNameText.View(), " goes to 3rd"});
    AppendNotation(",B3 ");
    const int line = game::CurrentPlayLine();
    game::SetBallEnd(line, 3);
    game::SetMarkerCode(line, game::marker::kStandard);
    Show();
    AdvanceRunnerFrom(kBatter);
    return;
  }
  DescribeDoubleLine();
}

void ThrowHome() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = game::FielderName(play.FielderPosition);
  ComputeBatterChance();
  if (!BatterRunnerGoes()) {
    PlayAtPlateOnDouble();
    // Only the end of the game is tested here; DescribeDoubleLine itself stays silent after a
    // third out.
    if (!game::Game().GameOver) DescribeDoubleLine();
    return;
  }
  game::AddPlayLine({play.RunnerNameText.View(), " ", narration::Phrase(229)});
  Show();
  const RunnerQuestion question{Asking::Defence, "Cut throw to third?", "", "", BatterChance(), kBatter};
  if (DecideRunnerQuestion(question, false, &ComputerCutsThrowOnDouble)) {
    CutoffThrowOnDouble();
  } else {
    ThrowGoesThrough();
  }
}

// The inning's margins of the score rule: the batting side is held when
// its runs plus a + R(b) do not pass the fielding side's and the chance is
// at most c + R(10).
struct ScoreMargin {
  int A;
  int B;
  int C;
};

// Later innings give a smaller run allowance and a higher chance limit, so a smaller deficit holds
// the runner and he needs a better chance to go. In a nine-inning game the first row lasts through
// the 5th, and the last one covers the 9th and extra innings.
ScoreMargin MarginOfInning(int inning, int n) {
  if (inning <= n - 4) return {2, 4, 63};
  if (inning == n - 3) return {1, 4, 70};
  if (inning == n - 2) return {1, 3, 75};
  if (inning == n - 1) return {1, 2, 80};
  return {0, 2, 83};
}

}  // namespace

// A fly double with one out, runner speed 6 and arm 5 starts at 55. The out rule makes it 44,
// speed 47 and the low-chance boost 54. If the last two draws cancel, the final 0.97 leaves 52.
// This assumes no deep double, no running call, no early season, no conservative runner and no
// wall bonus.
void ComputeDoubleSafeChances() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  int s = play.Double == game::DoubleKind::Fly ? 55 : 30;
  if (c.Outs < 2) s = Times(s, 0.8);
  if (g.Scoring.DeepDouble) s += 50;
  if (play.Calls.HitAndRunOn || play.Calls.RunAndHitOn || c.Outs == 2) s += 5 * game::RunnerSpeed(kLead) + 50;
  a.SafeChance[kLead] = s;
  if (game::SideTeamSeason(c.BattingSide) < 1930 + RandomInt(40)) {
    for (int base = 1; base <= 3; ++base) a.SafeChance[base] += 15;
  }
  // The value was stored before the season rule and is read back here so that its 15 points carry
  // into the rest of the sum.
  s = a.SafeChance[kLead];
  if (c.RunnerOnBase[kLead] != 0) {
    s += 3 * game::RunnerSpeed(kLead) - 15;
    // The factor includes a fresh random fraction, so the cut can be far deeper than 15 percent: a
    // fraction of 0.5 turns 80 into 34.
    if (ConservativeRunner(kLead)) s = Times(s, 0.85 * store::NextRandom());
  }
  const int arm = ThrowerArm();
  s += 15 - 3 * arm;
  if (s < 50 + RandomInt(25)) s = Times(s, 1.15);
  // A weak arm can push the sum past the limit: 40 becomes 115 here and ends at 100 after the
  // clamp. That value matters, since ContinueDouble treats exactly 100 as a run with no throw.
  if (arm <= RandomInt(4)) s = s * 2 + 35;
  s += RandomInt(5) - RandomInt(5);
  a.SafeChance[kLead] = s;
  a.SafeChance[kBatter] = 60;
  for (int base = 1; base <= 3; ++base) {
    int& chance = a.SafeChance[base];
    chance = Times(chance, 0.97);
    if (play.WallCatchChance == 1) chance += 50;
    chance = std::clamp(chance, 0, 100);
  }
}

bool ComputerSendsHomeOnDouble() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int s = LeadChance();
  const int m = OffenceMargin();
  const int n = c.ScheduledInnings;
  const int batting = c.TeamRuns[c.BattingSide];
  const int fielding = c.TeamRuns[c.FieldingSide];
  const int fieldingLead = fielding - batting;
  bool go = false;
  if (s > 50 + RandomInt(10) - m) go = true;
  if (c.Outs < RandomInt(2) && s < 57 + RandomInt(10) - m) go = false;
  if (c.Outs == 2 && s > 50) go = true;
  // From here on the rules can only hold the runner. A side three runs behind in the 9th of nine
  // innings holds him on a chance of 75, because the limit there is 83 plus a draw.
  const ScoreMargin margin = MarginOfInning(c.Inning, n);
  if (batting + margin.A + RandomInt(margin.B) <= fielding && s <= margin.C + RandomInt(10)) go = false;
  const int spot = c.BattingSpot[c.BattingSide];
  if (c.Outs == 1 && spot >= 2 && spot <= 4 && c.Inning < n && s <= 80 + RandomInt(14)) go = false;
  if (s < 90 + RandomInt(9)) {
    if (fieldingLead >= 3 && c.Inning >= n - 2) go = false;
    if (fieldingLead >= 6) go = false;
  }
  if (s < 90 + RandomInt(9) && c.Outs == 2) {
    if ((batting < fielding + 2 && c.Inning > 7) || (batting < fielding + 3 && c.Inning > 5) ||
        (batting < fielding + 4 && c.Inning > 2)) {
      go = false;
    }
  }
  // This rule counts from the seventh inning itself, not from ScheduledInnings.
  if ((c.Inning == 7 && s <= 62 + RandomInt(5)) || (c.Inning > 7 && s <= 72 + RandomInt(5))) go = false;
  return go;
}

bool ComputerThrowsHomeOnDouble() {
  const int tendency = ThrowForRunnersTendency();
  if (tendency == 0) return false;
  // Tendency 3 leaves the bar at 70 plus the draw; 1 lowers it to 56 and 5 raises it to 84.
  return LeadChance() < 70 + RandomInt(15) + 7 * tendency - 21;
}

bool ComputerSendsBatterToThirdOnDouble() {
  const bool go = BatterChance() > 65 + RandomInt(10) - OffenceMargin();
  return go && TryForExtraBaseTendency() != 0;
}

bool ComputerCutsThrowOnDouble() {
  const game::GameCounts& c = game::Game().Counts;
  const int sd = LeadChance();
  const int st = BatterChance();
  const int n = c.ScheduledInnings;
  const int fieldingLead = FieldingLead();
  bool cuts = false;
  // This is the only rule that can choose the cut. With the lead runner at 85, the batter-runner
  // at 55 and a draw of 5, 80 is below 85 and the throw is cut. The rules after it can only cancel
  // that.
  if (st + 20 + RandomInt(10) < sd) cuts = true;
  if (fieldingLead == -1 && c.Inning > n - 4 && st + RandomInt(10) < sd) cuts = false;
  if (sd < 40 + RandomInt(20)) cuts = false;
  if (std::abs(fieldingLead) < 4 && c.Inning >= n - 5 + RandomInt(2) && st < 75 + RandomInt(20)) cuts = false;
  if (c.TeamRuns[c.BattingSide] + 1 + RandomInt(2) < c.TeamRuns[c.FieldingSide] && c.Inning >= 4 + RandomInt(2) &&
      st < 80 + RandomInt(20)) {
    cuts = false;
  }
  return cuts;
}

void ContinueDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  StartAdvancePhase(game::ContinuationCode::DoubleContinue);
  a.BattingLead = -FieldingLead();
  play.DecisionBase = kLead;
  a.TrailingBase = kBatter;
  ComputeDoubleSafeChances();
  const bool runnerOnThird = g.Counts.RunnerOnBase[kLead] != 0;
  if (!ManualEntryDecides() && LeadChance() == 100 && runnerOnThird) {
    ScoresWithoutAPlay();
    return;
  }
  DecideSendHome();
  TellGoOrHold();
  // A chance of 100 gets this far when the play was entered in full or third base is empty. It is
  // tested before the hold answer.
  if (LeadChance() == 100) {
    a.ThrowDecision = false;
    play.GroundBall.ThrowHomeChoice = false;
    NoThrowHome();
    return;
  }
  if (!a.BaseCoachAnswer) {
    LeadRunnerHolds();
    return;
  }
  if (!DecideThrowHome()) {
    NoThrowHome();
    return;
  }
  ThrowHome();
}

}  // namespace zephra::engine

/*
 * Plays out a pitch that got past the catcher while the lead runner is on first or second.
 * ContinueWildPitchPassedBall fixes the result as wild pitch or passed ball, draws one safe chance
 * for that runner, then asks whether he is sent and whether the catcher throws. Hold, NoThrow,
 * Throw, Safe and Out carry the branches, adding play lines, notation and charges. They pass
 * almost nothing to each other: result, lead base, chance, base call and runner name live in the
 * shared game state, so the order of the writes matters.
 */
#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/events/wild_pitch/wild_pitch_plays.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "engine/services.h"
#include "engine/step/notes/pitch_log_description.h"
#include "engine/step/walk_off_check.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;
constexpr int kRunnerMarkerOffset = 50;

// These helpers read the state afresh on each call. Wild() tells the two kinds apart once
// StartAsWildPitchOrPassedBall has reduced the result to two codes; false then means passed ball,
// until Hold turns the result into a ball.
bool Wild() { return game::Game().Play.Result == game::ResultCode::WildPitch; }
int Lead() { return game::Game().Play.DecisionBase; }
int Chance() { return game::Game().Play.Advance.SafeChance[Lead()]; }
game::PlayAtBaseCall Kind() { return game::Game().Play.BaseCall; }

// A ball that got away is told and scored as the wild pitch or passed
// ball it was.
void StartAsWildPitchOrPassedBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Continuation = game::ContinuationCode::None;
  play.FielderPosition = kCatcher;
  const bool passed = play.Result == game::ResultCode::BallPassedBall || play.Result == game::ResultCode::PassedBall;
  play.Result = passed ? game::ResultCode::PassedBall : game::ResultCode::WildPitch;
  g.Scoring.PlayDescription = passed ? "Passed ball" : "Wild pitch";
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
}

// A passed ball is also counted for the inning, where ReviewEarnedRuns looks for misplays; a wild
// pitch adds nothing to that count here.
void Charge() {
  game::GameState& g = game::Game();
  if (Wild()) {
    ChargeWildPitchToPitcher();
    return;
  }
  ++g.Counts.InningPassedBalls(g.Counts.FieldingSide, game::LineScoreColumn(g.Counts.Inning));
  ChargePassedBallToCatcher();
}

void AddLine(std::initializer_list<std::string_view> parts) {
  game::AddPlayLine(parts);
  ShowPhaseLines();
}

// The offence's rules, a later rule overriding an earlier one.
bool ComputerSendsOnBallAway() {
  const game::GameCounts& c = game::Game().Counts;
  const int s = Chance();
  const int t = TryForExtraBaseTendency();
  // A tendency of 3 gives m = 0 and leaves the thresholds as written. A 5 gives m = 10, so with
  // one out the first margin drops from 63 plus the roll to 53 plus the roll; a 1 raises it to 73
  // plus the roll.
  const int m = 5 * t - 15;
  const int n = c.ScheduledInnings;
  bool go = false;
  const int margin = (c.Outs == 1 ? 63 : 65) + RandomInt(5) - m;
  if (c.Outs <= 2 && s >= margin) go = true;
  if (Lead() == 2 && s > 60 + RandomInt(4) - m) go = true;
  if (c.Inning >= n - 1 && s < 54 + RandomInt(3) && game::Game().Play.Advance.BattingLead < -2) go = false;
  if (c.Outs == 2 && Lead() == 2 && s < 70 + RandomInt(10)) go = false;
  // Placed after the rules that can say yes, so a tendency of 0 vetoes the send; the rules below
  // can only turn a yes into a no.
  if (t == 0) go = false;
  struct Hold {
    int Deficit;
    int Spread;
    int Chance;
  };
  // How far behind the offence may be before it holds a doubtful runner, stricter as the game goes
  // on. With nine scheduled innings the fifth uses {3, 4, 75}: a deficit of 3 plus the spread roll
  // stops a runner whose chance is at most 75 plus the other roll. From the ninth on it is {0, 2,
  // 79}.
  const Hold h = c.Inning <= n - 4 ? Hold{3, 4, 75}
                 : c.Inning == n - 3 ? Hold{2, 3, 76}
                 : c.Inning == n - 2 ? Hold{1, 3, 77}
                 : c.Inning == n - 1 ? Hold{1, 2, 78}
                                     : Hold{0, 2, 79};
  const int ten = RandomInt(10);
  const int spread = RandomInt(h.Spread);
  if (FieldingLead() >= h.Deficit + spread && s <= h.Chance + ten) go = false;
  if (c.Inning >= n - 1 && s <= 90 + RandomInt(9) && FieldingLead() >= 2) go = false;
  return go;
}

bool ComputerThrowsOnBallAway() {
  const game::GameCounts& c = game::Game().Counts;
  const int s = Chance();
  const int d = ThrowForRunnersTendency();
  bool throws = false;
  // At a tendency of 3 the last two terms cancel (21 - 21), so a chance below 81 plus the roll
  // draws a throw. Each further point adds 7, making it 88 plus the roll at 4.
  if (s < 81 + RandomInt(5) + 7 * d - 21) throws = true;
  if (c.Inning >= c.ScheduledInnings - 2 && s < 90 && c.BattingSide == 2 && c.TeamRuns[1] == c.TeamRuns[2]) throws = true;
  if (d == 0) throws = false;
  return throws;
}

// The sure send and the offer threshold answer without asking anybody.
bool DecideSend() {
  const game::GameCounts& c = game::Game().Counts;
  const int k = store::League().LeagueRules.BaseAdvancementOption;
  const int s = Chance();
  if (k != 0 && s >= 95 + RandomInt(5) && RandomInt(4) == 1 && c.Inning <= c.ScheduledInnings - 1 &&
      std::abs(FieldingLead()) < 4) {
    return true;
  }
  // The option sets how poor a chance is still put to the offence. At 2 the cutoff lies around 20,
  // the two rolls moving it up or down; at 0 both shortcuts are skipped and any chance reaches the
  // question.
  if (k != 0 && s < RandomInt(15) + 10 * k - RandomInt(15)) return false;
  const RunnerQuestion question{Asking::Offence, "Send ", game::Game().Play.RunnerNameText.View(),
                                Lead() == 1 ? " to second?" : " to third?", s, Lead()};
  return DecideRunnerQuestion(question, false, &ComputerSendsOnBallAway);
}

bool DecideThrow() {
  const RunnerQuestion question{Asking::Defence, Lead() == 1 ? "Throw to second" : "Throw to third", "", "?",
                                Chance(), Lead()};
  return DecideRunnerQuestion(question, false, &ComputerThrowsOnBallAway);
}

// The runner stays: the pitch was a ball and nothing is charged.
void Hold() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  AddLine({play.RunnerNameText.View(), " ", narration::Phrase(Lead() == 1 ? 222 : 223)});
  AdvancePitchLog();
  if (game::PitchLogEntry* entry = CurrentPitchLogEntry()) {
    entry->Description = "Ball, no runner advancement";
    const game::GameCounts& c = g.Counts;
    const int spotBatter = c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]);
    if (entry->BatterSlot != spotBatter && play.PitchLogCount < game::kPitchLogCapacity) {
      ++play.PitchLogCount;
      RecordPitchLog();
    }
  }
  play.Result = game::ResultCode::Ball;
}

// Each runner with the base ahead empty moves up, second before first.
void RunnersMoveUp(bool told) {
  const game::GameCounts& c = game::Game().Counts;
  // With runners on first and second and third empty, the man on second goes first and frees his
  // base, so the check for the runner on first finds it open. In the other order he would be
  // skipped.
  for (int base = 2; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base + 1] != 0) continue;
    if (told) {
      game::AddPlayLine({game::RunnerName(base), " ", narration::Phrase(base == 2 ? 399 : 398)});
      const int line = game::CurrentPlayLine();
      game::SetPathPoint(line, base, base + 1);
      game::MarkStandardPlay(line);
      ShowPhaseLines();
    }
    AdvanceRunnerFrom(base);
    AppendNotation(base == 2 ? ",23 " : ",12 ");
  }
}

void NoThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.FielderNameText = game::FielderName(kCatcher);
  const std::string_view catcher = play.FielderNameText.View();
  if (RandomInt(10) <= 8) {
    AddLine({catcher, " ", narration::Phrase(160)});
  } else {
    AddLine({narration::Phrase(381), " ", catcher});
  }
  AddLine({Wild() ? "wild pitch" : "passed ball"});
  g.Step.ErrorCodeText = std::string_view(Wild() ? "WP" : "PB");
  AppendNotation(Wild() ? "WP " : "PB ");
  RunnersMoveUp(true);
  if (g.Counts.BattingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
  Charge();
}

// The catcher's throw: to second the shortstop takes it against a
// left-handed batter, the second baseman otherwise.
void Throw() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int lead = Lead();
  play.FielderNameText = game::FielderName(kCatcher);
  play.RelayPosition = lead == 2 ? 5 : g.Outcome.BatterHand == 1 ? 6 : 4;
  const std::string_view target = lead == 1 ? "2nd" : "3rd";
  AddLine({play.FielderNameText.View(), RandomInt(10) <= 2 ? " to " : " fires to ", target});
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, lead + 101);
  for (int base = 1; base <= 3; ++base) play.Steal.RunnerTargetBase[base] = base + 1;
  // The chance that fed both decisions also settles the play: at 70 the runner is safe on a roll
  // of 70 and out on 71. RunnerSafe carries the answer back to ContinueWildPitchPassedBall.
  const bool safe = RandomInt(100) <= Chance();
  play.RunnerSafe = std::string_view(safe ? "Y" : "N");
  int offset = kRunnerMarkerOffset;
  if (!safe) offset = 250 + RandomInt(100);
  if (Kind() == game::PlayAtBaseCall::Close) offset = 50 + RandomInt(100);
  if (Kind() == game::PlayAtBaseCall::Dead) offset += 400;
  game::SetPathPoint(line, lead, lead + 1);
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayPathLeft(line, lead) += offset;
  game::SetThrowTarget(line, play.RelayPosition, lead + 1);
  const int s = Chance();
  const int dead = RandomInt(20);
  const int easy = RandomInt(25);
  // The call stays Close unless the chance makes the outcome clear. With both rolls at 10, a safe
  // runner is Easy above 80 and a retired one is Dead at 40 or below; a runner out at 60 remains
  // Close.
  play.BaseCall = game::PlayAtBaseCall::Close;
  if (!safe && s <= 30 + dead) play.BaseCall = game::PlayAtBaseCall::Dead;
  if (safe && s > 70 + easy) play.BaseCall = game::PlayAtBaseCall::Easy;
  if (Kind() == game::PlayAtBaseCall::Easy && RandomInt(2) == 1) AddLine({play.RunnerNameText.View(), " will make it easily"});
  if (Kind() == game::PlayAtBaseCall::Close && RandomInt(2) == 1) AddLine({narration::Phrase(114)});
  if (Kind() == game::PlayAtBaseCall::Dead && RandomInt(2) == 1) AddLine({narration::Phrase(115)});
  if (RandomInt(2) == 1 && Kind() != game::PlayAtBaseCall::Easy) {
    if (RandomInt(2) == 1) AddLine({play.RunnerNameText.View(), " slides"});
    play.FielderNameText = game::FielderName(play.RelayPosition);
    narration::DescribeTag();
    ShowPhaseLines();
  }
}

bool CatcherThrowsItAway() {
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  const int seven = RandomInt(7);
  const int ten = RandomInt(10);
  const int fifty = RandomInt(50);
  // Nothing goes wild unless the first roll is 1. Then either a 1 on the second roll or an arm no
  // higher than the third roll does it: an arm of 6 fails on a 6 or more. A null catcher counts as
  // arm 0.
  return seven == 1 && (fifty == 1 || (catcher != nullptr ? catcher->CatcherArm : 0) <= ten);
}

// The catcher's throw gets by the base: every runner takes a further base.
// The runner scoring from third is charged to his pitcher, unearned: the
// error, not the pitcher, let him in.
void ThrowGoesAway() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const bool toSecond = Lead() == 1;
  for (int base = 2; base >= 1; --base) {
    if (c.RunnerOnBase[base] != 0 && c.RunnerOnBase[base + 1] == 0) AdvanceRunnerFrom(base);
  }
  AddLine({toSecond ? "and the throw goes into center field!" : "and the throw goes into left field!"});
  game::SetMarkerCode(game::CurrentPlayLine(), toSecond ? 108 : 107);
  // Held in a local because the moves below can empty third, while the description at the end
  // still needs the name.
  const game::FixedLine<15> onThird(game::RunnerName(3));
  if (c.RunnerOnBase[3] != 0) AddLine({onThird.View(), " scores!"});
  if (c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] != 0) {
    AddLine({game::RunnerName(2), " to third"});
    const int line = game::CurrentPlayLine();
    // The first loop has already moved both men up, so the runner now on second started at first
    // and the one on third started at second. Their paths therefore run 1 to 3 and 2 to 4.
    game::SetPathPoint(line, 1, 3);
    game::SetPathPoint(line, 2, 4);
    game::MarkStandardPlay(line);
  }
  bool scored = false;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0 || (base < 3 && c.RunnerOnBase[base + 1] != 0)) continue;
    if (base == 3) {
      // Has to be cleared before the run is scored, since CreditEarnedRun charges an earned run to
      // a responsible pitcher above 0. RunnerChargedPitcher is left alone, so the run itself keeps
      // its pitcher.
      c.RunnerResponsiblePitcher[3] = 0;
      scored = true;
      if (ScoreRunnerFrom(3)) return;
    } else {
      AdvanceRunnerFrom(base);
    }
  }
  AppendNotation(Wild() ? "WP " : "PB ");
  if (g.Scoring.RunnerPlayerSlots[1] > 0) AppendNotation(",13 ");
  if (g.Scoring.RunnerPlayerSlots[2] > 0) AppendNotation(",2h ");
  Charge();
  AppendNotation(",E2 ");
  // The runner the throw to second lets reach third is told by the play's
  // closing note of the runners who moved: told here as well, the pitch log
  // would name him twice.
  if (!toSecond) {
    g.Scoring.PlayDescription += ", ";
    g.Scoring.PlayDescription += onThird.View();
    g.Scoring.PlayDescription += scored ? " scores" : " to 3rd";
  }
  CreditError(kCatcher);
}

void Safe() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = Wild() ? "Wild pitch" : "Passed ball";
  play.FielderPosition = kCatcher;
  store::Cursor().PlayerSlot = game::FielderSlot(kCatcher);
  // Decided before the call is told, because a throw that gets away suppresses the exclamation
  // mark of a close play.
  play.OutfieldErrorFlag = CatcherThrowsItAway();
  AddLine({"safe"});
  if (Kind() == game::PlayAtBaseCall::Close && !play.OutfieldErrorFlag) game::ExtendPlayLine({"!"});
  if (Wild()) {
    AddLine({game::PitcherName(), " will be charged with a wild pitch"});
  } else {
    AddLine({game::FielderName(kCatcher), " will be charged with a passed ball"});
  }
  if (play.OutfieldErrorFlag) {
    // ThrowGoesAway makes its own moves, notation and charge, so carrying on below would advance
    // the runners and charge the pitch a second time.
    ThrowGoesAway();
    return;
  }
  AppendNotation(Wild() ? "WP " : "PB ");
  RunnersMoveUp(false);
  Charge();
}

// Caught: no wild pitch or passed ball is charged.
void Out() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int lead = Lead();
  // Put together from pieces: a runner from first caught by position 6 gives CS2(26), and one from
  // second caught by position 5 gives CS3(25).
  AppendNotationAsIs(lead == 1 ? "CS2(2" : "CS3(2");
  AppendNotationAsIs(game::NumberText(play.RelayPosition).View());
  AppendNotationAsIs(") ");
  AddLine({"out"});
  if (Kind() == game::PlayAtBaseCall::Close) game::ExtendPlayLine({"!"});
  const std::string_view runner = game::RunnerName(lead);
  const std::string_view base = lead == 1 ? "2nd" : "3rd";
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += runner;
  description += " out going for ";
  description += base;
  description += ", ";
  description += play.RunnerNameText.View();
  description += " out at ";
  description += base;
  if (game::PitchLogEntry* entry = CurrentPitchLogEntry()) entry->Description = description.View();
  ThrowOutRunner(lead, play.RelayPosition, kCatcher, play.CutoffPosition);
  // The out at third leaves second open, so a runner on first moves up behind it.
  if (lead == 2 && g.Counts.RunnerOnBase[1] != 0) {
    AdvanceRunnerFrom(1);
    AppendNotation(",12 ");
  }
  engine::CheckWalkOffAndNoHitter();
  if (g.GameOver) return;
  if (g.Counts.Outs >= 3) narration::ColorPostPlayComments();
}

}  // namespace

// A lead base of 0 or 3 ends the play once the result is set and the bases are settled. Otherwise
// the lead, chance and name written here are read by the decisions and the branches, so they must
// come before DecideSend. A runner who holds leaves before the second SettleBases, since nobody
// has moved.
void ContinueWildPitchPassedBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartAsWildPitchOrPassedBall();
  SettleBases();
  // The ball gets away only with third base empty.
  if (Lead() == 0 || Lead() == 3) return;
  play.Advance.BattingLead = -FieldingLead();
  play.Advance.SafeChance[Lead()] = RandomInt(99);
  play.RunnerNameText = game::RunnerName(Lead());
  if (!DecideSend()) {
    Hold();
    return;
  }
  AddLine({play.RunnerNameText.View(), " ", narration::Phrase(Lead() == 1 ? 228 : 229)});
  if (!DecideThrow()) {
    NoThrow();
  } else {
    Throw();
    if (play.RunnerSafe == std::string_view("Y")) {
      Safe();
    } else {
      Out();
    }
  }
  SettleBases();
}

}  // namespace zephra::engine

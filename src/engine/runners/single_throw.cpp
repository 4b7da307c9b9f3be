/*
 * Settles the throw on a single, either through to the lead runner's base or cut off to play on
 * the trailing runner. ResolveSingleThrow draws the outcome, lets a throwing error override it,
 * plays on the lead runner, then moves the men behind him, tries a throw behind the batter and
 * charges an outfield error at the end. ResolveSingleCutoff is the shorter path for the other
 * case. The steps share RunnerSafe, PlayFinished and the flags in Advance, while the bases change
 * under them, so names are taken before a runner moves and front runners go before those behind.
 */
#include <cstdlib>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/play_at_base.h"
#include "engine/runners/single_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/step/walk_off_check.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/lines/animation_marks.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

// The outcome is stored as the text Y or N in the play record, which ResolvePlayAtBase and the
// later steps share.
bool Safe() { return game::Game().Play.RunnerSafe == std::string_view("Y"); }
void SetSafe(bool safe) { game::Game().Play.RunnerSafe = std::string_view(safe ? "Y" : "N"); }

int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return game::Game().Play.Advance.SafeChance[Lead()]; }

// Turns a fielding position into its scorebook character, 6 into '6'; the remainder keeps the
// result a single digit.
char Digit(int position) { return static_cast<char>('0' + position % 10); }

// Steps 1 to 3: the outcome, with the arm and the assist rates bringing
// the replay in line with the thrower's real season.
void DecideLeadRunnerOutcome() {
  game::GameState& g = game::Game();
  const int p = g.Play.FielderPosition;
  const int s = LeadChance();
  // The plain roll against the chance. The tests below can still turn it either way, the last one
  // to fire winning.
  SetSafe(RandomInt(100) <= s);
  const store::PlayerRecord* thrower = game::FielderAt(p);
  // Without a thrower there is no arm or record to compare, so the plain roll stands.
  if (thrower == nullptr) return;
  const int a = thrower->OutfieldArm;
  const store::FieldingStatLine& real = thrower->Fielding(p, 1);
  const store::FieldingStatLine& now = thrower->Fielding(p, 2);
  AssistPace rates;
  // Only a safe call against an outfielder with a fair arm and enough real games is reconsidered,
  // and only if the chance was not too high.
  if (Safe() && s <= RandomInt(35) + 60 && p >= 7 && p <= 9 && a >= RandomInt(5) + 3 && real.G >= RandomInt(5) + 5) {
    if (RandomInt(7) == 1 && s <= RandomInt(25) + 60) SetSafe(false);
    const double r1 = store::NextRandom();
    // Waits until enough games are replayed: with 100 real games and a draw of 0.5 the bar is 25,
    // and at least 5 are needed in any case.
    if (now.G > 4 && now.G >= (0.15 + 0.2 * r1) * real.G) {
      if (now.G > 9 || now.A > 0) rates = PaceOf(real, now);
      if (rates.Replay < rates.Real && RandomInt(4) == 1) SetSafe(false);
      const double r2 = store::NextRandom();
      const double r3 = store::NextRandom();
      // A thrower far behind his real assist rate gets another try at an out. With r2 at 0.5 that
      // means below 70 percent of the real rate.
      if (rates.Replay < (0.5 + 0.4 * r2) * rates.Real && now.G >= (0.4 + 0.4 * r3) * real.G && RandomInt(4) == 1) {
        SetSafe(false);
      }
    }
  }
  // Computed again without conditions, because the block above may have been skipped or left the
  // rates at their defaults.
  rates = PaceOf(real, now);
  if (RandomInt(3) == 1 && s >= RandomInt(45) + 50) {
    // A weak arm that already has at least 90 percent of its real assist rate gives the runner the
    // base.
    if (a <= RandomInt(3) + 1 && rates.Replay >= 0.9 * rates.Real) SetSafe(true);
  }
  // Runs after the weak-arm test and can reverse it.
  if (RandomInt(3) == 1 && s <= RandomInt(35) + 60) {
    if (RandomInt(5) == 1 && a >= RandomInt(8) + 2) SetSafe(false);
    if (rates.Replay > 0 && rates.Replay < 1.5 * rates.Real && real.A >= RandomInt(5) && a >= RandomInt(7) + 3) {
      SetSafe(false);
    }
  }
}

constexpr std::string_view kOutAt[] = {" out at 2nd", " out at 3rd", " out at home"};

// After the throw is settled: the walk-off and no-hitter check, and the
// end-of-play colour at the third out. True when the game is over.
bool AfterTheThrow() {
  game::GameState& g = game::Game();
  engine::CheckWalkOffAndNoHitter();
  g.Step.ErrorCodeText.Clear();
  if (g.GameOver) return true;
  if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
  return false;
}

// The play on the lead runner at his base; true when the game is over.
bool PlayOnLeadRunner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  const int d = Lead();
  // By lead base: 4 takes the throw at second, 5 at third and 2 at home.
  constexpr int kReceivers[] = {4, 5, 2};
  a.PlayAtBaseTarget = d + 1;
  game::PlayAnimationMarks().PlayAtBaseRunner = d;
  play.RelayPosition = kReceivers[d - 1];
  // Marks the line after the current one, so it must be set before ResolvePlayAtBase. A lead
  // runner from second has target 3 and code 103.
  game::SetMarkerCode(game::CurrentPlayLine() + 1, 100 + a.PlayAtBaseTarget);
  ResolvePlayAtBase();
  if (Safe()) {
    if (d == 2) {
      // PlayFinished here means that the throw went wrong, and the runner from second may then go
      // on home.
      const bool scores = g.Scoring.PlayFinished &&
                          (RandomInt(10) <= 5 || (RandomInt(10) <= 9 && game::RunnerSpeed(2) >= RandomInt(10)));
      if (scores) a.OutfieldThrowError = true;
      AdvanceRunnerFrom(2);
      ReplaceNotationEnd(1, "3 ");
      if (scores) {
        // He has just been moved up, so his name is now read from third.
        game::ReplacePlayLine({"and ", game::RunnerName(3), " will score!"});
        game::SetPathPoint(game::CurrentPlayLine(), 1, 4);
        Show();
        a.ScoredOnThrowError = true;
        ScoreRunnerFrom(3);
        ReplaceNotationEnd(3, ",2H ");
      }
    } else if (d == 3) {
      ScoreRunnerFrom(3);
      ReplaceNotationEnd(3, ",2H ");
    }
    return AfterTheThrow();
  }
  if (!g.Scoring.PlayFinished) {
    g.Scoring.PlayDescription += ", ";
    g.Scoring.PlayDescription += game::RunnerName(d);
    g.Scoring.PlayDescription += kOutAt[d - 1];
  }
  LogPlayDescription();
  ThrowOutRunner(d, play.RelayPosition, play.FielderPosition, 0);
  // The array has no terminating zero, so its size is passed along. Right fielder to catcher gives
  // "/92 ".
  const char out[] = {'/', Digit(play.FielderPosition), Digit(play.RelayPosition), ' '};
  AppendNotation(std::string_view(out, sizeof out));
  return AfterTheThrow();
}

void PauseLine() {
  game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  // The pause appears once per play. Its flag also tells TrailingRunnersMove that the batter may
  // follow.
  if (a.ThrowPauseShown) return;
  a.ThrowPauseShown = true;
  game::AddPlayLine({".."});
  const int line = game::CurrentPlayLine();
  // The line number indexes fixed arrays, so it is checked against their capacity first.
  if (line >= 1 && line <= game::kPlayLineCapacity) {
    game::PlayLineCues& cues = game::Game().Play.Cues;
    cues.PlayChasePosition[line] = game::Game().Play.RelayPosition;
    game::PlayAnimationMarks().PlayLooseBallBase[line] = Lead() + 1;
  }
  Show();
}

// Step 10; true when the game is over.
bool TrailingRunnersMove() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  // Read once on entry, so all moves below go by the same state of the throw.
  const bool finished = g.Scoring.PlayFinished;
  const bool moving = a.TrailingRunnerGoes || finished;
  const int d = Lead();
  // The man on second goes first: the batter can move up only after second is empty. The counts
  // are a reference, so the next test sees the new bases.
  if (moving && d == 3 && c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " ", narration::Phrase(399)});
    NoteRunnerMove('1', '3');
    game::SetPathPoint(game::CurrentPlayLine(), 1, 3);
    Show();
    AdvanceRunnerFrom(2);
    PauseLine();
  }
  if (moving && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[1] != 0) {
    if (a.ThrowPauseShown || finished) {
      // Keeps Hustles from moving the batter a second time.
      a.BatterRunnerHandled = true;
      game::AddPlayLine({game::RunnerName(1), " ", narration::Phrase(398)});
      NoteRunnerMove('B', '2');
      game::SetBallEnd(game::CurrentPlayLine(), 2);
      game::MarkStandardPlay(game::CurrentPlayLine());
      Show();
      AdvanceRunnerFrom(1);
    }
    // The men behind moved only because of the bad throw, so an error is noted for charging at the
    // end.
    if (finished && !a.TrailingRunnerGoes) a.OutfieldThrowError = true;
    // Compares with the current batter, because another runner could be standing on second.
    const bool batterOnSecond = c.RunnerOnBase[2] != 0 && c.RunnerOnBase[2] == c.CurrentBatter;
    if (finished && batterOnSecond && c.RunnerOnBase[3] == 0 &&
        (RandomInt(10) <= 5 || (RandomInt(2) == 1 && game::RunnerSpeed(2) >= RandomInt(10)))) {
      PauseLine();
      a.OutfieldThrowError = true;
      game::ReplacePlayLine({game::RunnerName(2), " ends up at third!"});
      ReplaceNotationEnd(3, ",B3 ");
      Show();
      // Cleared while he is still on second, before the advance he owes to the error.
      g.Counts.RunnerResponsiblePitcher[2] = 0;
      AdvanceRunnerFrom(2);
    }
  }
  // Applies only if the man now on third is the one held in slot 1, whose move is noted as first
  // to home.
  if (RandomInt(2) == 1 && finished && c.RunnerOnBase[3] != 0 && c.RunnerOnBase[3] == g.Scoring.RunnerPlayerSlots[1] &&
      d == 3) {
    PauseLine();
    a.OutfieldThrowError = true;
    const std::string_view name = game::RunnerName(3);
    const bool over = ScoreRunnerFrom(3);
    game::AddPlayLine({name, " scores!"});
    game::SetPathPoint(game::CurrentPlayLine(), 1, 4);
    Show();
    ReplaceNotationEnd(3, ",1H ");
    g.Step.ErrorCodeText.Clear();
    if (over) return true;
  }
  return false;
}

void DecideThrowBehindAllowed() {
  const game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  const game::PlayAtBaseCall kind = g.Play.BaseCall;
  // A value of 99 means undecided. Left at 99 it does not equal 1, so ThrowBehindPossible refuses
  // the throw.
  if (kind == game::PlayAtBaseCall::Normal && a.ThrowBehindAllowed == 99 && RandomInt(2) == 1 &&
      LeadChance() < RandomInt(30) + 60) {
    a.ThrowBehindAllowed = 1;
  }
  if (kind == game::PlayAtBaseCall::Normal && a.ThrowBehindAllowed == 99 && RandomInt(10) == 1 &&
      LeadChance() < RandomInt(30) + 40) {
    a.ThrowBehindAllowed = 1;
  }
  if (kind == game::PlayAtBaseCall::Easy) a.ThrowBehindAllowed = 1;
  // Comes last, so that an out on the lead runner rules out the throw behind whatever the tests
  // above chose.
  if (!Safe()) a.ThrowBehindAllowed = 0;
}

// Demands that the batter is still on first and was sent, that second is empty and that the
// inning, the game and the throw leave room for another play.
bool ThrowBehindPossible() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  return a.ThrowBehindAllowed == 1 && a.TrailingRunnerGoes && a.TrailingBase == 1 && c.Outs < 3 && !g.GameOver &&
         !g.Scoring.PlayFinished && !g.Scoring.WalkOffFlag && c.RunnerOnBase[1] != 0 &&
         c.RunnerOnBase[1] == c.CurrentBatter && c.RunnerOnBase[2] == 0;
}

game::ThrowBehind DrawThrowBehind() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // From here on the thrower is the man who took the first throw, at third or at home. The
  // notation and the error charge that follow use this new position.
  g.Play.FielderPosition = Lead() == 2 ? 5 : 2;
  const double pct = game::FieldingPercentage(g.Play.FielderPosition);
  // The error share is 1 to 3 out of the roll. With a share of 2 and a chance of 40, a roll of 2
  // is an error, 40 is safe and 41 is out.
  int e = 1;
  if (pct < 0.951 + 0.31 * store::NextRandom()) ++e;
  if (pct < 0.931 + 0.31 * store::NextRandom()) ++e;
  const int v = RandomInt(100);
  game::ThrowBehind result = game::ThrowBehind::Out;
  if (v <= e) {
    result = game::ThrowBehind::SafeOnError;
  } else if (v <= g.Play.Advance.SafeChance[1]) {
    result = game::ThrowBehind::Safe;
  }
  // Overrides the roll: with a man on third, a margin under three runs and the game nearly over,
  // the ball is held.
  if (c.RunnerOnBase[3] != 0 && std::abs(FieldingLead()) < 3 && c.Inning >= c.ScheduledInnings - 1) {
    result = game::ThrowBehind::NoThrow;
  }
  return result;
}

void Fires() {
  game::GameState& g = game::Game();
  g.Play.Advance.BatterRunnerHandled = true;
  game::AddPlayLine({game::FielderName(g.Play.FielderPosition), " fires to 2nd"});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 2);
  // The shortstop covers second, except when BatterHand is 2; then it is the second baseman.
  g.Play.RelayPosition = g.Outcome.BatterHand == 2 ? 4 : 6;
  game::SetMarkerCode(line, 102);
  Show();
}

// The thrower's position as the play's description names it.
std::string_view PositionWord(int position) { return position == 2 ? "catcher" : "third baseman"; }

void SafeOnErrorBehind() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int d = Lead();
  const int p = g.Play.FielderPosition;
  Fires();
  Show();
  // The batter first takes second on the throw itself; the error then gives him one more base
  // further down.
  AdvanceRunnerFrom(1);
  game::AddPlayLine({d == 2 ? "and the throw goes into right field!" : "and the throw goes into center field!"});
  game::SetMarkerCode(game::CurrentPlayLine(), d == 2 ? 109 : 108);
  Show();
  const char error[] = {',', 'E', Digit(p), ' '};
  AppendNotation(std::string_view(error, sizeof error));
  ChargeFieldingError();
  const std::string_view batter = game::BatterName();
  if (c.RunnerOnBase[3] == 0) {
    game::AddPlayLine({batter, " to third"});
    NoteRunnerMove('B', '3');
    game::PlayScoring& s = g.Scoring;
    s.PlayDescription += ", ";
    s.PlayDescription += PositionWord(p);
    s.PlayDescription += " error, ";
    s.PlayDescription += batter;
    s.PlayDescription += " to 3rd on error";
    g.Play.Advance.RunnerToThirdNoted = true;
  } else {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    AppendNotation(",3H,B3 ");
    // Cleared before the run is counted, since the man scores on the error.
    g.Counts.RunnerResponsiblePitcher[3] = 0;
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
    // When this run ends the game the batter stays on second and no further line is written.
    if (ScoreRunnerFrom(3)) return;
  }
  game::AddPlayLine({""});
  AdvanceRunnerFrom(2);
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 1, 3);
  g.Play.RelayPosition = 5;
  // Shows the ball coming back to the third baseman as the batter arrives at third.
  game::SetThrowTarget(line, 5, 3);
  // The third baseman takes it just left of the bag, as every throw ends.
  if (line >= 1 && line <= game::kPlayLineCapacity) g.Play.Cues.PlayThrowLeft(line, 5) -= 100;
  game::SetMarkerCode(line, 103);
}

// Draws the result and carries it out. The batter's name is taken first, as an out removes him
// from the bases.
void ThrowBehindTheBatter() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  a.ThrowBehindResult = DrawThrowBehind();
  const std::string_view batter = game::BatterName();
  switch (a.ThrowBehindResult) {
    case game::ThrowBehind::Safe:
      Fires();
      game::AddPlayLine({batter, " is safe!"});
      game::SetExtraSound(game::CurrentPlayLine(), 40);
      Show();
      NoteRunnerMove('B', '2');
      Show();
      AdvanceRunnerFrom(1);
      break;
    case game::ThrowBehind::NoThrow:
      a.BatterRunnerHandled = true;
      game::AddPlayLine({batter, " ", narration::Phrase(398)});
      NoteRunnerMove('B', '2');
      game::SetBallEnd(game::CurrentPlayLine(), 2);
      Show();
      AdvanceRunnerFrom(1);
      // Nobody threw, so the ball stays with the man who has it.
      g.Play.RelayPosition = g.Play.FielderPosition;
      break;
    case game::ThrowBehind::Out: {
      Fires();
      game::AddPlayLine({batter, " is out!"});
      game::SetExtraSound(game::CurrentPlayLine(), 50);
      game::PlayScoring& s = g.Scoring;
      // The lead runner's move to third is put into the description first, so that it reads in the
      // order of the play.
      if (Lead() == 2 && g.Counts.RunnerOnBase[3] != 0) {
        a.RunnerToThirdNoted = true;
        s.PlayDescription += ", ";
        s.PlayDescription += game::RunnerName(3);
        s.PlayDescription += " to third";
      }
      s.PlayDescription += ", ";
      s.PlayDescription += batter;
      s.PlayDescription += " out at 2nd";
      Show();
      // With the shortstop taking the throw this gives ",B26 ".
      const char out[] = {',', 'B', '2', Digit(g.Play.RelayPosition), ' '};
      AppendNotation(std::string_view(out, sizeof out));
      ThrowOutRunner(1, g.Play.RelayPosition, g.Play.FielderPosition, 0);
      break;
    }
    case game::ThrowBehind::SafeOnError:
      SafeOnErrorBehind();
      break;
    case game::ThrowBehind::None:
      break;
  }
}

void Hustles() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  // A batter already dealt with by a throw behind or an earlier move is left alone, as are all
  // runners after the third out.
  if (c.Outs >= 3 || a.BatterRunnerHandled) return;
  const bool going = a.TrailingRunnerGoes;
  // The runner from second goes first here too, which opens second for the batter below.
  if (Lead() == 3 && c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] == 0) {
    const int speed = game::RunnerSpeed(2);
    const game::PitchCalls& k = g.Play.Calls;
    const bool chance = c.Outs == 2 || k.HitAndRunOn || k.RunAndHitOn || RandomInt(10) <= 7 || speed >= RandomInt(10);
    if (chance && (going || (RandomInt(2) == 1 && speed >= RandomInt(10)))) {
      game::AddPlayLine({game::RunnerName(2), " hustles to third!"});
      NoteRunnerMove('1', '3');
      game::SetPathPoint(game::CurrentPlayLine(), 1, 3);
      Show();
      AdvanceRunnerFrom(2);
    }
  }
  if (c.RunnerOnBase[2] == 0 && c.RunnerOnBase[1] != 0) {
    const int speed = game::RunnerSpeed(1);
    const bool tries = (speed >= RandomInt(7) + 3 && RandomInt(2) == 1) || going;
    // A batter who was sent passes both tests at once; otherwise he needs the speed draw and a
    // second stroke of luck or speed.
    if (tries && (speed >= RandomInt(7) + 3 || RandomInt(10) == 1 || going)) {
      if (going) {
        game::AddPlayLine({game::BatterName(), " ", narration::Phrase(398)});
      } else {
        game::AddPlayLine({game::BatterName(), " hustles to 2nd"});
      }
      NoteRunnerMove('B', '2');
      game::SetBallEnd(game::CurrentPlayLine(), 2);
      Show();
      AdvanceRunnerFrom(1);
    }
  }
}

// The outfielder's wild throw charged at the end of the play; after the
// game ended on the throw only the error itself.
void ChargePendingError(bool gameEnded) {
  game::GameState& g = game::Game();
  if (!g.Play.Advance.OutfieldThrowError) return;
  // The position is read before the charge, for use in the notation and the line.
  const int p = g.Play.FielderPosition;
  ChargeFieldingError();
  // After the final run the error still counts in the records, but no more is told about it.
  if (gameEnded) return;
  const char error[] = {',', 'E', Digit(p), ' '};
  AppendNotation(std::string_view(error, sizeof error));
  const std::string_view name = game::FielderName(p);
  game::AddPlayLine({name, " ", narration::Phrase(318)});
  if (RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(401), " ", name});
  Show();
  g.Scoring.PlayDescription += ", outfield error";
}

}  // namespace

void ResolveSingleThrow() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  // Starts clean, because any step below may set the flag and only ChargePendingError acts on it.
  a.OutfieldThrowError = false;
  g.Step.ErrorCodeText.Clear();
  DecideLeadRunnerOutcome();
  CheckOutfieldThrowError();
  // The error check follows the roll, so a bad throw makes the runner safe even if he had been
  // called out.
  if (g.Scoring.PlayFinished) SetSafe(true);
  if (PlayOnLeadRunner()) {
    ChargePendingError(true);
    return;
  }
  const game::GameCounts& c = g.Counts;
  // With the third out made or the game won, nobody else moves up.
  if (c.Outs < 3 && !g.Scoring.WalkOffFlag && TrailingRunnersMove()) {
    ChargePendingError(true);
    return;
  }
  // Needs the final safe or out call, so it has to wait until the lead runner's play is over.
  DecideThrowBehindAllowed();
  if (ThrowBehindPossible()) ThrowBehindTheBatter();
  if (g.GameOver) {
    ChargePendingError(true);
    return;
  }
  Hustles();
  g.Step.ErrorCodeText.Clear();
  ChargePendingError(false);
}

// The lead runner has already taken his base when this is called, so only the trailing runner can
// be put out here. SafeChance for his base decides between no throw, safe and out.
void ResolveSingleCutoff() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = play.Advance;
  const int tb = a.TrailingBase;
  g.Scoring.PlayFinished = false;
  g.Step.ErrorCodeText.Clear();
  // The shortstop cuts throws from left field and the second baseman those from center and right;
  // for a play at third it is always the shortstop.
  if (play.FielderPosition == 7) play.CutoffPosition = 6;
  if (play.FielderPosition == 8 || play.FielderPosition == 9) play.CutoffPosition = 4;
  if (tb == 2) play.CutoffPosition = 6;
  a.RelayNameText = game::FielderName(play.CutoffPosition);
  // This view points into RelayNameText, so that field must not change while the lines below use
  // it.
  const std::string_view cutoff = a.RelayNameText.View();
  if (RandomInt(10) <= 2) {
    game::AddPlayLine({"the throw is cut by ", cutoff});
  } else {
    game::AddPlayLine({"it's cut off by ", cutoff});
  }
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
  Show();
  SetSafe(false);
  const int s = a.SafeChance[tb];
  const std::string_view trailing = game::RunnerName(tb);
  // Before the last scheduled inning a good chance may persuade the fielder to hold the ball, and
  // everybody moves up freely.
  if (RandomInt(5) == 1 && s >= RandomInt(30) + 60 && c.Inning < c.ScheduledInnings) {
    SetSafe(true);
    game::AddPlayLine({RandomInt(10) <= 2 ? "he won't risk a throw" : "he won't make a throw"});
    Show();
    game::AddPlayLine({trailing, tb == 1 ? " goes to 2nd" : " goes to 3rd"});
    game::SetPathPoint(game::CurrentPlayLine(), 1, tb + 1);
    game::MarkStandardPlay(game::CurrentPlayLine());
    Show();
    // Runners are cleared from the front: third scores, second goes to third, and only then can
    // the trailing runner take his base.
    if (c.RunnerOnBase[3] != 0) {
      game::AddPlayLine({game::RunnerName(3), " scores from third"});
      NoteRunnerMove('3', 'H');
      Show();
      if (ScoreRunnerFrom(3)) return;
    }
    if (tb == 1 && c.RunnerOnBase[2] != 0) {
      const std::string_view second = game::RunnerName(2);
      AdvanceRunnerFrom(2);
      game::AddPlayLine({second, " goes to 3rd"});
      g.Scoring.PlayDescription += ", ";
      g.Scoring.PlayDescription += second;
      g.Scoring.PlayDescription += " to 3rd";
      NoteRunnerMove('1', '3');
      Show();
    }
    // The trailing runner takes the base the line gave him.
    if (c.RunnerOnBase[tb] != 0 && c.RunnerOnBase[tb + 1] == 0) {
      NoteRunnerMove(tb == 1 ? 'B' : '1', static_cast<char>('1' + tb));
      AdvanceRunnerFrom(tb);
    }
    return;
  }
  SetSafe(RandomInt(100) <= s);
  // A second look that can only take the base away, never give it.
  if (RandomInt(7) == 1 && s < RandomInt(30) + 60) SetSafe(false);
  game::AddPlayLine({tb == 1 ? "the throw to second.." : "the throw to third.."});
  game::SetMarkerCode(game::CurrentPlayLine(), 101 + tb);
  if (tb == 1) game::SetBallEnd(game::CurrentPlayLine(), 2);
  Show();
  a.PlayAtBaseTarget = tb + 1;
  // At second the middle infielder who did not cut the ball covers the bag, so nobody throws to
  // himself; at third it is always 5.
  play.RelayPosition = tb == 1 ? (play.CutoffPosition == 4 ? 6 : 4) : 5;
  ResolvePlayAtBase();
  if (Safe()) {
    AdvanceRunnerFrom(tb);
    return;
  }
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += trailing;
  g.Scoring.PlayDescription += kOutAt[tb - 1];
  LogPlayDescription();
  ThrowOutRunner(tb, play.RelayPosition, play.FielderPosition, play.CutoffPosition);
  // Center fielder to second baseman to shortstop gives "/846 ".
  const char out[] = {'/', Digit(play.FielderPosition), Digit(play.CutoffPosition), Digit(play.RelayPosition), ' '};
  AppendNotation(std::string_view(out, sizeof out));
  engine::CheckWalkOffAndNoHitter();
  // The remarks on a third out are skipped once the check above has ended the game.
  if (!g.GameOver && c.Outs == 3) narration::ColorPostPlayComments();
}

}  // namespace zephra::engine

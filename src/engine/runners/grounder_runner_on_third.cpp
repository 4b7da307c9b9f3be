/*
 * Settles a ground ball with a runner on third: whether he runs for home, and whether the defence
 * throws there. ContinueGroundBall computes his chance into SafeChance[3], asks the offence and
 * then the defence, and ends in a hold, a run with the play made elsewhere, or a throw to the
 * plate. The first two endings share ResolveGroundBallWithRunners, with RunnerGoesOnGrounder set
 * beforehand to tell them apart. In the computer's rules a later line overrides an earlier one, so
 * their order is part of the logic.
 */
#include <cstdlib>

#include "engine/grounders/grounder_resolvers.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/grounder_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

int Times(int s, double factor) { return static_cast<int>(store::RoundHalfEven(s * factor)); }

// Holds a usable value only after ComputeGrounderHomeChance has run; the rules below all read it
// from here.
int& Chance() { return game::Game().Play.Advance.SafeChance[3]; }

game::InfieldAlignment Infield() { return game::Game().Play.Calls.Infield; }
// Halfway counts as normal here, although AlignmentFactor and the force rule treat it separately.
bool NormalInfield() { return Infield() == game::InfieldAlignment::Normal || Infield() == game::InfieldAlignment::Halfway; }
bool Loaded() { return game::Game().Counts.BaseSituation == game::BaseState::Loaded; }
bool Squeeze() { return game::Game().Play.Calls.SqueezeOn; }
bool Corner(int position) { return position == 3 || position == 5; }

// The shorter the ball, the better the runner's start; depths not listed fall between Medium and
// LongPlus.
int StartByDepth() {
  switch (game::Game().Play.HitDepth) {
    case game::BallDepth::Short:
      return 90;
    case game::BallDepth::Medium:
      return 80;
    case game::BallDepth::LongPlus:
      return 65;
    default:
      return 70;
  }
}

// The infield drawn in cuts the runner down at the plate.
double AlignmentFactor(int position) {
  // The factor depends on who fields the ball. With the infield in, a chance of 80 drops to 12 on
  // a ball to the shortstop but stays at 80 on one to the pitcher.
  const bool infielder = position >= 3 && position <= 6;
  switch (Infield()) {
    case game::InfieldAlignment::In:
      return infielder ? 0.15 : 1;
    case game::InfieldAlignment::Halfway:
      return infielder ? 0.8 : 1;
    case game::InfieldAlignment::Corners:
      return Corner(position) ? 0.15 : 1;
    case game::InfieldAlignment::InThird:
      return position == 5 ? 0.15 : 1;
    default:
      return 1;
  }
}

// The lines the ground ball's own resolver added from line `before` on are
// shown one by one.
void ShowNewLines(int before) {
  game::GameState& g = game::Game();
  if (g.PlayWithoutScreen) return;
  const int last = g.Play.PlayLineCount;
  for (int line = before + 1; line <= last; ++line) {
    // PlayLineCount is stepped through the new lines so that each redraw ends one line further on.
    // It must be back at the full count afterwards, or the later lines would be lost to whatever
    // adds next.
    g.Play.PlayLineCount = line;
    Show();
  }
  g.Play.PlayLineCount = last;
}

// The runner stays; the ball is played on the other runners.
void RunnerHolds() {
  // The count is taken before the resolver runs, since it marks where the new lines begin.
  const int before = game::Game().Play.PlayLineCount;
  ResolveGroundBallWithRunners();
  LogPlayDescription();
  ShowNewLines(before);
}

// No throw home: the runner scores while the out is made elsewhere.
void NoThrowHome() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.GroundBall.NoThrowHomeChosen = true;
  // The double-play and finished marks are cleared before the resolver is called, so that it works
  // on a play still open.
  g.Scoring.DoublePlayRecorded = false;
  play.Throw.RunnerGoesOnGrounder = std::string_view("Y");
  play.Continuation = game::ContinuationCode::None;
  g.Scoring.PlayFinished = false;
  const int before = play.PlayLineCount;
  ResolveGroundBallWithRunners();
  LogPlayDescription();
  game::MarkStandardPlay(game::CurrentPlayLine());
  ShowNewLines(before);
}

bool DecideRunnerGoes() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // With the bases loaded the runner is forced, and on a squeeze he is already committed, so no
  // question is asked. The answer is still stored as if one had been.
  if (Loaded() || Squeeze()) {
    play.Advance.BaseCoachAnswer = true;
    return true;
  }
  const RunnerQuestion question{Asking::Offence, "Send ", play.RunnerNameText.View(), " home?", Chance(), 3};
  return DecideRunnerQuestion(question, false, &ComputerSendsRunnerOnGrounder);
}

bool DecideThrowHome() {
  const RunnerQuestion question{Asking::Defence, "Throw home?", "", "", Chance(), 3};
  const bool throws = DecideRunnerQuestion(question, false, &ComputerThrowsHomeOnGrounder);
  if (!throws) game::Game().Play.GroundBall.NoThrowHomeChosen = true;
  // A refusal is overruled when the game is late and close, even if it came from a human player.
  return throws || LateAndCloseOnGrounder();
}

}  // namespace

// A medium ball to third base with runner speed 6 goes from 80 to 72 for the position and to 75
// for speed. With equal draws and a normal infield it stays there, but with the corners in it
// falls to 11.
void ComputeGrounderHomeChance() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::PitchCalls& k = play.Calls;
  const int p = play.FielderPosition;
  int s = StartByDepth();
  if (g.Counts.BaseSituation == game::BaseState::FirstThird && k.BuntOn && !k.SqueezeOn) s = Times(s, 0.3);
  if (p == 5) s = Times(s, 0.9);
  // A ball back to the pitcher leaves the runner little time, though a bunt costs him less than a
  // plain grounder. A squeeze is exempt.
  if (p == 1 && !k.SqueezeOn) s = Times(s, k.BuntOn ? 0.5 : 0.2);
  s += 3 * game::RunnerSpeed(3) - 15;
  if (game::SideTeamSeason(g.Counts.BattingSide) < 1900) s = Times(s, 1.2);
  s += RandomInt(5) - RandomInt(5);
  s = Times(s, AlignmentFactor(p));
  // Applied after the alignment factor, so a drawn-in infield cannot pull a squeeze below 95.
  if (k.SqueezeOn && s < 95) s = 95 + RandomInt(4);
  game::RunnerAdvancePlay& a = g.Play.Advance;
  a.SafeChance[3] = s;
  // Keeps every base off certainty in either direction: the floor is 1, and a value above 95 is
  // drawn again from 95 up.
  for (int base = 1; base <= 3; ++base) {
    if (a.SafeChance[base] > 95) a.SafeChance[base] = 95 + RandomInt(4);
    if (a.SafeChance[base] < 1) a.SafeChance[base] = 1;
  }
}

bool ComputerSendsRunnerOnGrounder() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int s = Chance();
  const int m = 5 * TryForExtraBaseTendency() - 15;
  const int lead = g.Play.Advance.BattingLead;
  const int p = g.Play.FielderPosition;
  const bool firstAndSecond = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] != 0;
  bool go = false;
  // A side that is level or ahead needs a slightly lower chance than the 58 asked of any side two
  // lines below.
  if (lead >= 0 && s > 54 + RandomInt(10) - m) go = true;
  if (c.Outs < 2 && s < 50 + RandomInt(10)) go = false;
  if (s > 58 + RandomInt(10) - m) go = true;
  // With first base occupied he goes on a lower chance, even where the rule for fewer than two
  // outs has just held him. Everything after this line can only hold him.
  if (c.RunnerOnBase[1] != 0 && s > 45 + RandomInt(10)) go = true;
  if (lead < -3 && s < 70 + RandomInt(10) && c.Inning >= c.ScheduledInnings - 2) go = false;
  if (TryForExtraBaseTendency() == 0) go = false;
  if (Infield() == game::InfieldAlignment::In && s < 60 + RandomInt(10)) go = false;
  // A drawn-in corner holds him only when that fielder has the ball, and not when first and second
  // are both occupied.
  if (Infield() == game::InfieldAlignment::Corners && !firstAndSecond && s < 60 + RandomInt(10) && Corner(p)) go = false;
  if (Infield() == game::InfieldAlignment::InThird && !firstAndSecond && s < 60 + RandomInt(10) && p == 5) go = false;
  // This draw ignores the chance, so even a good one is sometimes passed up on a ball to the
  // pitcher, and less often on one to third.
  if (p == 1 && RandomInt(100) <= 35) go = false;
  if (p == 5 && RandomInt(100) <= 25) go = false;
  return go;
}

namespace {

// The force at home with the bases loaded: how readily each alignment
// throws there.
bool ThrowsHomeOnTheForce(bool throws) {
  // A normal infield replaces the answer passed in; the other alignments can only turn it into a
  // yes. With two outs the result is no in each case.
  const game::GameState& g = game::Game();
  const int s = Chance();
  const int p = g.Play.FielderPosition;
  switch (Infield()) {
    case game::InfieldAlignment::In:
      if (s < 95 + RandomInt(4)) throws = true;
      break;
    case game::InfieldAlignment::InThird:
    case game::InfieldAlignment::Corners:
      if ((Infield() == game::InfieldAlignment::InThird ? p == 5 : Corner(p)) && s < 95 + RandomInt(4)) throws = true;
      break;
    case game::InfieldAlignment::Normal:
      throws = s < 45 + RandomInt(15);
      break;
    case game::InfieldAlignment::Halfway:
      if (s < 80 + RandomInt(19)) throws = true;
      break;
    default:
      break;
  }
  return throws && g.Counts.Outs <= 1;
}

// One run behind before the last inning, a drawn-in infield gambles on the
// plate now and then.
bool GamblesOnThePlate() {
  const game::GameCounts& c = game::Game().Counts;
  // The caller has already tested the score and the inning limit. The draw, the runner's chance
  // and a random earliest inning must all allow the gamble before the alignment is looked at.
  if (RandomInt(3) != 1 || Chance() >= 50 + RandomInt(45) || c.Inning < 3 + RandomInt(5)) return false;
  const int p = game::Game().Play.FielderPosition;
  switch (Infield()) {
    case game::InfieldAlignment::In:
      return true;
    case game::InfieldAlignment::Corners:
      return Corner(p);
    case game::InfieldAlignment::InThird:
      return p == 5;
    case game::InfieldAlignment::Halfway:
      return RandomInt(2) == 1;
    default:
      return RandomInt(100) == 1;
  }
}

}  // namespace

bool ComputerThrowsHomeOnGrounder() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int s = Chance();
  const int tendency = ThrowForRunnersTendency();
  // Tendency 3 is neutral, 1 lowers the bars by 14 and 5 raises them by 14. At tendency 4 with a
  // draw of 5 the first bar is 92.
  const int d = 7 * tendency - 21;
  const int p = g.Play.FielderPosition;
  const int n = c.ScheduledInnings;
  const int fieldingLead = FieldingLead();
  const game::InfieldAlignment k = Infield();
  bool throws = false;
  if (s < 80 + RandomInt(10) + d) throws = true;
  if (fieldingLead >= 4 && NormalInfield() && s > 50 + RandomInt(15)) throws = false;
  if ((p == 4 || p == 6) && k != game::InfieldAlignment::In && s > 55 + RandomInt(15)) throws = false;
  if (Corner(p)) {
    if (k == game::InfieldAlignment::In || k == game::InfieldAlignment::Corners) {
      if (s < 85 + RandomInt(10) + d) throws = true;
    } else if (k == game::InfieldAlignment::InThird) {
      if (p == 5 && s < 85 + RandomInt(10) + d) {
        throws = true;
      } else if (s > 30 + RandomInt(10)) {
        throws = false;
      }
    } else if (s > 25 + RandomInt(10)) {
      // A corner fielder who is not drawn in throws home only against a runner with a poor chance.
      throws = false;
    }
  }
  if (k == game::InfieldAlignment::In && s < 60 + RandomInt(20) && RandomInt(5) == 1) throws = true;
  if (c.Inning < 6 && s > 85 + RandomInt(15)) throws = false;
  if (std::abs(fieldingLead) > 2) {
    if (c.Inning <= n - 2 && s > 80 + RandomInt(10)) throws = false;
    // The two inning ranges overlap; in the 6th and 7th of nine innings both rules apply and the
    // lower bar decides.
    if (c.Inning >= n - 3 && s > 70 + RandomInt(10)) throws = false;
  }
  if (fieldingLead >= 4 && s > 40 + RandomInt(20)) throws = false;
  // With first base occupied the defence gives up a good chance at the plate and plays the ball
  // elsewhere.
  if (p != 1 && c.RunnerOnBase[1] != 0 && NormalInfield() && s < 50 + RandomInt(10)) throws = false;
  if (tendency == 0) throws = false;
  if (Loaded()) throws = ThrowsHomeOnTheForce(throws);
  // Placed after the tendency and force rules so that it beats them: an infield that is in throws
  // home even at tendency 0 or with two outs.
  if (k == game::InfieldAlignment::In) throws = true;
  if (k == game::InfieldAlignment::Halfway && c.Inning >= n) throws = true;
  if (fieldingLead == 1 && c.Inning < n && !throws && GamblesOnThePlate()) throws = true;
  return throws || LateAndCloseOnGrounder();
}

bool LateAndCloseOnGrounder() {
  const game::GameCounts& c = game::Game().Counts;
  // With one out and a runner on first the rule does not apply, as a double play could still end
  // the inning. In a nine-inning game it starts in the 8th.
  const bool outsAllow = c.Outs == 0 || (c.Outs == 1 && c.RunnerOnBase[1] == 0);
  const int fieldingLead = FieldingLead();
  return c.Inning >= c.ScheduledInnings - 1 && outsAllow && (fieldingLead == 0 || fieldingLead == 1);
}

void ContinueGroundBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartAdvancePhase(game::ContinuationCode::GroundBallContinue);
  play.Advance.BattingLead = -FieldingLead();
  play.GroundBall.ThrowHomeChoice = false;
  ComputeGrounderHomeChance();
  play.RunnerNameText = game::RunnerName(3);
  // Nobody goes without a decision: a runner no rule sends holds.
  const bool goes = DecideRunnerGoes();
  // Must be written before either resolver path, because both go through the same resolver.
  play.Throw.RunnerGoesOnGrounder = std::string_view(goes ? "Y" : "N");
  if (!goes) {
    RunnerHolds();
    play.Continuation = game::ContinuationCode::None;
    return;
  }
  // A forced or squeezing runner made no decision, so no line announces that he goes.
  if (!Loaded() && !Squeeze()) {
    game::AddPlayLine({play.RunnerNameText.View(), " ", narration::Phrase(230)});
    Show();
  }
  play.GroundBall.ThrowHomeChoice = DecideThrowHome();
  if (play.GroundBall.ThrowHomeChoice) {
    ResolveGroundBallThrowHome();
  } else {
    NoThrowHome();
  }
  play.Continuation = game::ContinuationCode::None;
}

}  // namespace zephra::engine

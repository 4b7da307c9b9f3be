/*
 * Plays out a ground ball on which the defence throws home. One draw settles the runner from
 * third, the call is told and booked, and then the batter and the other runners are dealt with at
 * first. The steps pass little between them and work on the shared game state, so their order
 * counts: the telling comes before the booking, and the return throw comes last. That throw is
 * skipped once the game is over or three are out.
 */
#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/throws/throw_phrases.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/grounder_steps.h"
#include "engine/step/walk_off_check.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;
constexpr int kFirstBase = 3;
constexpr int kHome = 4;

void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

// Reads BaseSituation, not RunnerOnBase. DrawReturnThrow asks after the play at the plate, so a
// double play needs this value to still say loaded by then.
bool Loaded() { return game::Game().Counts.BaseSituation == game::BaseState::Loaded; }

// The batter's fate on the return throw to first.
enum class ReturnThrow { Safe, DoublePlay, NoThrow };

void TellThrowHome() {
  const game::CurrentPlay& play = game::Game().Play;
  // A catcher who fielded the ball himself has no throw home to tell.
  if (play.FielderPosition == kCatcher) return;
  const int v = RandomInt(10);
  if (play.PronounNext != 0) {
    game::AddPlayLine({v <= 3 ? "fires home" : "throws home"});
    return;
  }
  const std::string_view name = play.FielderNameText.View();
  if (v <= 2) {
    game::AddPlayLine({name, " fires home"});
  } else if (v == 3) {
    game::AddPlayLine({name, " pegs it home"});
  } else {
    game::AddPlayLine({name, " ", narration::Phrase(380)});
  }
}

// The play at the plate told: a force with the bases loaded, a tag
// otherwise.
void TellPlayAtPlate() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (Loaded()) {
    // The flag is up only while the throw is described, so later descriptions do not find it set.
    play.Throw.PlayAtHomeFlag = true;
    if (play.PronounNext == 1) {
      DescribeThrowHome();
    } else {
      DescribeFielderThrowHome();
    }
    play.Throw.PlayAtHomeFlag = false;
  }
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 3, kHome);
  // Three on from the marker for first, base 1, comes to home, base 4.
  game::SetMarkerCode(line, game::marker::kThrowToFirst + 3);
  Show();
  if (Loaded()) return;
  // For the tag the text turns to the catcher. FielderPosition stays with the man who threw,
  // because OutAtPlate and the double play credits still read it.
  play.FielderNameText = play.CatcherNameText.View();
  play.RelayPosition = kCatcher;
  narration::DescribeTag();
  Show();
}

// True when the game is over.
bool SafeAtPlate() {
  game::AddPlayLine({"safe"});
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), 40);
  Show();
  const bool over = ScoreRunnerFrom(3);
  AppendNotation(",3H");
  return over;
}

// True when the play ends here: the game is over.
bool OutAtPlate() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // The name is fetched and written into the description before ThrowOutRunner, while he is still
  // the man on third.
  const std::string_view runner = game::RunnerName(3);
  g.Scoring.DoublePlayRecorded = true;
  game::AddPlayLine({"out"});
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  Show();
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += runner;
  g.Scoring.PlayDescription += " out at home";
  AppendNotation("2");
  ThrowOutRunner(3, kCatcher, play.FielderPosition, 0);
  // The end of the game is tested first, so the comments on a third out come only when play goes
  // on to another half inning.
  engine::CheckWalkOffAndNoHitter();
  if (g.GameOver) return true;
  if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
  return false;
}

// The chance in percent of the home-to-first double play: the deeper the
// ball and the closer the infield, the more time to turn it.
double DoublePlayChance() {
  const game::CurrentPlay& play = game::Game().Play;
  double start = 0;
  switch (play.HitDepth) {
    case game::BallDepth::Short:
      start = 5;
      break;
    case game::BallDepth::Medium:
      start = 55;
      break;
    case game::BallDepth::Long:
    case game::BallDepth::LongPlus:
      start = 85;
      break;
    default:
      break;
  }
  const int p = play.FielderPosition;
  double factor = 0.5;
  switch (play.Calls.Infield) {
    case game::InfieldAlignment::In:
      factor = 1.5;
      break;
    case game::InfieldAlignment::InThird:
      // Only a ball to the third baseman (5) gains the full factor here; one to anybody else gets
      // 1, still twice that of an infield playing back.
      factor = p == 5 ? 1.5 : 1;
      break;
    case game::InfieldAlignment::Corners:
      factor = p == 3 || p == 5 ? 1.5 : 1;
      break;
    default:
      break;
  }
  // Medium depth to position 5 with the corners in is 55 * 1.5 = 82.5; a batter of speed 6 takes
  // off 18 and the 15 goes on, giving 79.5. Nothing is clamped: Short at factor 0.5 with speed 9
  // gives -9.5, which DrawReturnThrow turns into no throw.
  return start * factor - 3 * game::BatterSpeed() + 15;
}

ReturnThrow DrawReturnThrow(bool safeAtPlate) {
  const double c = DoublePlayChance();
  ReturnThrow outcome = ReturnThrow::Safe;
  if (RandomInt(100) <= c) outcome = ReturnThrow::DoublePlay;
  // This test comes last and overrides the draw above. The limit lies between 25 and 70, so a
  // chance of 79.5 is always tried with the bases loaded and the runner out, while one of 50 is
  // dropped when the limit comes out at 55.
  if (c < 25 + RandomInt(45) || !Loaded() || safeAtPlate) outcome = ReturnThrow::NoThrow;
  return outcome;
}

// True when the game is over.
bool HomeToFirstDoublePlay() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int p = g.Play.FielderPosition;
  game::AddPlayLine({"out"});
  game::ReplacePlayLine({narration::Phrase(139)});
  g.Scoring.PlayDescription += ", home to first double play";
  AppendNotation("3/dp ");
  Show();
  // This counts the batter's out alone; the one at the plate belongs to OutAtPlate.
  ++c.Outs;
  ++c.OutsAfterPlay;
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditGroundedIntoDoublePlay();
  CreditPitcherOut();
  g.Scoring.AssistPosition = p;
  CreditAssist();
  g.Scoring.PutoutPosition = kFirstBase;
  CreditPutout();
  for (const int position : {p, kCatcher, kFirstBase}) CreditDoublePlay(position);
  // The man on second goes first, so that the man on first moves to a base already vacated.
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
  engine::CheckWalkOffAndNoHitter();
  if (g.GameOver) return true;
  if (c.Outs == 3) narration::ColorPostPlayComments();
  return false;
}

// Takes both outcomes that leave the batter on first: Safe has a throw to call, NoThrow only needs
// a line saying he is there.
void BatterSafeAtFirst(ReturnThrow outcome) {
  if (outcome == ReturnThrow::Safe) {
    game::AddPlayLine({"safe"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), 40);
  } else {
    const std::string_view batter = game::BatterName();
    const int v = RandomInt(10);
    if (v == 1) {
      game::AddPlayLine({batter, " will be safe at first"});
    } else if (v == 2) {
      game::AddPlayLine({"no play on ", batter, " at first"});
    } else {
      game::AddPlayLine({batter, " is safe at first"});
    }
  }
  Show();
  AdvanceRunnerFrom(2);
  AdvanceRunnerFrom(1);
  // The batter comes last, once first base has been cleared.
  BatterReachesFirst();
}

void ReturnThrowToFirst(bool safeAtPlate) {
  game::GameState& g = game::Game();
  // Kept from before the runners move, because the pitcher step at the end asks about the bases as
  // they were.
  const bool loaded = Loaded();
  const ReturnThrow outcome = DrawReturnThrow(safeAtPlate);
  if (outcome != ReturnThrow::NoThrow) {
    DescribeRelayToFirst();
    Show();
  }
  if (outcome == ReturnThrow::DoublePlay) {
    if (HomeToFirstDoublePlay()) return;
  } else {
    BatterSafeAtFirst(outcome);
  }
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 2, 3);
  game::SetPathPoint(line, 1, 2);
  if (loaded && outcome != ReturnThrow::Safe) {
    game::GameCounts& c = g.Counts;
    for (int base = 1; base <= 3; ++base) {
      // The pitcher goes by base, not by runner: if A answered for third and B for second before
      // the play, the man who moved from second to third now counts against A.
      if (c.RunnerOnBase[base] != 0) c.RunnerResponsiblePitcher[base] = g.Play.GroundBall.PrePlayResponsiblePitcher[base];
    }
  }
}

}  // namespace

void ResolveGroundBallThrowHome() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.DoublePlayRecorded = false;
  play.Advance.ThrowTargetBase = kHome;
  g.Step.ThrowTargetBase = kHome;
  play.Throw.ThrowBaseWord = std::string_view("home");
  play.FielderNameText = game::FielderName(play.FielderPosition);
  TellThrowHome();
  // SafeChance[3] must be filled in beforehand. With a chance of 60, a draw of 60 is safe and 61
  // is out.
  const bool safe = RandomInt(100) <= play.Advance.SafeChance[3];
  play.RunnerSafe = std::string_view(safe ? "Y" : "N");
  // A bunt earns no sacrifice when the runner from third is put out at the plate.
  if (!safe && play.Calls.BuntOn) g.Scoring.SacrificePending = false;
  TellPlayAtPlate();
  const bool over = safe ? SafeAtPlate() : OutAtPlate();
  if (!over && g.Counts.Outs < 3) ReturnThrowToFirst(safe);
  play.Continuation = game::ContinuationCode::None;
}

}  // namespace zephra::engine

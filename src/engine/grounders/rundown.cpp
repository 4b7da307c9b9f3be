/*
 * Plays out a grounder on which a runner is trapped off second or third, from the pick-up to the
 * batter's fate at first. ResolveRundown fixes the base and the fielder, tells the grounder and
 * the trap, then hands over to the play at second or at third. The steps share data through the
 * game state more than through return values, so the fielder and the runner's name must be stored
 * before later steps read them. Play lines, scorebook notation and the spoken description grow
 * side by side, so the order of calls is also the order in which the play reads.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;
constexpr int kThrowToFirstMarker = 101;
constexpr int kBatterSafeMarker = 199;

// Indexed by fielder position, with an empty entry for 0. The last valid index is 6, so a position
// from the outfield would read past the end.
constexpr std::array<std::string_view, 7> kPlaces = {
    "", "to the pitcher", "to the catcher", "to first", "to second", "to third", "to short"};

// Works for 0 to 9 only; a larger number would not give a digit character.
char Digit(int position) { return static_cast<char>('0' + position); }

void AddToDescription(std::string_view name, std::string_view what) {
  game::PlayScoring& s = game::Game().Scoring;
  s.PlayDescription += ", ";
  s.PlayDescription += name;
  s.PlayDescription += what;
}

// Starts from the third baseman and lets later draws overrule earlier ones, so the order of the
// tests sets the odds. The result is the pitcher or one of the second baseman, shortstop and third
// baseman, which keeps it inside kPlaces.
int ChooseFielder() {
  const game::GameCounts& c = game::Game().Counts;
  int fielder = kThirdBase;
  if (c.BaseSituation == game::BaseState::Second) {
    const int k = store::RandomInt(10);
    // A draw of 1 picks the second baseman, 2 to 5 the shortstop, and anything higher the third
    // baseman.
    fielder = k == 1 ? kSecondBase : k <= 5 ? kShortstop : kThirdBase;
  } else if (store::RandomInt(3) == 1) {
    fielder = kShortstop;
  }
  // The draw that once sent the rundown to second with runners on second
  // and third is kept so every later draw comes as it did.
  if (c.BaseSituation == game::BaseState::SecondThird) store::RandomInt(5);
  // The added 3 turns the draw into a position: a draw of 2 gives 5, the third baseman.
  if (store::RandomInt(20) == 1) fielder = store::RandomInt(3) + 3;
  if (store::RandomInt(3) == 1) fielder = kPitcher;
  return fielder;
}

// Needs FielderPosition to be set. It starts the description with a plain assignment, so text
// added before this call would be lost; later steps append to it with ", ".
void TellTheGrounder() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.HitLocation = play.FielderPosition;
  // The array has no terminating null, so its size is passed along. A ball to the third baseman
  // gives "G5 ".
  const char cell[] = {'G', Digit(play.FielderPosition), ' '};
  AppendNotationAsIs(std::string_view(cell, sizeof cell));
  play.HitDepth = game::BallDepth::Long;
  if (store::RandomInt(3) == 1) play.HitDepth = game::BallDepth::LongPlus;
  // Tested after the LongPlus draw, so Medium wins when both come up.
  if (store::RandomInt(10) == 1) play.HitDepth = game::BallDepth::Medium;
  narration::DescribeGrounderStart();
  play.ScratchText = kPlaces[static_cast<std::size_t>(play.FielderPosition)];
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " grounded ";
  g.Scoring.PlayDescription += play.ScratchText.View();
}

// Stores the runner's name in RunnerNameText, which the chase, the tag and the out all read later,
// so it has to run before them.
void TellCaughtOff() {
  game::CurrentPlay& play = game::Game().Play;
  const int base = play.GroundBall.RundownBase;
  play.RunnerNameText = game::RunnerName(base);
  const std::string_view name = play.RunnerNameText.View();
  const std::string_view word = base == 2 ? "2nd" : "3rd";
  switch (store::RandomInt(10)) {
    case 1: game::AddPlayLine({"they've got ", name, " caught off ", word, "!"}); break;
    case 2: game::AddPlayLine({name, " is caught off ", word, "!"}); break;
    case 3: game::AddPlayLine({"they have ", name, " in a rundown!"}); break;
    default: game::AddPlayLine({"they've got ", name, " in a rundown!"}); break;
  }
}

// The runner gets back to his base: one time in `backOneIn`, or a fast
// runner one time in five.
bool RunnerGetsBack(int base, int backOneIn) {
  // All three draws are made before any is tested, so the same number of random values is used
  // whatever the outcome.
  const bool back = store::RandomInt(backOneIn) == 1;
  const bool quick = store::RandomInt(5) == 1;
  // The runner's speed must reach the draw plus 5: speed 7 passes on a draw of 2 but fails on a
  // draw of 3.
  const bool fast = game::RunnerSpeed(base) >= store::RandomInt(5) + 5;
  return back || (quick && fast);
}

// Adds the chase line only now and then, but the throw line every time and last. The marker
// therefore lands on the throw, and callers can take the current line minus one as the line before
// it.
void TellTheChase(int chaser, int receiver, int marker) {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = game::FielderName(chaser);
  if (store::RandomInt(3) == 1) game::AddPlayLine({name, " is chasing ", play.RunnerNameText.View()});
  game::AddPlayLine({name, " throws to ", game::FielderName(receiver)});
  game::SetMarkerCode(game::CurrentPlayLine(), marker);
  play.RelayPosition = receiver;
  play.GroundBall.RundownChaserPosition = chaser;
}

// Records the out once the tag has been told. The credit calls take no arguments: the putout and
// assist positions are written just before the call that uses them, so these pairs must stay
// together.
void RundownOut(int base, int tagger, int assist) {
  game::GameState& g = game::Game();
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CrowdAfterOut();
  AddToDescription(g.Play.RunnerNameText.View(), " out in rundown");
  CreditPitcherOut();
  g.Scoring.PutoutPosition = tagger;
  CreditPutout();
  g.Scoring.AssistPosition = assist;
  CreditAssist();
  // ClearBase takes no base, so CurrentRunnerBase has to name the right one first.
  g.Counts.CurrentRunnerBase = base;
  ClearBase();
}

// The unassisted tag may be followed by the throw to first for two.
void ThrowToFirstAfterTag(int fielder) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::AddPlayLine({"he throws to first"});
  game::SetMarkerCode(game::CurrentPlayLine(), kThrowToFirstMarker);
  // The safe branch returns before any out, notation or double play is recorded.
  if (store::RandomInt(2) != 1) {
    game::AddPlayLine({"safe"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
    BatterReachesFirst();
    return;
  }
  if (store::RandomInt(5) == 1) {
    game::AddPlayLine({narration::Phrase(138)});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
  }
  game::AddPlayLine({narration::Phrase(139)});
  ++c.Outs;
  ++c.OutsAfterPlay;
  game::SetCrowdReaction();
  AddToDescription(g.Play.BatterNameText.View(), " out at 1st");
  // For the shortstop this builds "63/dp ", which follows the "u " already noted for the tag.
  const char cell[] = {Digit(fielder), '3', '/', 'd', 'p', ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  CreditPitcherOut();
  g.Scoring.AssistPosition = fielder;
  CreditAssist();
  CreditDoublePlay(fielder);
  g.Scoring.PutoutPosition = kFirstBase;
  CreditPutout();
  CreditDoublePlay(kFirstBase);
  // Counted once for the team, while the fielder and the first baseman are each credited above.
  ++c.TeamDoublePlays[c.FieldingSide];
}

// Reached only from the play at second, which is why the base is fixed in its texts and in
// CurrentRunnerBase. The tagger gets a putout and no assist.
void UnassistedTag(int fielder) {
  game::GameState& g = game::Game();
  const std::string_view name = g.Play.RunnerNameText.View();
  AppendNotation("u ");
  AddToDescription(name, " tagged out");
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  if (store::RandomInt(10) == 1) {
    // Replaces the line TellCaughtOff wrote, so the trap is not told twice.
    game::ReplacePlayLine({"they've got ", name, " caught off 2nd!"});
  } else {
    game::ReplacePlayLine({name, " is caught off 2nd!"});
  }
  game::AddPlayLine({game::FielderName(fielder), " tags him"});
  CrowdAfterOut();
  CreditPitcherOut();
  g.Scoring.PutoutPosition = fielder;
  CreditPutout();
  g.Counts.CurrentRunnerBase = 2;
  ClearBase();
  // The marker depends on the tagger: the third baseman gives 5 * 10 + 302 = 352, the shortstop
  // 362.
  game::SetMarkerCode(game::CurrentPlayLine(), fielder * 10 + 302);
  if (store::RandomInt(2) == 1) {
    PlaceBatterSafeAtFirst();
    return;
  }
  ThrowToFirstAfterTag(fielder);
}

// A spot of the park picture part of the way from one spot to another.
struct Point {
  int Left;
  int Top;
};

Point Toward(int from, int to, double share) {
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  // A share of 0 gives the first spot and 1 the second. The cast drops the fraction: halfway
  // between 100 and 201 is 150.
  const auto mix = [share](int a, int b) { return static_cast<int>(a * (1 - share) + b * share); };
  return {mix(spots.MarkerSpotLeft[from], spots.MarkerSpotLeft[to]),
          mix(spots.MarkerSpotTop[from], spots.MarkerSpotTop[to])};
}

}  // namespace

void ResolveRundown() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::BaseState bases = g.Counts.BaseSituation;
  CreditAtBat();
  // With runners on second and third the trapped man is the one on third, so any state but Second
  // gives 3.
  play.GroundBall.RundownBase = bases == game::BaseState::Second ? 2 : 3;
  play.FielderPosition = ChooseFielder();
  TellTheGrounder();
  TellCaughtOff();
  if (bases == game::BaseState::Second) {
    RundownAtSecond();
  } else {
    RundownAtThird();
  }
}

void RundownAtSecond() {
  game::CurrentPlay& play = game::Game().Play;
  const int chaser = play.FielderPosition;
  // Drawn before the fielder is checked, so the draw is used up even when the pitcher or second
  // baseman has the ball and cannot make this tag.
  const bool tagged = store::RandomInt(2) == 1;
  if ((chaser == kShortstop || chaser == kThirdBase) && tagged) {
    UnassistedTag(chaser);
    return;
  }
  // The shortstop takes the throw when the second baseman is the chaser, so nobody throws to
  // himself.
  const int receiver = chaser == kSecondBase ? kShortstop : kSecondBase;
  TellTheChase(chaser, receiver, receiver + 400);
  const int before = game::CurrentPlayLine() - 1;
  // The line before the throw is marked only if it exists and has no marker yet, so an earlier cue
  // is not overwritten.
  if (before >= 1 && play.Cues.PlayMarkerCode[before] == 0) {
    game::SetMarkerCode(before, receiver + 90);
    game::SetThrowTarget(before, receiver, 2);
    game::SetThrowTarget(before, chaser == kThirdBase ? kShortstop : kThirdBase, 3);
  }
  const bool back = RunnerGetsBack(2, 10);
  play.RunnerSafe = std::string_view(back ? "Y" : "N");
  const std::string_view name = play.RunnerNameText.View();
  if (back) {
    game::AddPlayLine({name, " is safe at 2nd!"});
    NoteRunnerMove('2', '2');
    AddToDescription(name, " safe in rundown");
    game::SetMarkerCode(game::CurrentPlayLine(), receiver * 10 + 302);
  } else {
    game::AddPlayLine({game::FielderName(receiver), " ", narration::Phrase(232)});
    game::SetMarkerCode(game::CurrentPlayLine(), receiver * 10 + 302);
    game::AddPlayLine({name, " is out"});
    const char cell[] = {Digit(chaser), Digit(receiver), 'u', ' '};
    AppendNotation(std::string_view(cell, sizeof cell));
    RundownOut(2, receiver, chaser);
  }
  PlaceBatterSafeAtFirst();
}

// The catcher always takes the throw here, and there is no unassisted tag. The runner gets back
// less often than at second, because RunnerGetsBack is given 20 instead of 10.
void RundownAtThird() {
  game::CurrentPlay& play = game::Game().Play;
  play.RunnerNameText = game::RunnerName(3);
  const int chaser = play.FielderPosition;
  const Point path = Toward(3, 4, 0.3);
  // Read before TellTheChase adds lines, so the runner's path goes on the line that told of the
  // trap.
  const int current = game::CurrentPlayLine();
  play.Cues.PlayPathLeft(current, 3) = path.Left;
  play.Cues.PlayPathTop(current, 3) = path.Top;
  TellTheChase(chaser, kCatcher, 402);
  AppendNotation("2 ");
  const int before = game::CurrentPlayLine() - 1;
  if (before >= 1 && play.Cues.PlayMarkerCode[before] == 0) {
    game::SetMarkerCode(before, 92);
    const Point target = Toward(3, 4, 0.5);
    play.Cues.PlayThrowLeft(before, kCatcher) = target.Left;
    play.Cues.PlayThrowTop(before, kCatcher) = target.Top;
  }
  const bool back = RunnerGetsBack(3, 20);
  play.RunnerSafe = std::string_view(back ? "Y" : "N");
  const std::string_view name = play.RunnerNameText.View();
  if (back) {
    game::AddPlayLine({name, " is safe at 3rd!"});
    AddToDescription(name, " safe in rundown");
    NoteRunnerMove('3', '3');
    game::SetMarkerCode(game::CurrentPlayLine(), 323);
  } else {
    AppendNotation("2u ");
    game::AddPlayLine({game::FielderName(kCatcher), " ", narration::Phrase(232)});
    game::SetMarkerCode(game::CurrentPlayLine(), 323);
    game::AddPlayLine({name, " is out"});
    RundownOut(3, kCatcher, chaser);
  }
  PlaceBatterSafeAtFirst();
}

// Ends the play on the branches where no throw goes to first. The line number is taken after the
// line is added, so the ball's end and the marker belong to the batter's line.
void PlaceBatterSafeAtFirst() {
  game::AddPlayLine({game::Game().Play.BatterNameText.View(), " is safe at first"});
  BatterReachesFirst();
  NoteRunnerMove('B', '1');
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 1);
  game::SetMarkerCode(line, kBatterSafeMarker);
}

}  // namespace zephra::engine

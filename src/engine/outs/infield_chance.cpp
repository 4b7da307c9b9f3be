/*
 * Plays a weak ground ball or bunt up to the point where it reaches a fielder: it resets the
 * play's fields, picks a fielder and a spot, lets the infield's alignment change that pick, then
 * chooses words and tells the opening lines. The steps pass nothing to each other directly; they
 * share the current play in game::Game(), and later ones read what earlier ones left there, so
 * their order matters. What follows is left as a continuation, which runs at once only when
 * ContinuationRunsAtOnce says so.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/outs/infield_chance_places.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

struct LocationWords {
  int Location;
  std::string_view Text;
};

constexpr std::array<LocationWords, 18> kLocationWords = {{
    {1, "to the pitcher"},
    {2, "to the catcher"},
    {3, "to first"},
    {4, "to second"},
    {5, "to third"},
    {6, "to short"},
    {7, "to left"},
    {8, "to center"},
    {9, "to right"},
    {30, "down the first base line"},
    {43, "between second and first"},
    {50, "down the third base line"},
    {56, "between third and short"},
    {64, "behind second"},
    {70, "down the left field line"},
    {78, "to left center"},
    {89, "to right center"},
    {90, "down the right field line"},
}};

// The weak ball's own words, by a 1..10 draw.
constexpr std::array<std::string_view, 10> kWeakBallWords = {
    "high chopper", "high chopper", "high chop",    "high bounding ball", "high hopper",
    "slow tapper",  "swinging bunt", "swinging bunt", "swinging bunt",     "swinging bunt"};

void Field(int position, int location) {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderPosition = position;
  play.HitLocation = location;
}

// A corner man's ball goes down his line, or one time in three right at him.
void FieldAtCorner(int position, int lineLocation) {
  // The line's location goes in first and is overwritten on a draw of 1, so a third baseman's ball
  // ends at 50 two times in three and at 5 otherwise.
  Field(position, lineLocation);
  if (store::RandomInt(3) == 1) game::Game().Play.HitLocation = position;
}

void StartThePlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  CreditAtBat();
  // The incoming result must be kept in ChanceResult before GroundBall replaces it; the other way
  // round it would be lost.
  play.ChanceResult = play.Result;
  play.Result = game::ResultCode::GroundBall;
  play.HitDepth = game::BallDepth::Short;
  play.GroundBall.GloveDeflectionFlag = false;
  play.GroundBall.BuntPopUpFlag = false;
  play.GroundBall.RunnerHoldsAtSecond = false;
  play.GroundBall.HardSlideFlag = false;
  g.Scoring.SacrificePending = false;
  play.UnassistedFlag = 0;
  play.HitPhraseFlag = 0;
  g.Scoring.DoublePlayRecorded = false;
  play.Throw.DoublePlayTried = false;
  play.GroundBall.BatterReachedByChoice = false;
  play.Throw.DroppedThrowFlag = false;
  g.Scoring.PlayFinished = false;
  g.Scoring.FieldersInPlay = {};
}

// One draw of 1 to 100 is cut into bands: 2 in 100 go to the pitcher, 38 to third, 10 to first, 15
// to short and the last 35 to the catcher. A draw of 40 is still third's; 41 is first's.
void ChooseFielder() {
  const int k = store::RandomInt(100);
  if (k <= 2) {
    Field(kPitcher, 1);
  } else if (k <= 40) {
    FieldAtCorner(kThirdBase, 50);
  } else if (k <= 50) {
    FieldAtCorner(kFirstBase, 30);
  } else if (k <= 65) {
    Field(kShortstop, 6);
  } else {
    Field(kCatcher, 2);
  }
}

// A drawn-in infield takes more of the weak balls.
void ApplyAlignment() {
  switch (game::Game().Play.Calls.Infield) {
    case game::InfieldAlignment::InThird:
      if (store::RandomInt(2) == 1) FieldAtCorner(kThirdBase, 50);
      break;
    case game::InfieldAlignment::Corners:
      // The second draw can overwrite the first, so first base ends with the ball half the time,
      // third takes it in a quarter of cases, and the earlier pick stands in the last quarter.
      if (store::RandomInt(2) == 1) FieldAtCorner(kThirdBase, 50);
      if (store::RandomInt(2) == 1) FieldAtCorner(kFirstBase, 30);
      break;
    case game::InfieldAlignment::In:
      if (store::RandomInt(5) == 1) Field(kShortstop, 6);
      if (store::RandomInt(2) == 1) Field(kSecondBase, 4);
      break;
    default:
      break;
  }
}

// Needs the final HitLocation, so it runs after the alignment. A bunt keeps its place words and
// its flag of 1; any other ball swaps the place for a weak-ball phrase one time in four and, on a
// separate draw, drops the flag one time in four.
void ChooseWords() {
  game::CurrentPlay& play = game::Game().Play;
  const bool bunt = play.Calls.BuntOn;
  play.ScratchText = InfieldChancePlace(play.HitLocation);
  if (!bunt && store::RandomInt(4) == 1) {
    play.ScratchText = kWeakBallWords[static_cast<std::size_t>(store::RandomInt(10) - 1)];
  }
  play.WeakGrounderFlag = 1;
  if (!bunt && store::RandomInt(4) == 1) play.WeakGrounderFlag = 0;
}

}  // namespace

std::string_view InfieldChancePlace(int location) {
  for (const LocationWords& words : kLocationWords) {
    if (words.Location == location) return words.Text;
  }
  return {};
}

void ResolveInfieldChance() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartThePlay();
  ChooseFielder();
  ApplyAlignment();
  // Copied after ApplyAlignment, so both fields name the fielder who ends up with the ball.
  play.PlayFielderPosition = play.FielderPosition;
  ChooseWords();
  play.FielderNameText = game::FielderName(play.FielderPosition);
  play.HitPhraseFlag = 0;
  play.HitDepth = game::BallDepth::Short;
  if (play.Calls.BuntOn) {
    narration::DescribeBunt();
  } else {
    narration::DescribeGrounderStart();
  }
  game::AddPlayLine({narration::Phrase(153), " ", play.FielderNameText.View()});
  CalcDoublePlayChance();
  LeaveContinuation(game::ContinuationCode::InfieldChanceContinue);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) RunContinuation();
}

}  // namespace zephra::engine

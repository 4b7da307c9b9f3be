/*
 * Tells each kind of foul ball in words. A teller draws a place, stores location and fielder in
 * the current play, and adds lines from fixed texts and numbered phrases, with crowd sounds where
 * the ball came close to being a hit. The place is stored first because the choice of words,
 * fielder names and sounds depends on it. Draws run from 1 upward, so tables of ten are read at
 * the draw minus one, and a text repeated in a table comes up more often.
 */
#include <array>
#include <string_view>

#include "engine/outs/foul_ball_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Location and fielder are set as a pair so that later steps do not find a new place with an old
// fielder.
void Place(int location, int position) {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = location;
  play.FielderPosition = position;
}

// Down the pull side's line: the left-field or right-field corner, or the
// third-base or first-base line.
void PlacePullSide(bool outfield) {
  // The outfield choice gives 70 with fielder 7 or 90 with fielder 9, the infield choice 50 with 5
  // or 30 with 3.
  if (PullsToThird()) {
    Place(outfield ? 70 : 50, outfield ? 7 : 5);
  } else {
    Place(outfield ? 90 : 30, outfield ? 9 : 3);
  }
}

bool HomeBats() { return game::Game().Counts.BattingSide == 2; }

// Six of the ten entries say "fouled back", so it is told more often than all the others together.
constexpr std::array<std::string_view, 10> kFouledBack = {
    "fouled out of play", "fouled away", "fouled off", "foul ball", "fouled back",
    "fouled back",        "fouled back", "fouled back", "fouled back", "fouled back"};

std::string_view FouledBackWords() { return kFouledBack[static_cast<std::size_t>(store::RandomInt(10) - 1)]; }

// The places of a foul pop, by a 1..10 draw: behind home, on the
// first-base side, on the third-base side.
struct PopPlace {
  std::string_view Text;
  int PhraseId;  // 0: the text as it stands
  bool Seats;    // a place in the stands or by the screen: no "foul territory" line
};

// Half of these places count as seats, so the other five can be followed by the "foul territory"
// line.
constexpr std::array<PopPlace, 10> kBehindHome = {{{"straight back", 0, true},
                                                   {"straight back", 0, true},
                                                   {"straight back", 0, true},
                                                   {"back towards the screen", 0, true},
                                                   {"to the right of home plate", 0, false},
                                                   {"to the left of home plate", 0, false},
                                                   {"straight back", 0, true},
                                                   {"behind home plate", 0, false},
                                                   {"behind home plate", 0, false},
                                                   {"behind home plate", 0, false}}};

// Each of the two phrases takes four draws in ten, and the two fixed texts one each. The dugout is
// the one place here that rules out the "foul territory" line.
constexpr std::array<PopPlace, 10> kFirstSide = {{{"", 36, false},
                                                  {"", 36, false},
                                                  {"", 36, false},
                                                  {"", 36, false},
                                                  {"halfway between home and 1st", 0, false},
                                                  {"near the 1st base dugout", 0, true},
                                                  {"", 14, false},
                                                  {"", 14, false},
                                                  {"", 14, false},
                                                  {"", 14, false}}};

// Laid out draw for draw like the first-base table, with the phrases and texts of the other side.
constexpr std::array<PopPlace, 10> kThirdSide = {{{"", 37, false},
                                                  {"", 37, false},
                                                  {"", 37, false},
                                                  {"", 37, false},
                                                  {"halfway between 3rd and home", 0, false},
                                                  {"near the 3rd base dugout", 0, true},
                                                  {"", 10, false},
                                                  {"", 10, false},
                                                  {"", 10, false},
                                                  {"", 10, false}}};

// Half the pops go behind home. The rest split evenly between the two sides, except that hand 2
// sends half of the first-base ones across to third, which makes three in eight there against one
// in eight at first.
void PlaceThePop() {
  const bool right = game::Game().Outcome.BatterHand == 2;
  switch (store::RandomInt(4)) {
    case 1:
      // One time in five the shortstop goes after it instead of the third baseman; on the other
      // side the second baseman takes the first baseman's place as often.
      Place(50, store::RandomInt(5) == 1 ? 6 : 5);
      break;
    case 2: {
      Place(30, store::RandomInt(5) == 1 ? 4 : 3);
      if (store::RandomInt(2) == 1 && right) Place(50, 5);
      break;
    }
    default:
      Place(20, 2);
      break;
  }
}

// The chase of a foul pop; false when it was simply a foul ball.
bool TellTheChase() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = game::FielderName(play.FielderPosition);
  // The view looks into the name stored in the play, so that field must keep its value until the
  // last line here is added.
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({name, " ", narration::Phrase(31)});
  play.Foul.ChasePhrase = true;
  // Draw 1 and draws 2 and 3 tell a longer chase and return true, so the caller adds its closing
  // phrase. Draws 4 to 10 close the foul here, with the cheer, and return false.
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::AddPlayLine({name, " ", narration::Phrase(32), ".."});
    game::AddPlayLine({narration::Phrase(38)});
  } else if (k <= 3) {
    game::AddPlayLine({narration::Phrase(27)});
    game::AddPlayLine({name, " ", narration::Phrase(39)});
    game::AddPlayLine({narration::Phrase(38)});
  } else {
    game::AddPlayLine({narration::Phrase(30)});
    game::SetExtraSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
    return false;
  }
  return true;
}

}  // namespace

// Hand 2 pulls to the left side, to 50 or 70; any other value is taken as pulling to 30 or 90.
bool PullsToThird() { return game::Game().Outcome.BatterHand == 2; }

void TellOddFoul() {
  const game::GameState& g = game::Game();
  const int k = store::RandomInt(100);
  const std::string_view catcher = game::FielderName(2);
  // Draws 1 to 20 tell a pop dropped between two fielders, ten draws for each side with the first
  // or third baseman to match. The other 80 tell a ball off the mound.
  if (k <= 20) {
    const bool firstSide = k <= 10;
    game::AddPlayLine({"popped up"});
    game::AddPlayLine({"in foul territory"});
    game::AddPlayLine({firstSide ? "first base side" : "third base side"});
    game::AddPlayLine({game::FielderName(firstSide ? 3 : 5), " and ", catcher, " are under it"});
    game::AddPlayLine({"and it dropped between them!"});
  } else {
    game::AddPlayLine({"lined up the middle"});
    game::AddPlayLine({store::RandomInt(10) <= 2 ? "off the mound" : "off the rubber"});
    game::AddPlayLine({"and into foul territory!"});
    // The catcher's throw that retires nobody: the ball was never fair.
    if (store::RandomInt(1000) == 1 && g.Counts.BaseSituation == game::BaseState::Empty) {
      game::ReplacePlayLine({"back to the catcher!"});
      game::AddPlayLine({"throws to first"});
      game::AddPlayLine({"out"});
      if (!g.PlayWithoutScreen) game::SetCrowdReaction();
      game::AddPlayLine({"they're ruling that ", catcher, " was in foul territory"});
    }
  }
  game::AddPlayLine({"foul ball"});
}

void TellFoulFly() {
  game::CurrentPlay& play = game::Game().Play;
  // Two draws in four name a corner outright and the other two take the pull side, so three flies
  // in four go to the corner the batter pulls to.
  switch (store::RandomInt(4)) {
    case 1: Place(70, 7); break;
    case 2: Place(90, 9); break;
    default: PlacePullSide(true); break;
  }
  const int depth = store::RandomInt(3);
  // Draw 1 is short, 2 long and 3 medium, and a long one can still be raised below.
  play.HitDepthDetail = depth == 1 ? game::BallDepth::Short : depth == 2 ? game::BallDepth::Long : game::BallDepth::Medium;
  if (depth == 2) {
    // The comparison is strict: a chance of 5 passes on draws 1 to 4, four in a hundred, and the
    // second draw halves that. A chance of 1 or less does not pass.
    const bool reach = store::RandomInt(100) < game::Game().Outcome.Chances.HomeRunChance;
    if (store::RandomInt(2) == 1 && reach) play.HitDepthDetail = game::BallDepth::LongPlus;
  }
  narration::DescribeFlyBallStart();
  const bool longPlus = play.HitDepthDetail == game::BallDepth::LongPlus;
  if (longPlus) {
    if (store::RandomInt(100) == 10) game::AddPlayLine({narration::Phrase(43)});
    if (store::RandomInt(2) == 1) game::AddPlayLine({"it is"});
    game::AddPlayLine({".."});
  }
  const int k = store::RandomInt(10);
  // Draws 1 to 4 use short fixed words and the other six take a phrase.
  if (k == 1 || k == 4) {
    game::AddPlayLine({"foul ball"});
  } else if (k == 2) {
    game::AddPlayLine({"foul"});
  } else if (k == 3) {
    game::AddPlayLine({"out of play"});
  } else {
    const std::string_view words = narration::Phrase(29);
    game::AddPlayLine({words});
    // A phrase that opens with "out" is left to stand alone; after any other the foul still has to
    // be called.
    if (!words.starts_with("out")) game::AddPlayLine({"foul ball"});
  }
  // The home crowd groans for its own batter when the ball was nearly long enough.
  if (HomeBats() && longPlus) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kGroan);
}

void TellFoulLiner() {
  // Four draws in ten pick a fixed place; the other six go down the infield line on the pull side.
  switch (store::RandomInt(10)) {
    case 1: Place(30, 3); break;
    case 2: Place(50, 5); break;
    case 3: Place(70, 7); break;
    case 4: Place(90, 9); break;
    default: PlacePullSide(false); break;
  }
  narration::DescribeLineDriveStart();
  game::AddPlayLine({narration::Phrase(30)});
  const int location = game::Game().Play.HitLocation;
  // Corners 70 and 90 come from draws 3 and 4 alone, since the pull side is asked for its infield
  // line here.
  if (HomeBats() && (location == 70 || location == 90)) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kGroan);
}

bool TellFoulPop() {
  // The location decides which table of places is read, so it has to be set before the lookup. Any
  // location but 20 and 30 reads the third-base table.
  PlaceThePop();
  game::AddPlayLine({narration::Phrase(19)});
  const int location = game::Game().Play.HitLocation;
  const std::array<PopPlace, 10>& places = location == 20 ? kBehindHome : location == 30 ? kFirstSide : kThirdSide;
  const PopPlace& place = places[static_cast<std::size_t>(store::RandomInt(10) - 1)];
  game::AddPlayLine({place.PhraseId != 0 ? narration::Phrase(place.PhraseId) : place.Text});
  // Drawn before the seats are looked at, so the random sequence does not depend on the place.
  const bool territory = store::RandomInt(2) == 1;
  if (!place.Seats && territory) game::AddPlayLine({narration::Phrase(26)});
  // One pop in three is chased. When the chase closes the foul itself, the last phrase is left out
  // and the false result makes ResolveFoulBall stop as well.
  if (store::RandomInt(3) == 1 && !TellTheChase()) return false;
  game::AddPlayLine({narration::Phrase(29)});
  return true;
}

// Half the grounders take fixed sides, one draw each, and the rest the pull side, so three in four
// go down the line the batter pulls to.
void TellFoulGrounder() {
  switch (store::RandomInt(4)) {
    case 1: Place(30, 3); break;
    case 2: Place(50, 5); break;
    default: PlacePullSide(false); break;
  }
  narration::DescribeGrounderStart();
  game::AddPlayLine({narration::Phrase(30)});
  if (store::RandomInt(100) == 1) {
    // The location is 30 or 50 at this point, so the two coaches cover both cases.
    game::AddPlayLine({game::Game().Play.HitLocation == 30 ? "nice grab by the first base coach" : "nice grab by the third base coach"});
  }
}

void TellFouledBack() { game::AddPlayLine({FouledBackWords()}); }

void TellFoulTip() {
  // Sets the catcher as the fielder but leaves the hit location as it was.
  game::Game().Play.FielderPosition = 2;
  if (store::RandomInt(10) <= 4) {
    game::AddPlayLine({narration::Phrase(184)});
    game::AddPlayLine({"foul ball"});
  } else {
    game::AddPlayLine({"foul tip"});
  }
  // One tip in ten hits something, and one in ten of those hurts somebody, about one tip in a
  // hundred.
  if (store::RandomInt(10) != 1) return;
  const int k = store::RandomInt(10);
  game::AddPlayLine({k == 1 ? "off the umpire's mask" : k <= 7 ? "off his foot" : "off the catcher's mask"});
  if (store::RandomInt(10) != 1) return;
  const int v = store::RandomInt(10);
  const std::string_view verb = v <= 2 ? "nailed" : v <= 4 ? "drilled" : v <= 7 ? "hit" : "caught";
  const std::string_view target = store::RandomInt(5) == 1 ? "umpire" : "catcher";
  const int p = store::RandomInt(10);
  const std::string_view place = p <= 2 ? " in the neck" : p == 3 ? " in the shoulder" : " in a real bad spot";
  // Takes the place of the foot or mask line just added, so the ball is told to hit one thing and
  // not two.
  game::ReplacePlayLine({"it ", verb, " the ", target, place});
  game::AddPlayLine({"he'll need a minute to recover"});
  game::AddPlayLine({".."});
  game::AddPlayLine({"he's ready to go!"});
}

// Tells a fouled bunt as a tip, or three times in four as a grounder with a side, a fielder and
// perhaps the ball left to roll. Kind and BuntKind are set together, so the drawn kind no longer
// counts.
void TellFouledBunt() {
  game::CurrentPlay& play = game::Game().Play;
  // Set before any line is added, so the sound goes with the line that was current when the bunt
  // began.
  game::SetEffectSound(game::CurrentPlayLine(), 4);
  play.Foul.Kind = play.Foul.BuntKind = game::FoulKind::Tip;
  bool letItRoll = false;
  if (store::RandomInt(100) <= 75) {
    play.Foul.Kind = play.Foul.BuntKind = game::FoulKind::Grounder;
    const bool firstSide = store::RandomInt(2) == 1;
    // The fielder is stored before his slot and name are looked up further down.
    Place(firstSide ? 30 : 50, firstSide ? 3 : 5);
    const int k = store::RandomInt(10);
    game::AddPlayLine({k <= 3 ? "he lays it down" : k <= 5 ? "he gets it down" : "bunted on the ground"});
    play.Foul.BuntTowardThird = !firstSide;
    if (firstSide) {
      game::AddPlayLine({"first base line"});
      // Swaps the line just added, so one of two wordings for the side remains.
      if (store::RandomInt(2) == 1) game::ReplacePlayLine({"right side"});
    } else {
      game::AddPlayLine({"left side"});
      if (store::RandomInt(2) == 1) game::ReplacePlayLine({"third base line"});
    }
    store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
    if (store::RandomInt(2) == 1) {
      letItRoll = true;
      const std::string_view name = game::FielderName(play.FielderPosition);
      game::AddPlayLine({name, store::RandomInt(10) <= 3 ? " lets it roll" : " is letting it roll"});
    }
  }
  game::AddPlayLine({FouledBackWords()});
  // A bunt on the ground was not fouled back, so the words just added give way to a plain foul
  // call. For a tip they stay.
  if (play.Foul.BuntKind == game::FoulKind::Grounder) {
    const int k = store::RandomInt(10);
    game::ReplacePlayLine({k <= 2 ? "foul" : k == 3 ? "that's a foul ball" : "foul ball"});
  }
  // letItRoll can be true for a grounder alone. With three in four grounders, half of them left to
  // roll and one draw in three, this is told for one fouled bunt in eight.
  if (store::RandomInt(3) == 1 && letItRoll) game::AddPlayLine({play.BatterNameText.View(), " almost had himself a hit"});
  game::SetExtraSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
}

}  // namespace zephra::engine

/*
 * Resolves an out on an unusual ground ball with the bases empty. The pitcher, the at-bat and the
 * out are counted once, and then a story is drawn until one accepts. Each story adds its play
 * lines with their cues, credits the fielders, and writes the notation and the description. Cues
 * go on the current line, so they must be set before the next line is added. A great play flagged
 * by a story is credited at the end.
 */
#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kFirstBaseman = 3;

// The receiver's glove at a base: just off the bag, towards the plate.
void ThrowTargetAt(int line, int position, int spot) {
  // A line outside 1 to the capacity gets no target, which keeps the cue writes within the play's
  // lines.
  if (line < 1 || line > game::kPlayLineCapacity) return;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayThrowLeft(line, position) = spots.MarkerSpotLeft[spot] - 100;
  cues.PlayThrowTop(line, position) = spots.MarkerSpotTop[spot];
}

void Describe(std::string_view how) {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += how;
}

// CreditAssist takes no argument: the position has to be in the shared scoring state before the
// call. A second call replaces it and credits the next fielder.
void Assist(int position) {
  game::Game().Scoring.AssistPosition = position;
  CreditAssist();
}

void PutoutAtFirst() {
  game::Game().Scoring.PutoutPosition = kFirstBaseman;
  CreditPutout();
}

void ThrowToFirst(std::initializer_list<std::string_view> line) {
  game::AddPlayLine(line);
  // The marker belongs to the throw's own line, so it is set before a call or a pause adds
  // another.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
}

void OffTheFirstBaseBag() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderPosition = kFirstBaseman;
  play.HitLocation = 30;
  game::AddPlayLine({"lined down the first base line"});
  game::AddPlayLine({"it hit the bag"});
  game::AddPlayLine({"right to ", game::FielderName(3), "!"});
  game::AddPlayLine({"it's a race to the bag"});
  // Set on the race line before CallOut makes the "out!" line current. The first baseman steps on
  // the bag himself, so the story has a putout but no assist and is noted "G3 ".
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStepsOnFirst);
  ThrowTargetAt(game::CurrentPlayLine(), kFirstBaseman, 1);
  CallOut("out!");
  PutoutAtFirst();
  AppendNotation("G3 ");
  Describe(" ground to first");
}

void OffTheThirdBaseBag() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = 50;
  game::AddPlayLine({"lined down the third base line"});
  ThrowTargetAt(game::CurrentPlayLine(), 5, 3);
  game::AddPlayLine({"it hit the bag"});
  // The ball starts towards third but bounces off the bag to the shortstop, who from here on is
  // the fielder and the thrower; hence the 6 in the marker and in "G63 ".
  play.FielderPosition = 6;
  game::AddPlayLine({"right to ", game::FielderName(6), "!"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + 6);
  ThrowToFirst({"long throw to first"});
  ThrowTargetAt(game::CurrentPlayLine(), kFirstBaseman, 1);
  game::AddPlayLine({".."});
  CallOut("out!");
  Assist(6);
  PutoutAtFirst();
  AppendNotation("G63 ");
  Describe(" ground to short");
}

void CollisionAtTheMound() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.HitLocation = 1;
  game::AddPlayLine({"high hopper towards the mound"});
  game::AddPlayLine({game::FielderName(5), " cuts it off"});
  play.FielderPosition = 5;
  game::AddPlayLine({"he collided with ", game::PitcherName(), "!"});
  game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
  play.CollisionFlag = true;
  ThrowToFirst({"he throws to first"});
  CallOut("out!");
  // The fielder of record is drawn from the two who collided, after the throw has been told. The
  // assist and "G53 " name the third baseman outright and do not depend on this draw.
  play.FielderPosition = game::OneIn(2) ? 5 : 1;
  Assist(5);
  PutoutAtFirst();
  AppendNotation("G53 ");
  Describe(" ground to third");
}

void OffTheMound() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.HitLocation = 1;
  game::AddPlayLine({"lined up the middle"});
  game::AddPlayLine({"off the mound!"});
  // Gives 4, 5 or 6, a single digit that is also written into the notation below.
  const int p = 3 + store::RandomInt(3);
  play.FielderPosition = p;
  play.PlayFielderPosition = p;
  game::AddPlayLine({"fielded by ", game::FielderName(p)});
  ThrowToFirst({"he throws to first"});
  CallOut("out!");
  // CallOut has added its line by now, so the grade lands on the "out!" line and not on the throw.
  play.Cues.PlayFieldingGrade[game::CurrentPlayLine()] = p;
  Assist(p);
  CreditGreatPlay(p);
  PutoutAtFirst();
  // For the second baseman, p = 4 gives "G43 ": the fielder, then the first baseman. The closing
  // zero ends the text.
  const char cell[] = {'G', static_cast<char>('0' + p), '3', ' ', '\0'};
  AppendNotation(cell);
  Describe(p == 4 ? " ground to second" : p == 5 ? " ground to third" : " ground to short");
}

// A diving stop up the middle and the flip to the other middle infielder,
// who throws on to first; only a fielder good enough makes the stop.
bool DivingStop(int diver, int partner) {
  game::CurrentPlay& play = game::Game().Play;
  // The refusal comes before anything is told or credited, so a new draw starts clean. A fielding
  // value of 7 fails on draws of 8, 9 and 10, three times in ten.
  if (game::FieldingValue(diver) < store::RandomInt(10)) return false;
  play.HitLocation = 64;
  game::AddPlayLine({"hard on the ground up the middle"});
  game::AddPlayLine({"diving stop by ", game::FielderName(diver), "!"});
  // ResolveOddOutBasesEmpty reads this flag to credit the great play to FielderPosition, so the
  // diver and not his partner is kept there.
  play.HitPhraseFlag = 1;
  play.FielderPosition = diver;
  game::AddPlayLine({"he flips to ", game::FielderName(partner), "!"});
  ThrowToFirst({game::FielderName(partner), " throws to first!"});
  CallOut("out!");
  game::AddPlayLine({"what a play!"});
  // Both middle infielders earn an assist, in the order of the throws. With the shortstop diving,
  // 6 and 4 give "G643 ".
  Assist(diver);
  Assist(partner);
  PutoutAtFirst();
  const char cell[] = {'G', static_cast<char>('0' + diver), static_cast<char>('0' + partner), '3', ' ', '\0'};
  AppendNotation(cell);
  Describe(diver == 6 ? " grounded to short" : " grounded to second");
  return true;
}

// Plays the kind drawn; false sends the draw back.
bool PlayKind(int kind) {
  // Of ten draws, each bag story and the ball off the mound take two and the collision one. The
  // shortstop's dive takes two and the second baseman's one, both of which may be refused.
  switch (kind) {
    case 1:
    case 2:
      OffTheFirstBaseBag();
      return true;
    case 3:
    case 4:
      OffTheThirdBaseBag();
      return true;
    case 5:
      CollisionAtTheMound();
      return true;
    case 6:
    case 7:
      OffTheMound();
      return true;
    case 8:
    case 9:
      return DivingStop(6, 4);
    default:
      return DivingStop(4, 6);
  }
}

}  // namespace

// Exactly one out on an unusual ball with the bases empty; no runner moves.
void ResolveOddOutBasesEmpty() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Counted ahead of the loop, so a refused dive does not count the out again.
  CreditPitcherOut();
  CreditAtBat();
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  // Draws 1 to 7 are always accepted, so refusals by weak fielders cannot keep the loop going for
  // good.
  while (!PlayKind(store::RandomInt(10))) {
  }
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) {
    CreditGreatPlay(play.FielderPosition);
    // The grade is the position plus 100 on the line current by now: a diving shortstop is stored
    // as 106.
    play.Cues.PlayFieldingGrade[game::CurrentPlayLine()] = play.FielderPosition + 100;
  }
}

}  // namespace zephra::engine

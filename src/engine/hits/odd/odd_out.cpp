#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "gamescreen/marker_spots.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kFirstBaseman = 3;

// The receiver's glove at a base: just off the bag, towards the plate.
void ThrowTargetAt(int line, int position, int spot) {
  if (line < 1 || line > kPlayLineCapacity) return;
  const gamescreen::MarkerSpotTable& spots = gamescreen::MarkerSpots();
  PlayLineCues& cues = Game().Play.Cues;
  cues.PlayThrowLeft(line, position) = spots.MarkerSpotLeft[spot] - 100;
  cues.PlayThrowTop(line, position) = spots.MarkerSpotTop[spot];
}

void Describe(std::string_view how) {
  GameState& g = Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += how;
}

void Assist(int position) {
  Game().Scoring.AssistPosition = position;
  CreditAssist();
}

void PutoutAtFirst() {
  Game().Scoring.PutoutPosition = kFirstBaseman;
  CreditPutout();
}

void ThrowToFirst(std::initializer_list<std::string_view> line) {
  AddPlayLine(line);
  SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst);
}

void OffTheFirstBaseBag() {
  CurrentPlay& play = Game().Play;
  play.FielderPosition = kFirstBaseman;
  play.HitLocation = 30;
  AddPlayLine({"lined down the first base line"});
  AddPlayLine({"it hit the bag"});
  AddPlayLine({"right to ", FielderName(3), "!"});
  AddPlayLine({"it's a race to the bag"});
  SetMarkerCode(CurrentPlayLine(), marker::kStepsOnFirst);
  ThrowTargetAt(CurrentPlayLine(), kFirstBaseman, 1);
  CallOut("out!");
  PutoutAtFirst();
  AppendNotation("G3 ");
  Describe(" ground to first");
}

void OffTheThirdBaseBag() {
  CurrentPlay& play = Game().Play;
  play.HitLocation = 50;
  AddPlayLine({"lined down the third base line"});
  ThrowTargetAt(CurrentPlayLine(), 5, 3);
  AddPlayLine({"it hit the bag"});
  play.FielderPosition = 6;
  AddPlayLine({"right to ", FielderName(6), "!"});
  SetMarkerCode(CurrentPlayLine(), marker::kToFielder + 6);
  ThrowToFirst({"long throw to first"});
  ThrowTargetAt(CurrentPlayLine(), kFirstBaseman, 1);
  AddPlayLine({".."});
  CallOut("out!");
  Assist(6);
  PutoutAtFirst();
  AppendNotation("G63 ");
  Describe(" ground to short");
}

void CollisionAtTheMound() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.HitLocation = 1;
  AddPlayLine({"high hopper towards the mound"});
  AddPlayLine({FielderName(5), " cuts it off"});
  play.FielderPosition = 5;
  AddPlayLine({"he collided with ", PitcherName(), "!"});
  SetEffectSound(CurrentPlayLine(), sound::kCollision);
  play.CollisionFlag = true;
  ThrowToFirst({"he throws to first"});
  CallOut("out!");
  play.FielderPosition = OneIn(2) ? 5 : 1;
  Assist(5);
  PutoutAtFirst();
  AppendNotation("G53 ");
  Describe(" ground to third");
}

void OffTheMound() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.HitLocation = 1;
  AddPlayLine({"lined up the middle"});
  AddPlayLine({"off the mound!"});
  const int p = 3 + store::RandomInt(3);
  play.FielderPosition = p;
  play.PlayFielderPosition = p;
  AddPlayLine({"fielded by ", FielderName(p)});
  ThrowToFirst({"he throws to first"});
  CallOut("out!");
  play.Cues.PlayFieldingGrade[CurrentPlayLine()] = p;
  Assist(p);
  CreditGreatPlay(p);
  PutoutAtFirst();
  const char cell[] = {'G', static_cast<char>('0' + p), '3', ' ', '\0'};
  AppendNotation(cell);
  Describe(p == 4 ? " ground to second" : p == 5 ? " ground to third" : " ground to short");
}

// A diving stop up the middle and the flip to the other middle infielder,
// who throws on to first; only a fielder good enough makes the stop.
bool DivingStop(int diver, int partner) {
  CurrentPlay& play = Game().Play;
  if (FieldingValue(diver) < store::RandomInt(10)) return false;
  play.HitLocation = 64;
  AddPlayLine({"hard on the ground up the middle"});
  AddPlayLine({"diving stop by ", FielderName(diver), "!"});
  play.HitPhraseFlag = 1;
  play.FielderPosition = diver;
  AddPlayLine({"he flips to ", FielderName(partner), "!"});
  ThrowToFirst({FielderName(partner), " throws to first!"});
  CallOut("out!");
  AddPlayLine({"what a play!"});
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  CreditPitcherOut();
  CreditAtBat();
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  while (!PlayKind(store::RandomInt(10))) {
  }
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) {
    CreditGreatPlay(play.FielderPosition);
    play.Cues.PlayFieldingGrade[CurrentPlayLine()] = play.FielderPosition + 100;
  }
}

}  // namespace zephra::engine

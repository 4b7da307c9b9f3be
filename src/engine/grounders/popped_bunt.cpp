/*
 * Resolves a bunt popped into the air: it is always caught, and a runner may then be doubled off
 * his base. ResolvePoppedBunt draws the fielder, records the first out, and goes on only while the
 * inning lives and BaseInDanger names an occupied base. The throw then either fails, leaving the
 * runner where he was, or leads to DoubledOff, which records the second out. The chosen fielder
 * and the base's wording are stored in the shared play before the helpers that read them run.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 4> kBaseWords = {"", "1st", "2nd", "3rd"};

// Who catches it: the catcher, the third baseman, the pitcher or the
// first baseman, by a 1..10 draw.
int CatchingFielder() {
  // Three chances in ten each for the catcher, the third baseman and the first baseman, and one
  // for the pitcher.
  const int k = store::RandomInt(10);
  if (k <= 3) return kCatcher;
  if (k <= 6) return kThirdBase;
  return k == 7 ? kPitcher : kFirstBase;
}

std::string_view PlaceOf(int fielder) {
  switch (fielder) {
    case kPitcher: return "to the pitcher";
    case kCatcher: return "to the catcher";
    case kFirstBase: return "to first";
    // CatchingFielder returns four positions, so what is left here is the third baseman.
    default: return "to third";
  }
}

void NoteDigit(int position) {
  const char digit[] = {static_cast<char>('0' + position), ' '};
  AppendNotation(std::string_view(digit, sizeof digit));
}

void TellTheCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int k = store::RandomInt(10);
  game::AddPlayLine({k <= 2 ? "it's popped up!" : k <= 4 ? "popped up!" : "he pops it up!"});
  const std::string_view name = play.FielderNameText.View();
  // The short telling, three times in ten, ends here and so brings no cheer.
  if (store::RandomInt(10) <= 3) {
    game::AddPlayLine({"caught by ", name});
    return;
  }
  game::AddPlayLine({name, play.FielderPosition == kCatcher ? " chasing.." : " charging.."});
  if (store::RandomInt(3) == 1) game::AddPlayLine({"he dives"});
  game::AddPlayLine({"and makes the catch"});
  if (g.Counts.FieldingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
}

// The base of the runner who may be doubled off, 0 none. The alignment
// "IN-CORNERS" of the list is not one the infield takes.
int BaseInDanger() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  // The draw picks a base from 1 to 3 whether or not it is occupied, so a lone runner on first is
  // in danger only one time in three.
  int base = store::RandomInt(3);
  if (g.Counts.RunnerOnBase[base] == 0) base = 0;
  // A squeeze puts the runner on third in danger whatever the draw, but the alignment and fielder
  // checks below can still cancel it.
  if (play.Calls.SqueezeOn) base = 3;
  const game::InfieldAlignment a = play.Calls.Infield;
  if (a == game::InfieldAlignment::In || a == game::InfieldAlignment::InThird) base = 0;
  // The third baseman who made the catch is not at the bag to take a throw.
  if (play.FielderPosition == kThirdBase && base == 3) base = 0;
  // Occupancy is checked again because the squeeze sets base 3 without looking for a runner there.
  return base != 0 && g.Counts.RunnerOnBase[base] != 0 ? base : 0;
}

int ReceiverAt(int base) {
  const game::GameState& g = game::Game();
  // A first baseman who made the catch cannot receive his own throw, so the second baseman takes
  // it. With BaseInDanger ruling out the same clash at third, fielder and receiver are always two
  // different men.
  if (base == 1) return g.Play.FielderPosition == kFirstBase ? kSecondBase : kFirstBase;
  if (base == 2) return g.Outcome.BatterHand == 1 ? kShortstop : kSecondBase;
  return kThirdBase;
}

void DoubledOff(int base, int receiver) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // Follows the catch in the cell: a catcher's catch and a throw to the first baseman add "P2 ",
  // "3 " and, further down, "/dp ".
  NoteDigit(receiver);
  // The name is taken while the runner is still on his base, before ClearBase empties it.
  const std::string_view name = game::RunnerName(base);
  play.RunnerNameText = name;
  const int k = store::RandomInt(10);
  const std::string_view opening = k <= 2   ? "and they got "
                                   : k <= 4 ? "and they caught "
                                   : k == 5 ? "to get "
                                            : "to double up ";
  game::AddPlayLine({opening, name, "!"});
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += name;
  description += " out off ";
  description += play.Throw.ThrowBaseWord.View();
  ++c.Outs;
  // Only a runner with a responsible pitcher on record raises this count, while Outs goes up
  // regardless.
  if (c.RunnerResponsiblePitcher[base] > 0) ++c.OutsAfterPlay;
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditPitcherOut();
  // The man who caught the ball gets an assist for the throw on top of the putout already credited
  // for the catch.
  g.Scoring.AssistPosition = play.FielderPosition;
  CreditAssist();
  CreditDoublePlay(play.FielderPosition);
  g.Scoring.PutoutPosition = receiver;
  CreditPutout();
  CreditDoublePlay(receiver);
  AppendNotation("/dp ");
  c.CurrentRunnerBase = base;
  ClearBase();
}

}  // namespace

void ResolvePoppedBunt() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int fielder = CatchingFielder();
  play.FielderPosition = play.HitLocation = fielder;
  const char cell[] = {'P', static_cast<char>('0' + fielder), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " popped a bunt ";
  g.Scoring.PlayDescription += PlaceOf(fielder);
  play.FielderNameText = game::FielderName(fielder);
  TellTheCatch();
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  g.Scoring.PutoutPosition = fielder;
  CreditPutout();
  // With the third out made there is nobody left to double off.
  if (c.Outs >= 3) return;
  const int base = BaseInDanger();
  if (base == 0) return;
  play.Throw.ThrowBaseWord = kBaseWords[static_cast<std::size_t>(base)];
  const int receiver = ReceiverAt(base);
  const std::string_view verb = store::RandomInt(3) == 1 ? "he throws to " : "he fires to ";
  game::AddPlayLine({verb, play.Throw.ThrowBaseWord.View()});
  // Base 1 gives kThrowToFirst itself, base 3 gives kThrowToFirst + 2, so the markers for the
  // three bases must stay consecutive.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst - 1 + base);
  // One throw in two gets the runner, but on a squeeze he is always out.
  const bool out = store::RandomInt(2) == 1 || play.Calls.SqueezeOn;
  if (!out) {
    game::AddPlayLine({"but ", game::RunnerName(base), store::RandomInt(10) <= 2 ? " dove back in" : " got back in time"});
    return;
  }
  DoubledOff(base, receiver);
}

}  // namespace zephra::engine

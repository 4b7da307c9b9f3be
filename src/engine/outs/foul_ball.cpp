/*
 * Tells a foul ball from the draw of its kind to the closing sounds. ResolveFoulBall draws the
 * kind, and a teller for that kind sets the place and adds the lines; the fans and the batter's
 * bat may then get lines of their own. Kind, location, fielder and depth are kept in the current
 * play, where the later steps read them. A fouled bunt and a pop-up that ends as a plain foul
 * leave early and skip the closing steps.
 */
#include <array>
#include <string_view>

#include "engine/outs/foul_ball_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

game::FoulKind DrawKind() {
  const game::GameState& g = game::Game();
  // Draws 1 to 3 make a pop-up, 4 and 5 a liner, 6 to 8 a fly, 9 and 10 a grounder. Each later
  // draw may override what came before, so the last one that hits wins.
  const int k = store::RandomInt(10);
  game::FoulKind kind = k <= 3 ? game::FoulKind::PopUp : k <= 5 ? game::FoulKind::Liner : k <= 8 ? game::FoulKind::Fly : game::FoulKind::Grounder;
  if (store::RandomInt(3) == 1 && g.PitchByPitchMode == 1) kind = game::FoulKind::Back;
  if (store::RandomInt(10) == 1) kind = game::FoulKind::Tip;
  if (store::RandomInt(20000) == 1 && store::Setup().DisplayVideoChalkboard == 0) kind = game::FoulKind::Odd;
  return kind;
}

// Seven of the ten entries are the same line, which makes the fan's catch the usual outcome.
constexpr std::array<std::string_view, 10> kFanLines = {
    "some spilled beer down there",  "almost hit a lady in the front row", "mad scramble for the ball down there",
    "nice catch by a fan down there", "nice catch by a fan down there",    "nice catch by a fan down there",
    "nice catch by a fan down there", "nice catch by a fan down there",    "nice catch by a fan down there",
    "nice catch by a fan down there"};

// A ball into the seats now and then lands among the fans.
void TellTheFans() {
  const game::CurrentPlay& play = game::Game().Play;
  const game::FoulKind kind = play.Foul.Kind;
  const bool intoTheSeats = kind == game::FoulKind::Fly || kind == game::FoulKind::PopUp || kind == game::FoulKind::Liner;
  // One time in 250, and for the three kinds hit into the air. The kind's own teller must have
  // run, since the fan line takes the place of the line it left last.
  if (store::RandomInt(250) != 1 || play.HitLocation == 2 || !intoTheSeats) return;
  game::ReplacePlayLine({kFanLines[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
  if (play.FielderPosition == 2 && store::RandomInt(10) == 1) {
    game::AddPlayLine({"he ran into the batboy!"});
    game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
  }
}

constexpr std::array<std::string_view, 10> kNewBatLines = {
    "he'll stick with it",      "he's satisfied it's okay",       "he'll need a new one",
    "he'll need a new one",     "he'll need a new stick",         "he's heading to the dugout for a new one",
    "he's heading to the dugout for a new one", "he's heading to the dugout for a new one",
    "he'll need a new piece of lumber", "he'll need a new piece of lumber"};

void CloseTheFoul() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::FoulKind kind = play.Foul.Kind;
  game::SetExtraSound(game::CurrentPlayLine(), kind == game::FoulKind::Tip ? game::sound::kOvation : game::sound::kHomeCheer);
  // A liner counts here even when it was placed by an infield line, at 30 or 50.
  const bool intoACorner = play.HitLocation == 70 || play.HitLocation == 90 || kind == game::FoulKind::Liner;
  if (g.Counts.BattingSide == 2 && intoACorner) {
    // The groan belongs to the home side at bat, and it is louder when the ball was nearly long
    // enough for a home run.
    game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kGroan, play.HitDepthDetail == game::BallDepth::LongPlus ? 0.7 : 0.4);
  }
  // One foul in 200 goes on to the bat, but not a tip.
  if (store::RandomInt(200) != 1 || kind == game::FoulKind::Tip) return;
  const std::string_view batter = play.BatterNameText.View();
  game::AddPlayLine({batter, store::RandomInt(10) <= 2 ? " may have broken his bat" : " is checking his bat"});
  game::AddPlayLine({kNewBatLines[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
}

}  // namespace

void ResolveFoulBall() {
  game::CurrentPlay& play = game::Game().Play;
  play.FoulErrorFlag = 1;
  play.Foul.PitchFouled = true;
  play.Foul.Kind = DrawKind();
  // The bunt teller sets its own kind in place of the drawn one and adds its own closing sound.
  if (play.Calls.BuntOn) {
    TellFouledBunt();
    return;
  }
  switch (play.Foul.Kind) {
    case game::FoulKind::Odd: TellOddFoul(); break;
    case game::FoulKind::Fly: TellFoulFly(); break;
    case game::FoulKind::Liner: TellFoulLiner(); break;
    case game::FoulKind::PopUp:
      // False means the chase already told the foul and set its cheer, so the fans and the bat are
      // left out.
      if (!TellFoulPop()) return;
      break;
    default: break;
  }
  // The fans come between the two switches: the kinds that can reach the seats are told by now,
  // and the grounder, the ball fouled back and the tip follow because the fan line does not apply
  // to them.
  TellTheFans();
  switch (play.Foul.Kind) {
    case game::FoulKind::Grounder: TellFoulGrounder(); break;
    case game::FoulKind::Back: TellFouledBack(); break;
    case game::FoulKind::Tip: TellFoulTip(); break;
    default: break;
  }
  CloseTheFoul();
}

}  // namespace zephra::engine

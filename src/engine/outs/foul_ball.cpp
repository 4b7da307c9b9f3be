#include <array>
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outs/foul_ball_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/state.h"
#include "store/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

FoulKind DrawKind() {
  const GameState& g = Game();
  const int k = store::RandomInt(10);
  FoulKind kind = k <= 3 ? FoulKind::PopUp : k <= 5 ? FoulKind::Liner : k <= 8 ? FoulKind::Fly : FoulKind::Grounder;
  if (store::RandomInt(3) == 1 && g.PitchByPitchMode == 1) kind = FoulKind::Back;
  if (store::RandomInt(10) == 1) kind = FoulKind::Tip;
  if (store::RandomInt(20000) == 1 && store::Setup().DisplayVideoChalkboard == 0) kind = FoulKind::Odd;
  return kind;
}

constexpr std::array<std::string_view, 10> kFanLines = {
    "some spilled beer down there",  "almost hit a lady in the front row", "mad scramble for the ball down there",
    "nice catch by a fan down there", "nice catch by a fan down there",    "nice catch by a fan down there",
    "nice catch by a fan down there", "nice catch by a fan down there",    "nice catch by a fan down there",
    "nice catch by a fan down there"};

// A ball into the seats now and then lands among the fans.
void TellTheFans() {
  const CurrentPlay& play = Game().Play;
  const FoulKind kind = play.Foul.Kind;
  const bool intoTheSeats = kind == FoulKind::Fly || kind == FoulKind::PopUp || kind == FoulKind::Liner;
  if (store::RandomInt(250) != 1 || play.HitLocation == 2 || !intoTheSeats) return;
  ReplacePlayLine({kFanLines[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
  if (play.FielderPosition == 2 && store::RandomInt(10) == 1) {
    AddPlayLine({"he ran into the batboy!"});
    SetEffectSound(CurrentPlayLine(), sound::kCollision);
  }
}

constexpr std::array<std::string_view, 10> kNewBatLines = {
    "he'll stick with it",      "he's satisfied it's okay",       "he'll need a new one",
    "he'll need a new one",     "he'll need a new stick",         "he's heading to the dugout for a new one",
    "he's heading to the dugout for a new one", "he's heading to the dugout for a new one",
    "he'll need a new piece of lumber", "he'll need a new piece of lumber"};

void CloseTheFoul() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const FoulKind kind = play.Foul.Kind;
  SetExtraSound(CurrentPlayLine(), kind == FoulKind::Tip ? sound::kOvation : sound::kHomeCheer);
  const bool intoACorner = play.HitLocation == 70 || play.HitLocation == 90 || kind == FoulKind::Liner;
  if (g.Counts.BattingSide == 2 && intoACorner) {
    SetLineCrowd(CurrentPlayLine(), sound::kGroan, play.HitDepthDetail == BallDepth::LongPlus ? 0.7 : 0.4);
  }
  if (store::RandomInt(200) != 1 || kind == FoulKind::Tip) return;
  const std::string_view batter = play.BatterNameText.View();
  AddPlayLine({batter, store::RandomInt(10) <= 2 ? " may have broken his bat" : " is checking his bat"});
  AddPlayLine({kNewBatLines[static_cast<std::size_t>(store::RandomInt(10) - 1)]});
}

}  // namespace

void ResolveFoulBall() {
  CurrentPlay& play = Game().Play;
  play.FoulErrorFlag = 1;
  play.Foul.PitchFouled = true;
  play.Foul.Kind = DrawKind();
  if (play.Calls.BuntOn) {
    TellFouledBunt();
    return;
  }
  switch (play.Foul.Kind) {
    case FoulKind::Odd: TellOddFoul(); break;
    case FoulKind::Fly: TellFoulFly(); break;
    case FoulKind::Liner: TellFoulLiner(); break;
    case FoulKind::PopUp:
      if (!TellFoulPop()) return;
      break;
    default: break;
  }
  TellTheFans();
  switch (play.Foul.Kind) {
    case FoulKind::Grounder: TellFoulGrounder(); break;
    case FoulKind::Back: TellFouledBack(); break;
    case FoulKind::Tip: TellFoulTip(); break;
    default: break;
  }
  CloseTheFoul();
}

}  // namespace zephra::engine

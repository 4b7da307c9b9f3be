/*
 * Carries out the text in `Turns.PlayCall`: PlayCalled reads it and passes it to a defence or an
 * offence function, which sets the flags for the coming pitch. A defence call usually sets the
 * play box again for the offence's answer, and an offence call plays the pitch. `Step.Calling` is
 * switched to the offence around setting the box and mostly put back to the defence afterwards. An
 * internet client plays nothing here: RemoteCall reduces the choice to a text and sends it.
 * PeersCallReceived lets a peer's call into PlayCalled once the field is full.
 */
#include "gamescreen/play_calling/play_called.h"

#include <string>
#include <string_view>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "gamescreen/play_calling/call_vocabulary.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using game::CallingSide;
using game::PitchStrategy;

game::GameState& G() { return game::Game(); }
game::PitchCalls& Calls() { return game::Game().Play.Calls; }
using game::Computer;
bool InternetGame() { return G().IsInternetHost || G().IsInternetClient; }
game::BaseState Bases() { return G().Counts.BaseSituation; }

void Call(CallingSide side) { G().Step.Calling = side; }
void SetPlayBox() { ScreenServiceTable().SetPlayBox(); }
void PlayNextPitch() { ScreenServiceTable().PlayNextPitch(); }

// The one occupied base, 0 with none or several.
int OnlyRunnerBase() {
  if (game::RunnerCount(Bases()) != 1) return 0;
  for (int base = 1; base <= 3; ++base) {
    if (game::Occupied(Bases(), base)) return base;
  }
  return 0;
}

bool NoThrowChecked() {
  const ControlEntry& box = GameScreen().Get("NoThrowCheck");
  // A tick counts only while the box is shown, so one left from an earlier situation has no
  // effect.
  return box.Visible && box.Checked;
}

void PitchCall(PitchStrategy strategy) {
  game::PitchCalls& k = Calls();
  k.IntentionalWalkOn = false;
  k.Strategy = strategy;
  k.NoThrowOn = NoThrowChecked();
  // The calling side is the offence while SetPlayBox runs and the defence again once it returns,
  // so these three steps must keep their order.
  Call(CallingSide::Offense);
  SetPlayBox();
  Call(CallingSide::Defense);
}

// With two outs, the bases empty or a runner on first, the person confirms.
void IntentionalWalk() {
  game::GameState& g = G();
  const game::GameCounts& c = g.Counts;
  // A runner on second alone with one out brings no question. A computer's walk and one in an
  // internet game are not confirmed either.
  const bool ask = !Computer(c.FieldingSide) && !InternetGame() &&
                   (c.Outs == 2 || c.BaseSituation == game::BaseState::Empty || game::Occupied(c.BaseSituation, 1));
  if (ask && !platform::CurrentDialogs().AskYesNo("Please Confirm: Intentional Walk?", "Confirm Choice!")) {
    // PlayCalled has already emptied the list, so after a "No" the box must be set again before
    // another call can be picked.
    SetPlayBox();
    return;
  }
  Calls().NoThrowOn = false;
  Calls().IntentionalWalkOn = true;
  if (!Computer(c.BattingSide)) {
    Call(CallingSide::Offense);
    SetPlayBox();
  } else {
    PlayNextPitch();
  }
  Call(CallingSide::Defense);
}

// The base of the throw: the only runner's, else the one the person picks.
bool ChoosePickoffBase() {
  game::PitchCalls& k = Calls();
  k.Strategy = PitchStrategy::Pickoff;
  k.PickoffTargetBase = OnlyRunnerBase();
  // A base of 0 stands for "not chosen". If it is still 0 after the window, the pickoff is
  // dropped: the strategy returns to normal and the defence gets its box back.
  if (k.PickoffTargetBase == 0) ScreenServiceTable().ShowBBPickoff();
  if (k.PickoffTargetBase != 0) return true;
  k.Strategy = PitchStrategy::Normal;
  Call(CallingSide::Defense);
  SetPlayBox();
  return false;
}

void Pickoff() {
  Calls().NoThrowOn = false;
  if (!ChoosePickoffBase()) return;
  if (!Computer(G().Counts.BattingSide)) {
    Call(CallingSide::Offense);
    SetPlayBox();
    return;
  }
  PlayNextPitch();
  Call(CallingSide::Defense);
}

void PickoffTo(int base) {
  // ReadCall lets only bases 1 to 3 through, so the index is in range. A throw to an empty base is
  // ignored.
  if (G().Counts.RunnerOnBase[base] == 0) return;
  Calls().Strategy = PitchStrategy::Pickoff;
  Calls().PickoffTargetBase = base;
  Call(CallingSide::Offense);
  SetPlayBox();
}

// The runners who go on a hit-and-run: the lead runner of a forced chain.
void RunnersGo() {
  game::PitchCalls& k = Calls();
  const game::BaseState b = Bases();
  k.RunnersGoing = true;
  const bool first = game::Occupied(b, 1);
  const bool second = game::Occupied(b, 2);
  k.RunnerGoing[1] = first;
  k.RunnerGoing[2] = second;
  // The runner on third goes when he is alone or when second is occupied too. With first and third
  // only the runner on first goes; with second and third both do.
  k.RunnerGoing[3] = game::Occupied(b, 3) && (b == game::BaseState::Third || second);
}

int BuntByte(int side, int slot) {
  if (slot < 1 || slot > store::kRosterSlots) return 0;
  return store::Sides().SidePlayers(side, slot).BuntSac;
}

void SuicideBreak() {
  const game::GameCounts& c = G().Counts;
  // All three numbers are drawn even when the first one decides, so each suicide squeeze uses up
  // the same count of random draws.
  const int r1 = store::RandomInt(10);
  const int r2 = store::RandomInt(10);
  const int r3 = store::RandomInt(5);
  if (r1 == 1 || (r3 == 1 && BuntByte(c.BattingSide, c.CurrentBatter) - 10 < r2)) {
    Calls().RunnersGoing = true;
    Calls().RunnerGoing[3] = true;
  }
}

// False when no pitch is thrown: the steal window was cancelled, or the
// remote's call named no runner.
bool Steal(const CallWords& call) {
  game::GameState& g = G();
  game::PitchCalls& k = g.Play.Calls;
  k.RunnersGoing = false;
  // With nobody on, the pitch is still thrown, as a plain one with no runner going.
  if (Bases() == game::BaseState::Empty) return true;
  if (const int base = OnlyRunnerBase(); base != 0) {
    k.RunnersGoing = true;
    k.RunnerGoing = {};
    k.RunnerGoing[base] = true;
    return true;
  }
  // On the host, when its own side is in the field, the batting side and so this call belong to
  // the remote. The steal window is not opened then, and the runners must come from the text.
  const bool remotesCall = g.IsInternetHost && g.Counts.FieldingSide == g.LocalInternetSide;
  if (!remotesCall) {
    // Cleared before the window opens so that no runner from an earlier play is still marked. The
    // window's answer decides whether a pitch follows.
    k.RunnerGoing = {};
    return ScreenServiceTable().ShowBBSTEAL();
  }
  if (call.Kind == CallKind::StealOf) {
    k.RunnerGoing = {};
    for (int base = 1; base <= 3; ++base) {
      // A named base counts only if a runner stands there: "5 Steal-12" with runners on first and
      // third sends the one on first. If nobody is left to go, no pitch is thrown.
      k.RunnerGoing[base] = call.Bases[base] && g.Counts.RunnerOnBase[base] != 0;
      k.RunnersGoing = k.RunnersGoing || k.RunnerGoing[base];
    }
  }
  return k.RunnersGoing;
}

void OffenceCall(const CallWords& call) {
  game::PitchCalls& k = Calls();
  const bool runners = Bases() != game::BaseState::Empty;
  switch (call.Kind) {
    case CallKind::HitAndRun:
      // With the bases empty the call sets no flag and is played as a plain swing.
      if (runners) {
        k.HitAndRunOn = true;
        RunnersGo();
      }
      break;
    case CallKind::RunAndHit:
      if (runners) {
        k.HitAndRunOn = false;
        k.RunAndHitOn = true;
        RunnersGo();
      }
      break;
    case CallKind::BuntSacrifice:
      k.BuntOn = true;
      k.Bunt = game::BuntKind::Sacrifice;
      break;
    case CallKind::BuntForHit:
      k.BuntOn = true;
      k.Bunt = game::BuntKind::ForHit;
      k.SqueezeOn = false;
      break;
    case CallKind::TakePitch:
      k.TakePitchOn = 1;
      break;
    case CallKind::Squeeze:
      k.BuntOn = true;
      k.SqueezeOn = true;
      if (k.Squeeze == game::SqueezeKind::Suicide) SuicideBreak();
      break;
    case CallKind::Steal:
    case CallKind::StealOf:
      // Steal's false returns before PlayNextPitch, so a cancelled steal costs no pitch.
      if (!Steal(call)) {
        Call(CallingSide::Defense);
        return;
      }
      break;
    // A plain hit arrives here: it needs no flag and goes straight to the pitch.
    default:
      break;
  }
  PlayNextPitch();
  Call(CallingSide::Defense);
}

// The remote decides nothing: it clears the calls and sends the text.
void RemoteCall() {
  game::PitchCalls& k = Calls();
  // RemoteCallText looks for a pickoff first, so a pickoff strategy left from an earlier call
  // would hide the runners of a steal.
  k.Strategy = PitchStrategy::Normal;
  k.PickoffAttempt = false;
  k.RunnersGoing = false;
  k.RunnerGoing = {};
  k.NoThrowOn = false;
  k.IntentionalWalkOn = false;
  k.BuntOn = false;
  k.TakePitchOn = 0;
  const CallWords call = ReadCall(G().Turns.PlayCall.View());
  // Bases are asked for only with two or more runners. A lone one needs no digit, since the host
  // finds him through OnlyRunnerBase.
  if (call.Kind == CallKind::Steal && game::RunnerCount(Bases()) >= 2) {
    ScreenServiceTable().ShowBBSTEAL();
    game::CurrentGameView().RefreshGameScreen();
    G().Turns.PlayCall = std::string_view(RemoteCallText());
  }
  if (call.Kind == CallKind::Pickoff) {
    if (!ChoosePickoffBase()) return;
    G().Turns.PlayCall = std::string_view(RemoteCallText());
  }
  const std::string text(G().Turns.PlayCall.View());
  // A steal window closed with no runner marked leaves an empty text, and then nothing is sent.
  if (!text.empty()) ScreenServiceTable().SendPlayCall(text.c_str());
}

bool EveryPositionFilled() {
  const game::GameCounts& c = G().Counts;
  for (int position = 1; position <= 9; ++position) {
    if (c.Fielders(c.FieldingSide, position) == 0) return false;
  }
  return true;
}

}  // namespace

void PeersCallReceived() {
  // An open position sets the play box again instead of carrying out the call.
  if (!EveryPositionFilled()) {
    SetPlayBox();
    return;
  }
  PlayCalled();
}

std::string RemoteCallText() {
  const game::PitchCalls& k = Calls();
  if (k.Strategy == PitchStrategy::Pickoff) {
    return k.PickoffTargetBase >= 1 && k.PickoffTargetBase <= 3 ? "5 PickOff-" + std::to_string(k.PickoffTargetBase)
                                                                 : std::string();
  }
  std::string bases;
  // Counting upward gives the digits in the order ReadCall accepts: runners going from first and
  // third make "5 Steal-13".
  for (int base = 1; base <= 3; ++base) {
    if (k.RunnerGoing[base]) bases += static_cast<char>('0' + base);
  }
  return bases.empty() ? std::string() : "5 Steal-" + bases;
}

void PlayCalled() {
  game::GameState& g = G();
  // A call made while a step still shows its play (it waits for the peer
  // or a person there) would play a pitch inside that one; the step's end
  // opens the box again.
  if (g.Step.PlayUnderWay) {
    game::CurrentGameView().Beep();
    return;
  }
  g.GameUnderWay = true;
  if (!(g.ZoomTarget == std::string_view("N"))) {
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  }
  PlayList().Items.clear();
  GameScreen().SetEnabled("QuickPitchHitCommand", false);
  game::CurrentGameView().ShowPlayBox();
  // The client stops here, so only the host or a local game goes on to play the call.
  if (g.IsInternetClient) {
    RemoteCall();
    return;
  }
  const CallWords call = ReadCall(g.Turns.PlayCall.View());
  switch (call.Kind) {
    case CallKind::None:
      return;
    case CallKind::Pitch:
      PitchCall(call.Strategy);
      return;
    case CallKind::IntentionalWalk:
      IntentionalWalk();
      return;
    case CallKind::Pickoff:
      Pickoff();
      return;
    case CallKind::PickoffTo:
      PickoffTo(call.PickoffBase);
      return;
    // The defence's kinds and None are handled above, so what remains is a call of the offence.
    default:
      OffenceCall(call);
      return;
  }
}

}  // namespace zephra::gamescreen

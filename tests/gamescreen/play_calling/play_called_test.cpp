/*
 * Follows a call from its text in Turns.PlayCall, or from a pick in the box, to the flags in
 * Play.Calls and to what comes next: a play box, a pitch, or a text for the other machine. The
 * services of the fixture only count and answer, so the outcome is read from Calls(), the game
 * state and the recorded dialogs. Resetting Calls() also clears the stored answers, so a test sets
 * its answers after the reset.
 */
#include "gamescreen/play_calling/play_called.h"

#include <gtest/gtest.h>

#include "gamescreen/play_calling/call_picks.h"
#include "gamescreen/play_calling/call_vocabulary.h"
#include "game/helpers/turn_lights.h"
#include "gamescreen/play_calling/play_calling_test.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen::test {
namespace {

using game::PitchStrategy;
using PlayCalledTest = PlayCallingTest;

// Goes past the box and its refusals by putting the text straight where PlayCalled reads it, so a
// test can hand over texts that no button would give.
void Call(std::string_view text) {
  game::Game().Turns.PlayCall = text;
  PlayCalled();
}

TEST_F(PlayCalledTest, PitchCallsSetTheStrategyAndOpenTheOffencesBox) {
  struct Case {
    const char* call;
    PitchStrategy strategy;
  };
  // The wording is not tied to the list: "2 Pitch Around" is the long form of "2 Around", and
  // trailing blanks do no harm.
  for (const Case& c : {Case{"1 Pitch", PitchStrategy::Normal}, Case{"2 Pitch Around", PitchStrategy::Around},
                        Case{"3 Aggressive  ", PitchStrategy::Aggressive},
                        Case{"6 PitchOut", PitchStrategy::Pitchout}}) {
    Calls() = {};
    // None of the cases expects this strategy, so a call that left the field untouched would fail.
    game::Game().Play.Calls.Strategy = PitchStrategy::Pickoff;
    Call(c.call);
    EXPECT_EQ(game::Game().Play.Calls.Strategy, c.strategy) << c.call;
    EXPECT_EQ(Calls().playBoxes, 1) << c.call;
    EXPECT_EQ(Calls().pitches, 0) << c.call;
    EXPECT_EQ(game::Game().Step.Calling, game::CallingSide::Defense);
  }
  EXPECT_TRUE(game::Game().GameUnderWay);
}

TEST_F(PlayCalledTest, NoThrowIsTakenOnlyWhileItsBoxShowsChecked) {
  PutRunners("1");
  GameScreen().SetVisible("NoThrowCheck", true);
  GameScreen().SetChecked("NoThrowCheck", true);
  Call("1 Pitch");
  EXPECT_TRUE(game::Game().Play.Calls.NoThrowOn);
  // The check mark itself stays set; hiding the box is enough to make it not count.
  GameScreen().SetVisible("NoThrowCheck", false);
  Call("1 Pitch");
  EXPECT_FALSE(game::Game().Play.Calls.NoThrowOn);
}

TEST_F(PlayCalledTest, IntentionalWalkIsConfirmedWithTwoOutsTheBasesEmptyOrFirstTaken) {
  struct Case {
    const char* bases;
    int outs;
    bool asked;
  };
  // With first open, a runner on base and fewer than two outs, the walk is called without a
  // question. "13" with nobody out is asked for because of first base alone.
  for (const Case& c : {Case{"2", 1, false}, Case{"2", 2, true}, Case{"", 0, true}, Case{"13", 0, true},
                        Case{"23", 1, false}}) {
    Calls() = {};
    dialogs_.shown.clear();
    // Assigned and not appended, so an answer left over from a case that asked nothing does not
    // pile up.
    dialogs_.yesNoAnswers = {true};
    PutRunners(c.bases);
    game::Game().Counts.Outs = c.outs;
    game::Game().Play.Calls.IntentionalWalkOn = false;
    Call("4 Int BB");
    ASSERT_EQ(dialogs_.shown.size(), c.asked ? 1u : 0u) << c.bases << " " << c.outs;
    if (c.asked) {
      EXPECT_EQ(dialogs_.shown[0].text, "Please Confirm: Intentional Walk?");
      EXPECT_EQ(dialogs_.shown[0].title, "Confirm Choice!");
    }
    EXPECT_TRUE(game::Game().Play.Calls.IntentionalWalkOn) << c.bases;
    EXPECT_EQ(Calls().playBoxes, 1);
  }

  // "No" brings the defence's box back with no walk called.
  Calls() = {};
  dialogs_.yesNoAnswers = {false};
  // The last case left runners on second and third, which asks nothing with one out; the second
  // out brings the question.
  game::Game().Counts.Outs = 2;
  game::Game().Play.Calls.IntentionalWalkOn = false;
  Call("4 Int BB");
  EXPECT_FALSE(game::Game().Play.Calls.IntentionalWalkOn);
  EXPECT_EQ(Calls().playBoxes, 1);
  EXPECT_EQ(Calls().pitches, 0);
}

TEST_F(PlayCalledTest, PickoffAsksTheBaseOnlyWithSeveralRunners) {
  PutRunners("2");
  // With a single runner the target base is read from the bases, here 2, and the window stays
  // closed.
  Call("5 PickOff");
  EXPECT_EQ(game::Game().Play.Calls.PickoffTargetBase, 2);
  EXPECT_EQ(Calls().pickoffs, 0);
  EXPECT_EQ(game::Game().Play.Calls.Strategy, PitchStrategy::Pickoff);

  // Cancelled: no strategy, the defence calls again.
  PutRunners("23");
  Calls() = {};
  Calls().pickoffAnswer = 0;
  Call("5 PickOff");
  EXPECT_EQ(Calls().pickoffs, 1);
  // The call before this one left Pickoff in the field, so Normal shows that cancelling also takes
  // the old strategy away.
  EXPECT_EQ(game::Game().Play.Calls.Strategy, PitchStrategy::Normal);
  EXPECT_EQ(game::Game().Step.Calling, game::CallingSide::Defense);
  EXPECT_EQ(Calls().playBoxes, 1);
}

TEST_F(PlayCalledTest, HitAndRunSendsTheForcedRunners) {
  struct Case {
    const char* bases;
    bool going[4];
  };
  // The rearmost runner goes, and with him those on the bases directly ahead up to the first gap.
  // "13" has its gap at second, so the runner on third stays; "23" has none, so both go.
  for (const Case& c : {Case{"1", {false, true, false, false}}, Case{"13", {false, true, false, false}},
                        Case{"3", {false, false, false, true}}, Case{"23", {false, false, true, true}},
                        Case{"123", {false, true, true, true}}}) {
    PutRunners(c.bases);
    game::Game().Play.Calls = {};
    Call("2 Hit + Run");
    const game::PitchCalls& k = game::Game().Play.Calls;
    EXPECT_TRUE(k.HitAndRunOn && k.RunnersGoing) << c.bases;
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(k.RunnerGoing[base], c.going[base]) << c.bases << base;
  }
  // The text is a valid call, but with nobody on base neither flag is set.
  PutRunners("");
  game::Game().Play.Calls = {};
  Call("6 Run + Hit");
  EXPECT_FALSE(game::Game().Play.Calls.RunAndHitOn);
  EXPECT_FALSE(game::Game().Play.Calls.RunnersGoing);
}

TEST_F(PlayCalledTest, CancelledStealPlaysNoPitch) {
  PutRunners("13");
  ShowOffenceBox();
  // stealChosen is still false from SetUp, so the window is opened and counted but answers false,
  // and the call ends there.
  Call("5 Steal");
  EXPECT_EQ(Calls().steals, 1);
  EXPECT_EQ(Calls().pitches, 0);
  EXPECT_EQ(game::Game().Step.Calling, game::CallingSide::Defense);

  Calls() = {};
  Calls().stealChosen = true;
  Calls().stealGoes[3] = true;
  Call("5 Steal");
  EXPECT_EQ(Calls().pitches, 1);
  EXPECT_TRUE(game::Game().Play.Calls.RunnerGoing[3]);

  // Answered with no runner marked: the pitch is thrown, nobody going.
  Calls() = {};
  Calls().stealChosen = true;
  Call("5 Steal");
  EXPECT_EQ(Calls().pitches, 1);
  EXPECT_FALSE(game::Game().Play.Calls.RunnersGoing);
}

TEST_F(PlayCalledTest, RemoteSendsItsStealAsTheRunnersGoing) {
  game::Game().IsInternetClient = true;
  PutRunners("12");
  Calls().stealChosen = true;
  Calls().stealGoes[1] = Calls().stealGoes[2] = true;
  Call("5 Steal");
  ASSERT_EQ(Calls().sent.size(), 1u);
  // The choice travels inside the text: a dash, then the bases of the runners going. The pitch is
  // not played on this machine.
  EXPECT_EQ(Calls().sent[0], "5 Steal-12");
  EXPECT_EQ(Calls().pitches, 0);

  // One runner: the call goes as it is; a cancelled choice sends nothing.
  Calls() = {};
  PutRunners("2");
  Call("5 Steal");
  // stealChosen is false after the reset, so asking the window would have cancelled the call. That
  // the text goes out shows a single runner needs no choice.
  EXPECT_EQ(Calls().sent, std::vector<std::string>{"5 Steal"});
  Calls() = {};
  PutRunners("23");
  Call("5 Steal");
  EXPECT_TRUE(Calls().sent.empty());
  Calls() = {};
  // Second and third are still taken from the step above, so the pickoff has to ask, and the
  // answer 3 follows the dash.
  Calls().pickoffAnswer = 3;
  Call("5 PickOff");
  EXPECT_EQ(Calls().sent, std::vector<std::string>{"5 PickOff-3"});
}

TEST_F(PlayCalledTest, HostDecodesTheRemotesStealWithoutAWindow) {
  game::GameState& g = game::Game();
  g.IsInternetHost = true;
  g.LocalInternetSide = 2;  // the host fields
  PutRunners("12");
  Call("5 Steal-12");
  EXPECT_EQ(Calls().steals, 0);
  EXPECT_EQ(Calls().pitches, 1);
  EXPECT_TRUE(g.Play.Calls.RunnerGoing[1] && g.Play.Calls.RunnerGoing[2]);
  EXPECT_FALSE(g.Play.Calls.RunnerGoing[3]);

  // A runner the bases do not hold is not sent, and a text outside the
  // calls does nothing at all.
  Calls() = {};
  g.Play.Calls = {};
  // First and second are still taken: the 1 is carried out, while the 3 is dropped without
  // spoiling the call.
  Call("5 Steal-13");
  EXPECT_FALSE(g.Play.Calls.RunnerGoing[3]);
  EXPECT_TRUE(g.Play.Calls.RunnerGoing[1]);
  // The texts are wrong in different ways: a base 4, bases in descending order, a pickoff at base
  // 9, a call number 9, and a small letter where the call has a capital.
  for (const char* junk : {"5 Steal-4", "5 Steal-21", "5 PickOff-9", "9 Hit", "1 pitch"}) {
    Calls() = {};
    Call(junk);
    EXPECT_EQ(Calls().pitches + Calls().playBoxes, 0) << junk;
    EXPECT_EQ(ReadCall(junk).Kind, CallKind::None) << junk;
  }
  // Another wording of call 3 is read too, and gives the same strategy as "3 Aggressive".
  EXPECT_EQ(ReadCall("3 Pitch To Contact").Strategy, PitchStrategy::Aggressive);
}

TEST_F(PlayCalledTest, SuicideSqueezeDrawsForTheRunnerBreak) {
  PutRunners("3");
  game::PitchCalls& k = game::Game().Play.Calls;
  k.Squeeze = game::SqueezeKind::Safety;
  Call("8 Squeeze");
  // A safety squeeze sets the bunt and squeeze flags but sends no runner with the pitch.
  EXPECT_TRUE(k.BuntOn && k.SqueezeOn);
  EXPECT_FALSE(k.RunnersGoing);
  // Three draws a suicide squeeze, whatever they give.
  int broke = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    store::SeedRandom(seed);
    // k refers to the live calls, so this wipes what the last round set, the squeeze kind
    // included; the kind has to be given again afterwards.
    k = {};
    k.Squeeze = game::SqueezeKind::Suicide;
    Call("8 Squeeze");
    broke += k.RunnerGoing[3] ? 1 : 0;
  }
  // The break is a matter of chance, so only its limits are checked: over forty fixed seeds the
  // runner must go at least once and stay at least once.
  EXPECT_GT(broke, 0);
  EXPECT_LT(broke, 40);
}

TEST_F(PlayCalledTest, ComputerCallHandsOverTheAwaitedSideOnce) {
  ShowOffenceBox();
  ComputerCall();
  const game::GameState& g = game::Game();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Computer);
  // The visitors, side 1, were awaited, so the mark for a single computer call is set for them and
  // not for side 2.
  EXPECT_TRUE(g.Step.ComputerCallOnce[1]);
  EXPECT_FALSE(g.Step.ComputerCallOnce[2]);
  EXPECT_EQ(Calls().playBoxes, 1);
  EXPECT_FALSE(CallButtonEnabled(1));
}

// In an internet game each machine manages one side. While the other
// machine's side calls, every way a call can reach this machine's box is
// refused: the box shows the calls, for the peer's call to be checked
// against, but none is carried out here.
TEST_F(PlayCalledTest, NoRouteOfTheBoxCallsForThePeersSide) {
  struct Route {
    const char* name;
    void (*make)();
  };
  const Route routes[] = {
      {"a pick of the list", [] { PickCall(1); }},
      {"a button", [] { CallButtonClicked(1); }},
      {"a digit key", [] { PlayListKey('1'); }},
      {"the quick call", [] { QuickPitchHit(); }},
      {"the computer's call", [] { ComputerCall(); }},
  };
  game::GameState& g = game::Game();
  for (const bool host : {true, false}) {
    for (const Route& route : routes) {
      g.IsInternetHost = host;
      g.IsInternetClient = !host;
      g.LocalInternetSide = 2;  // the home side fields; the visitors bat
      // What the checks below read is put back for each route, so that a route which got through
      // cannot colour the result of the next.
      g.SideManagerType[1] = game::ManagerType::Human;
      g.Turns.PlayCall.Clear();
      Calls() = {};
      view_.beeps = 0;
      ShowOffenceBox();
      game::SetTurnLights(false);
      // Has to follow ShowOffenceBox, because filling the box enables the buttons that the hold
      // must turn off.
      HoldCallsForPeer();
      route.make();
      const std::string what = std::string(host ? "host, " : "remote, ") + route.name;
      EXPECT_EQ(Calls().pitches + Calls().playBoxes, 0) << what;
      EXPECT_TRUE(Calls().sent.empty()) << what;
      EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human) << what;
      EXPECT_TRUE(g.Turns.PlayCall.Empty()) << what;
      EXPECT_GE(view_.beeps, 1) << what;
      EXPECT_FALSE(CallButtonEnabled(1)) << what;
      // The two questions differ while calls are held: the button is off for this machine's user,
      // yet the call still counts as one the situation offers.
      EXPECT_TRUE(CallOffered(1)) << what;
    }
  }

  // At its own side's call the same pick plays.
  g.IsInternetHost = true;
  g.IsInternetClient = false;
  g.LocalInternetSide = 1;
  Calls() = {};
  ShowOffenceBox();
  game::SetTurnLights(true);
  PickCall(1);
  EXPECT_EQ(Calls().pitches, 1);
}

TEST_F(PlayCalledTest, PickRefusesDisabledButtonsAndIncompleteLineups) {
  ShowDefenceBox();
  PickCall(5);  // no runner: no pickoff
  EXPECT_EQ(view_.beeps, 1);
  EXPECT_EQ(Calls().playBoxes, 0);

  game::Game().Counts.Fielders(2, 6) = 0;
  // Slot 0 at position 6 counts as nobody playing there, and the message names the position in
  // words.
  PickCall(1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Missing a Shortstop!");
  EXPECT_EQ(dialogs_.shown[0].title, "Warning!");
  // Puts back what SetUp gave: batting spot 5 plays position 6. Without it the gap in the lineup
  // could refuse the next pick before the runner is looked at.
  game::Game().Counts.Fielders(2, 6) = 5;

  // Side 1, slot 11 is the player PutRunners places on first.
  store::Sides().UsedInGame(1, 11) = 1;
  PutRunners("1");
  ShowDefenceBox();
  PickCall(1);
  EXPECT_EQ(dialogs_.shown.back().text, "The Injured Runner Must Be Replaced!");
  EXPECT_EQ(Calls().playBoxes, 0);
}

TEST_F(PlayCalledTest, PitcherWarningStopsTheFirstPickOnly) {
  store::Setup().WarnMeBeforeMyPitcherBats = 1;
  // SetUp gives batting spot 9 fielding position 1, so this spot is the pitcher's.
  game::Game().Counts.BattingSpot[1] = 9;  // the pitcher bats ninth
  ShowOffenceBox();
  PickCall(1);
  EXPECT_EQ(dialogs_.shown.back().text, "My Pitcher Is About To Hit!");
  EXPECT_EQ(Calls().pitches, 0);
  PickCall(1);
  EXPECT_EQ(Calls().pitches, 1);
}

TEST_F(PlayCalledTest, RiskySqueezeIsAskedAndItsKindChosen) {
  PutRunners("3");
  store::Sides().SidePlayers(1, 1).BuntSac = 101;  // bunt rating 1
  store::Sides().SidePlayers(1, 1).LastName.Set("Hughes");
  // Slot 13 is the runner PutRunners places on third, and slot 1 is the batter; the question names
  // these two with their ratings.
  store::Sides().SidePlayers(1, 13).BaseRun = 8;
  store::Sides().SidePlayers(1, 13).LastName.Set("Moss");
  ShowOffenceBox();
  dialogs_.yesNoAnswers = {false};
  PickCall(8);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Continue with risky play call?\r\n\r\nHughes Bunt: 1\r\nMoss Run: 8\r\n");
  EXPECT_EQ(Calls().squeezes, 0);

  // Yes, then the squeeze window closed without a kind: no call.
  dialogs_.yesNoAnswers = {true};
  PickCall(8);
  EXPECT_EQ(Calls().squeezes, 1);
  EXPECT_EQ(Calls().pitches, 0);
  Calls().squeezeAnswer = game::SqueezeKind::Safety;
  // The question returns with each risky pick, so a new answer is needed although the last one was
  // yes.
  dialogs_.yesNoAnswers = {true};
  PickCall(8);
  EXPECT_EQ(Calls().pitches, 1);
}

}  // namespace
}  // namespace zephra::gamescreen::test

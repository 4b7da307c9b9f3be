#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/internet/internet_pair.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::exchange {
namespace {

class HoldRecorder : public test::PlayViewRecorder {
 public:
  void ShowFirstBaseHold(game::FirstBaseHold hold) override { shown = hold; }
  void ShowHoldTip(std::string_view tip) override { this->tip = std::string(tip); }
  // The game screen's redraw, which leaves the side cursor past the last side.
  void RefreshGameScreen() override {
    if (moveCursor) store::Cursor().CurrentSide = 3;
  }
  bool moveCursor = false;
  game::FirstBaseHold shown = game::FirstBaseHold::None;
  std::string tip;
};

// The remote (side 2) is in the field and its call is awaited.
class LineupPlayCallTest : public test::InternetPairTest {
 protected:
  void SetUp() override {
    test::InternetPairTest::SetUp();
    game::GameState& g = game::Game();
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    g.Turns.SideToCall = 2;
    g.Step.Calling = game::CallingSide::Defense;
    OfferCalls({"1 Pitch", "2 Pitch Out", "3 Pitch Around", "4 Int BB", "5 PickOff-1", "6-PitchOut"}, 0);
  }
  // The host's play box lists `items`, each button enabled but button `off`.
  static void OfferCalls(std::vector<std::string> items, int off) {
    gamescreen::PlayList().Items = items;
    for (int n = 1; n <= static_cast<int>(items.size()); ++n) {
      const std::string button = "Command2(" + std::to_string(n) + ")";
      gamescreen::GameScreen().SetVisible(button, true);
      gamescreen::GameScreen().SetEnabled(button, n != off);
      gamescreen::PlayList().Offered[static_cast<std::size_t>(n)] = n != off;
    }
  }
  void RemoteCalls(std::string_view call) {
    BeRemote();
    SendPlayCall(std::string(call).c_str());
    ToHost();
  }
  HoldRecorder view_;
};

TEST_F(LineupPlayCallTest, APitchoutOnThreeBallsIsCarriedOutAsAPitch) {
  struct Case {
    std::string_view call;
    int balls;
    std::string_view carried;
  };
  for (const Case c : {Case{"6-PitchOut", 3, "1 Pitch"}, Case{"6-PitchOut", 2, "6-PitchOut"}, Case{"4 Int BB", 0, "4 Int BB"}}) {
    SCOPED_TRACE(c.call);
    Called().clear();
    game::Game().Counts.Balls = c.balls;
    RemoteCalls(c.call);
    EXPECT_EQ(game::Game().Turns.PlayCall.View(), c.carried);
    EXPECT_EQ(Called(), std::vector<std::string>{"play called"});
  }
  EXPECT_TRUE(game::Game().Play.Calls.IntentionalWalkOn);
}

TEST_F(LineupPlayCallTest, ACallTheHostsBoxDoesNotOfferIsRefused) {
  game::Game().Turns.PlayCall = std::string_view("1 Pitch");
  OfferCalls({"1 Pitch", "2 Pitch Out", "3 Pitch Around", "4 Int BB", "5 PickOff-1"}, 5);
  RemoteCalls("5 PickOff-1");
  game::Game().Turns.SideToCall = 1;  // the host's own call is awaited
  RemoteCalls("2 Pitch");
  EXPECT_EQ(game::Game().Turns.PlayCall.View(), "1 Pitch");
  EXPECT_TRUE(Called().empty());
}

TEST_F(LineupPlayCallTest, TheRemotesHoldChangeMovesTheHeldChance) {
  struct Case {
    game::FirstBaseHold from;
    game::FirstBaseHold to;
    int percent;
    int after;
    std::string_view tip;
  };
  const Case cases[] = {
      {game::FirstBaseHold::Holding, game::FirstBaseHold::Behind, 90, 99, "Playing behind the runner"},
      {game::FirstBaseHold::Behind, game::FirstBaseHold::Holding, 10, 1, "Holding the runner"},
      {game::FirstBaseHold::Behind, game::FirstBaseHold::Behind, 50, 50, ""},
  };
  for (const Case& c : cases) {
    game::GameState& g = game::Game();
    view_.tip.clear();
    g.Records.BasePercent[1] = c.percent;
    g.Play.Calls.FirstBaseHoldMode = c.to;
    BeRemote();
    SendPlayCall("1 Pitch");
    g.Play.Calls.FirstBaseHoldMode = c.from;
    ToHost();
    EXPECT_EQ(g.Records.BasePercent[1], c.after);
    EXPECT_EQ(view_.tip, c.tip);
  }
  EXPECT_EQ(view_.shown, game::FirstBaseHold::Holding);
}

// A pitching change the remote makes is told at the host as a play line
// and logged; the remote's lineup may not bring back a removed player nor
// move the host's runners.
TEST_F(LineupPlayCallTest, TheRemotesNewPitcherIsAnnouncedAtTheHost) {
  game::GameState& g = game::Game();
  store::Sides().SideTeam[2] = 41;
  store::Teams(41).City.Set("Boston");
  store::Sides().SidePlayers(2, 23).FirstName.Set("Cy");
  store::Sides().SidePlayers(2, 23).LastName.Set("Young");
  g.GameUnderWay = true;
  g.Counts.Inning = 4;
  g.Counts.RunnerOnBase[1] = 9;
  g.Counts.Fielders(2, 1) = 11;
  g.PitchersUsedCount[2] = 1;
  g.PitchersUsed(2, 1) = 11;
  BeRemote();
  g.Counts.Fielders(2, 1) = 23;
  g.Counts.RunnerOnBase[1] = 0;
  g.Records.PendingEntryCode = 91;
  SendLineup();
  g.Counts.Fielders(2, 1) = 11;
  g.Counts.RunnerOnBase[1] = 9;
  ToHost();
  EXPECT_EQ(g.Counts.Fielders(2, 1), 23);
  EXPECT_EQ(g.Counts.RunnerOnBase[1], 9);
  EXPECT_EQ(g.PitchersUsedCount[2], 2);
  EXPECT_EQ(g.PitchersUsed(2, 2), 23);
  ASSERT_EQ(g.Play.PlayLineCount, 1);
  EXPECT_EQ(game::PlayLineText(1), "Cy Young is now pitching for Boston");
  EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Description.Str(), ">Young pitching");
  EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Inning, 199);
  ASSERT_FALSE(host_->sent.empty());
  EXPECT_EQ(host_->sent.back().substr(0, 6), "UPDATE");
}

TEST_F(LineupPlayCallTest, TheHostRefusesALineupThatRevivesARemovedPlayer) {
  game::GameState& g = game::Game();
  g.Counts.BattingOrder(2, 4) = 30;
  store::Sides().UsedInGame(2, 31) = 1;  // left the game earlier
  BeRemote();
  g.Counts.BattingOrder(2, 4) = 31;
  store::Sides().UsedInGame(2, 31) = 0;
  SendLineup();
  g.Counts.BattingOrder(2, 4) = 30;
  store::Sides().UsedInGame(2, 31) = 1;
  ToHost();
  EXPECT_EQ(g.Counts.BattingOrder(2, 4), 30);
  EXPECT_EQ(store::Sides().UsedInGame(2, 31), 1);
}

// The remote at bat sends in a pinch runner: the host puts him on the base
// of the runner he replaced in the batting order, a hurt runner or not; a
// runner the remote names elsewhere moves nothing at the host.
TEST_F(LineupPlayCallTest, TheRemotesPinchRunnerTakesHisBaseAtTheHost) {
  struct Case {
    const char* name;
    int base;
    int runner;      // on the base at the host
    bool stillBats;  // the runner keeps his spot in the remote's lineup
    int named;       // the runner the remote names on that base
    bool namedBats;  // the named runner holds a spot in the remote's lineup
    int after;
  };
  // The runners' steal chances are worked out again for a new runner.
  static int chancesWorkedOut = 0;
  const game::GameServices kept = game::Services();
  game::Services().CalcStealChances = [] { ++chancesWorkedOut; };
  const Case cases[] = {
      {"a pinch runner for the hurt runner", 1, 31, false, 40, true, 40},
      {"a pinch runner on third", 3, 31, false, 40, true, 40},
      {"a runner put on an empty base", 2, 0, false, 40, true, 0},
      {"a runner swapped for one who bats", 1, 31, true, 40, true, 31},
      {"a bench player who does not bat", 1, 31, false, 40, false, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chancesWorkedOut = 0;
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Inning = 5;
    g.Counts.BattingSide = 2;
    g.Counts.FieldingSide = 1;
    g.Counts.RunnerOnBase = {};
    BeRemote();
    g.Counts.BattingOrder(2, 9) = c.stillBats ? c.runner : c.namedBats ? c.named : 0;
    g.Counts.BattingOrder(2, 8) = c.stillBats && c.namedBats ? c.named : 0;
    g.Counts.RunnerOnBase[c.base] = c.named;
    SendLineup();
    g.Counts.RunnerOnBase[c.base] = c.runner;
    g.Counts.BattingOrder(2, 9) = c.runner;
    if (c.runner != 0) store::Sides().UsedInGame(2, c.runner) = 1;
    ToHost();
    EXPECT_EQ(g.Counts.RunnerOnBase[c.base], c.after);
    EXPECT_EQ(chancesWorkedOut, c.after != c.runner ? 1 : 0);
    if (c.runner != 0) store::Sides().UsedInGame(2, c.runner) = 0;
  }
  game::Services() = kept;
}

// The game screen's redraw leaves the side cursor past the last side. A
// lineup from the peer before the first pitch is redrawn while the host's
// roster is open: the roster goes on with the host's side.
TEST_F(LineupPlayCallTest, ALineupBeforeTheGameLeavesTheHostsRosterOnTheHostsSide) {
  view_.moveCursor = true;
  store::Sides().SideTeam[1] = 1;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = 1;
  BeRemote();
  game::Game().Counts.Fielders(2, 1) = 16;
  SendLineup();
  ToHost();
  EXPECT_EQ(game::Game().Counts.Fielders(2, 1), 16);
  EXPECT_EQ(store::Cursor().CurrentSide, 1);
  EXPECT_EQ(store::Cursor().CurrentTeam, 1);
}

TEST_F(LineupPlayCallTest, ThePlayBoxOpensTheRemotesBoxWithTheHostsCount) {
  game::GameState& g = game::Game();
  g.Counts.Balls = 2;
  g.Counts.Strikes = 1;
  g.Records.BasePercent[2] = -5;
  g.Counts.Fielders(2, 1) = 14;
  g.PitchesThrown(2, 14) = 77;
  SendPlayBox();
  ASSERT_EQ(host_->sent.size(), 1u);
  EXPECT_EQ(host_->sent[0].size(), 337u);
  g.Counts.Balls = 0;
  g.Counts.Strikes = 0;
  g.Records.BasePercent[2] = 40;
  g.PitchesThrown(2, 14) = 0;
  g.GameInProgress = true;
  store::Sides().SideTeam[1] = 1;
  store::Sides().SideTeam[2] = 41;
  gamescreen::PlayList().Items.clear();
  ToRemote();
  EXPECT_EQ(g.Counts.Balls, 2);
  EXPECT_EQ(g.Counts.Strikes, 1);
  EXPECT_EQ(g.Records.BasePercent[2], 0);
  EXPECT_EQ(g.PitchesThrown(2, 14), 77);
  // The remote's play box is set: its calls are listed.
  EXPECT_FALSE(gamescreen::PlayList().Items.empty());
}

// The remote's weather picture follows the host's sky once play is under way.
TEST_F(LineupPlayCallTest, ThePlayBoxGivesTheRemoteTheHostsWeatherLevel) {
  struct Case {
    std::string_view sky;
    int rainChance;
    int levelBefore;
    int level;
  };
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameUnderWay = true;
  g.Weather.Temperature = 70;
  store::Sides().SideTeam[1] = 1;
  store::Sides().SideTeam[2] = 41;
  for (const Case c : {Case{"Rain", 0, 0, 6}, Case{"Threatening", 60, 0, 3}, Case{"Heavy Snow", 0, 0, 7},
                       Case{"None", 0, 5, 0}}) {
    SCOPED_TRACE(c.sky);
    BeHost();
    g.Weather.Precipitation = c.sky;
    g.Weather.RainChance = c.rainChance;
    host_->sent.clear();
    SendPlayBox();
    ASSERT_EQ(host_->sent.size(), 1u);
    g.Weather.RainChance = 0;
    g.Weather.WeatherLevel = c.levelBefore;
    ToRemote();
    EXPECT_EQ(g.Weather.RainChance, c.rainChance);
    EXPECT_EQ(g.Weather.WeatherLevel, c.level);
  }
}

}  // namespace
}  // namespace zephra::exchange

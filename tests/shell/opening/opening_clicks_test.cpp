/*
 * Clicks on the opening screen's standings are run here against the shipped demo league. The click
 * table sets screen, game and side state for a case, sends one click, and reads back what changed.
 * RecordRoster is handed over in place of the roster window, so it runs in the middle of a click
 * and notes what holds at that moment. A second test feeds caption texts to the caption click and
 * checks which standings the news view then shows.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "season/autoplay/autoplay_state.h"
#include "shell/opening/opening_clicks.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

int rostersOpened = 0;
int rosterTeam = 0;
bool blockedWhileOpen = false;

// The refresh block is lifted again by the time StandingsLabelClick returns, so it can only be
// seen from inside this callback. The counter tells a click that opened nothing from one that
// opened twice.
void RecordRoster() {
  ++rostersOpened;
  rosterTeam = store::Sides().SideTeam[1];
  blockedWhileOpen = store::Screen().RefreshBlocked;
}

class OpeningClicksTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    rostersOpened = 0;
    rosterTeam = 0;
    blockedWhileOpen = false;
  }
  void TearDown() override {
    ResetShellState();
    DataTreeTest::TearDown();
  }
};

TEST_F(OpeningClicksTest, ATeamRowOpensItsRosterAndOtherClicksDoNothing) {
  int team = 0;
  // The loop condition ends the search at the first team in the league; team stays 0 when there is
  // none.
  for (int t = 1; t <= 80 && team == 0; ++t) team = store::Teams(t).InLeague == 1 ? t : 0;
  ASSERT_NE(team, 0);
  struct Case {
    const char* what;
    int kind;
    bool inGame;
    bool busy;
    bool internet;
    bool disconnect;  // the answer to "Disconnect?"
    bool opens;
  };
  const Case cases[] = {
      {"team row", 1, false, false, false, false, true},
      {"header", 0, false, false, false, false, false},
      {"during a game", 1, true, false, false, false, false},
      {"busy pointer", 1, false, true, false, false, false},
      {"internet game kept", 1, false, false, true, false, false},
      {"internet game dropped", 1, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    rostersOpened = 0;
    dialogs_.shown.clear();
    store::Screen() = {};
    game::GameState& g = game::Game();
    g.GameInProgress = c.inGame;
    g.IsInternetHost = c.internet;
    // Seeded with values other than the cleared ones, so an opening click must visibly zero the
    // batting spot, stop the autoplay timer and let side two go. An internet game that is kept
    // opens nothing, yet still turns side two's 5 into 0.
    g.Counts.BattingOrder(1, 1) = 7;
    season::RunState().AutoPlayTimerOn = true;
    store::Sides().SideTeam[2] = 5;
    dialogs_.yesNoAnswers = {c.disconnect};
    StandingsLabelClick(c.kind, team, c.busy, RecordRoster);
    EXPECT_EQ(rostersOpened, c.opens ? 1 : 0) << c.what;
    EXPECT_EQ(dialogs_.shown.size(), c.internet ? 1u : 0u) << c.what;
    EXPECT_EQ(g.IsInternetHost, c.internet && !c.disconnect) << c.what;
    if (c.opens) {
      EXPECT_EQ(rosterTeam, team) << c.what;
      EXPECT_EQ(store::Cursor().CurrentTeam, team) << c.what;
      EXPECT_TRUE(blockedWhileOpen) << c.what;
      EXPECT_FALSE(store::Screen().RefreshBlocked) << c.what;
      EXPECT_TRUE(store::Screen().RefreshSkipOnce) << c.what;
      EXPECT_EQ(g.Counts.BattingOrder(1, 1), 0) << c.what;
      EXPECT_FALSE(season::RunState().AutoPlayTimerOn) << c.what;
    } else {
      EXPECT_FALSE(store::Screen().RefreshSkipOnce) << c.what;
    }
    // The second side is let go unless the click is ignored outright.
    EXPECT_EQ(store::Sides().SideTeam[2], c.inGame || c.busy ? 5 : 0) << c.what;
    g.GameInProgress = false;
    g.IsInternetHost = false;
  }
}

// The first three rows start from the opposite of the expected value, so a click that does nothing
// fails them. An empty caption and one naming neither kind leave the flag as it was.
TEST_F(OpeningClicksTest, TheCaptionSwapsRealAndReplayStandings) {
  const struct {
    const char* caption;
    bool before;
    bool after;
  } cases[] = {
      {" Replay Standings - Apr  5 ", false, true},
      {" Replay Standings - Final ", false, true},
      {" Real Standings ", true, false},
      {"", true, true},
      {" Standings ", false, false},
  };
  for (const auto& c : cases) {
    NewsView().ShowRealStandings = c.before;
    StandingsCaptionClick(c.caption);
    EXPECT_EQ(NewsView().ShowRealStandings, c.after) << c.caption;
  }
}

}  // namespace
}  // namespace zephra::shell

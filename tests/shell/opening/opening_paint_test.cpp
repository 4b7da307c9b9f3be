#include <gtest/gtest.h>

#include <optional>

#include "game/state.h"
#include "shell/news/set_news.h"
#include "shell/opening/opening_paint.h"
#include "shell/state.h"
#include "store/league/league_tables.h"
#include "store/setup/screen_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

class OpeningPaintTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    LoadLeagueForNews();
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    rules.LegacySeasonNumber = 2;
    rules.HideRealStats = 1;
  }
};

// The heading runs past a game that is not on screen; the halves' frame
// past all but an internet host's game; the league's own parts only when
// nothing holds them off, an internet connection with no game included.
TEST_F(OpeningPaintTest, EachHoldStopsThePaintWhereItsStepEnds) {
  enum Kind { None, Heading, Frame, Full };
  struct Case {
    const char* what;
    void (*set)();
    Kind reach;
  };
  const Case cases[] = {
      {"nothing holds it", [] {}, Full},
      {"a game on screen", [] { game::Game().GameInProgress = game::Game().GameWindowVisible = true; }, None},
      {"a game being saved", [] { game::Game().GameInProgress = game::Game().AutoSaveInProgress = true; }, None},
      {"a game off screen", [] { game::Game().GameInProgress = true; }, Frame},
      {"an internet host's game", [] { game::Game().IsInternetHost = game::Game().GameInProgress = true; }, Heading},
      {"an internet remote's game", [] { game::Game().IsInternetClient = game::Game().GameInProgress = true; }, Frame},
      {"a host's connection with no game", [] { game::Game().IsInternetHost = true; }, Full},
      {"a remote's connection with no game", [] { game::Game().IsInternetClient = true; }, Full},
      {"a league reload", [] { store::Screen().RefreshBlocked = true; }, Frame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::ResetGameState();
    store::Screen().RefreshBlocked = false;
    c.set();
    const std::optional<OpeningPaint> paint = BuildOpeningPaint({7128, 8802, 1.33, 1});
    ASSERT_EQ(paint.has_value(), c.reach != None);
    if (!paint) continue;
    EXPECT_EQ(paint->Reach, c.reach == Heading ? OpeningReach::Heading
                            : c.reach == Frame ? OpeningReach::Frame
                                               : OpeningReach::Full);
    // The heading: the legacy badges, the edition label and the leaders' caption.
    EXPECT_TRUE(paint->LegacyBadges);
    EXPECT_NE(paint->CopyrightLabel.find(" Edition "), std::string::npos);
    EXPECT_NE(paint->LeadersCaption.find("Leaders"), std::string::npos);
    // The frame: the hide-real-stats badge.
    EXPECT_EQ(paint->HideRealStatsBadge, c.reach != Heading);
    // The league: its name, folder and lists.
    EXPECT_EQ(paint->CurrentLabel.empty(), c.reach != Full);
    EXPECT_EQ(paint->PlayerDirLabel.empty(), c.reach != Full);
    EXPECT_EQ(paint->LeaderViews.empty(), c.reach != Full);
  }
}

}  // namespace
}  // namespace zephra::shell

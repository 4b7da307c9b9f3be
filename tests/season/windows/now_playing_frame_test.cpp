/*
 * Runs autoplay over two marked games with the live frame showing, first pausing on a hit and then
 * straight through. A timer on the frame presses a listed button at each pause, while StartRun is
 * still busy. What the frame showed is noted before each press and checked after StartRun returns.
 */
#include <QPushButton>
#include <QTimer>
#include <QListWidget>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services.h"
#include "narration/startup_tables.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/windows/autoplay/now_playing_frame.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "season/live_frame_fixture.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/season_fidelity.h"

namespace zephra::season {
namespace {

constexpr int kMarked = 2;

class NowPlayingFrameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    // The schedule has to be loaded by now, since games are marked in it; fewer than two would
    // make the later counts meaningless.
    ASSERT_EQ(test::MarkComputerGames(kMarked), kMarked);
    test::PauseOnHitsOnly(1);
    game::Services().UpdateLivePlayList = UpdateLivePlayList;
    // A fixed seed gives the same plays in every run, so the pauses the test counts on come again.
    store::SeedRandom(92);
    frame_.show();
  }
  void TearDown() override {
    // The service table outlives the fixture, so an empty function replaces the frame's update
    // before the next test.
    game::Services().UpdateLivePlayList = [] {};
    DataTreeTest::TearDown();
  }

  // Presses the next button of `presses` at each pause, noting what the frame showed.
  void AnswerPauses(std::vector<const char*> presses) {
    // Call this before StartRun, which does not return until the run has ended.
    presses_ = std::move(presses);
    connect_ = new QTimer(&frame_);
    QObject::connect(connect_, &QTimer::timeout, [this] {
      // The timer fires constantly; it acts only during a pause and goes quiet when the presses
      // are used up.
      if (!RunState().AutoPlayPaused || presses_.empty()) return;
      auto* next = frame_.findChild<QPushButton*>("NextPlayCommand");
      // Noted before the click, so the second entry shows the effect of the first press.
      seen_.push_back({frame_.findChild<QListWidget*>("PbpList")->count(), next->isEnabled(),
                       frame_.findChild<QLabel*>("QUARTERLABEL")->text().toStdString()});
      frame_.findChild<QPushButton*>(presses_.front())->click();
      presses_.erase(presses_.begin());
    });
    connect_->start(0);
  }

  // A decided game adds one win to one team, so the sum of wins is the number of games posted.
  static int GamesDecided() {
    int games = 0;
    for (int team : store::kTeamNumbers) games += store::Teams(team).Wins;
    return games;
  }

  struct Seen {
    int lines;
    bool nextEnabled;
    std::string quarter;
  };
  NowPlayingFrame frame_;
  QTimer* connect_ = nullptr;
  std::vector<const char*> presses_;
  std::vector<Seen> seen_;
};

TEST_F(NowPlayingFrameTest, AHitPausesNextStepsAndExitLeavesTheGameUnposted) {
  AnswerPauses({"NextPlayCommand", "ExitCommand"});
  StartRun();
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_TRUE(seen_[0].nextEnabled);
  EXPECT_TRUE(seen_[0].quarter.starts_with("  Inning: "));
  EXPECT_GT(seen_[1].lines, seen_[0].lines);
  EXPECT_EQ(GamesDecided(), 0);
  for (int n = 1; n <= store::League().ScheduleCount; ++n) EXPECT_NE(store::League().Schedule[n].Status.bytes[0], 'N');
  EXPECT_FALSE(frame_.isVisible()) << "Exit hides the frame";
  EXPECT_FALSE(frame_.findChild<QPushButton*>("NextPlayCommand")->isEnabled());

  // Shown again, the frame plays the next run through.
  frame_.show();
  // No presses are left, so a pause in this second run would go unanswered; 0 turns the pauses on
  // hits off.
  store::League().LeagueRules.PauseGameHits = 0;
  ASSERT_EQ(test::MarkComputerGames(kMarked), kMarked);
  StartRun();
  EXPECT_EQ(GamesDecided(), kMarked);
  EXPECT_TRUE(frame_.findChild<QLabel*>("QUARTERLABEL")->text().startsWith("Final"));
}

}  // namespace
}  // namespace zephra::season

/*
 * Plays marked games of the demo league through StartRun with a scripted frame attached, and
 * checks how the live commands steer the run. Each pause calls WaitWhilePaused on the frame, which
 * records it and gives the next scripted command before it returns, so the whole run is over when
 * StartRun returns. The tests then read the recorded pauses, the wins and the schedule marks. The
 * frame view, services, game and run state are global, so what a test sets has to be undone.
 */
#include "season/autoplay/live_frame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/services.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "season/live_frame_fixture.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/season_fidelity.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

// More than one, so that a run stopped after one game differs from a run played through.
constexpr int kMarkedGames = 3;

// The frame as a test sees it: every line and painting kept, each pause
// answered by the next scripted command.
class RecordingFrame : public LiveFrameView {
 public:
  bool ShowsLivePlays() const override { return true; }
  void ClearPlayLines() override { lines.clear(); }
  void AddPlayLine(std::string_view line) override {
    lines.emplace_back(line);
    // A line of 99 dashes ends a play. The count isn't reset when the lines are cleared, so it
    // keeps numbering plays through the run.
    if (line == std::string(99, '-')) ++plays;
  }
  void Paint(const FrameContents& frame) override { last = frame; }
  void WaitWhilePaused() override {
    // Recorded before the answer runs, since a command may change the game's state.
    pauses.push_back({plays, game::Game().Play.Result});
    // Once the script is used up, each further pause is continued, so the run can go on to its
    // end.
    if (answers.empty()) {
      ContinueLiveGame();
      return;
    }
    // Copied out first, because erasing the front element would leave a reference to it invalid.
    const std::function<void()> answer = answers.front();
    answers.erase(answers.begin());
    answer();
  }

  struct Pause {
    int play;
    game::ResultCode result;
  };
  std::vector<std::string> lines;
  int plays = 0;
  FrameContents last;
  std::vector<Pause> pauses;
  std::vector<std::function<void()>> answers;
};

class LiveFrameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_, std::filesystem::file_time_type{});
    store::LoadSchedule();
    // A failed ASSERT here ends SetUp, and the test body is then not run.
    ASSERT_EQ(test::MarkComputerGames(kMarkedGames), kMarkedGames);
    // A first hit is enough, so a pause comes early in the run.
    test::PauseOnHitsOnly(1);
    game::Services().UpdateLivePlayList = UpdateLivePlayList;
    SetLiveFrameView(&frame_);
    // The fixed seed makes the random draws, and so the plays, repeatable.
    store::SeedRandom(92);
  }
  void TearDown() override {
    // The frame is a member of the test and is destroyed with it, so the global view must let go
    // of it.
    SetLiveFrameView(nullptr);
    game::Services().UpdateLivePlayList = [] {};
    DataTreeTest::TearDown();
  }

  // A decided game adds one win to one team, so the sum counts each game once. This relies on the
  // demo league opening without wins.
  static int GamesDecided() {
    int games = 0;
    for (int team : store::kTeamNumbers) games += store::Teams(team).Wins;
    return games;
  }
  static int Marked(char status) {
    int n = 0;
    for (int g = 1; g <= store::League().ScheduleCount; ++g) n += store::League().Schedule[g].Status.bytes[0] == status;
    return n;
  }
  static bool IsHit(game::ResultCode r) {
    return r == game::ResultCode::Single || r == game::ResultCode::Double || r == game::ResultCode::Triple ||
           r == game::ResultCode::HomeRun;
  }

  test::FixedClock clock_{2021, 6, 1};
  RecordingFrame frame_;
};

// The first pause comes on a hit, the second one play later whatever its result. Exit then takes
// the marks off all three games, not just the one under way.
TEST_F(LiveFrameTest, AHitPausesNextStepsOnePlayAndExitAbandonsTheRun) {
  frame_.answers = {NextLivePlay, ExitLiveGame};
  StartRun();

  ASSERT_EQ(frame_.pauses.size(), 2u);
  EXPECT_TRUE(IsHit(frame_.pauses[0].result));
  EXPECT_EQ(frame_.pauses[1].play, frame_.pauses[0].play + 1) << "Next pauses after one more play";
  EXPECT_EQ(GamesDecided(), 0) << "the abandoned game is not posted";
  EXPECT_EQ(Marked('N'), 0);
  EXPECT_EQ(Marked('P'), 0);
  EXPECT_TRUE(RunState().ExitRequested);
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_EQ(frame_.lines.back(), std::string(99, '-'));

  // A new command after Exit plays on.
  SetLiveFrameView(nullptr);
  // Exit left no marked game, so they are marked again. The three wins at the end all come from
  // this second run.
  ASSERT_EQ(test::MarkComputerGames(kMarkedGames), kMarkedGames);
  StartRun();
  EXPECT_FALSE(RunState().ExitRequested);
  EXPECT_EQ(GamesDecided(), kMarkedGames);
}

TEST_F(LiveFrameTest, FinishPlaysTheGameOutAndStopsTheRunAfterIt) {
  frame_.answers = {FinishLiveGame};
  StartRun();
  // Later hits would pause again under the one-hit rule, and the frame would record it.
  EXPECT_EQ(frame_.pauses.size(), 1u) << "no pause after Finish";
  EXPECT_EQ(GamesDecided(), 1);
  EXPECT_EQ(Marked('N'), kMarkedGames - 1) << "the other games wait for a new run";
  // Just the start is compared, as extra innings add their number.
  EXPECT_TRUE(frame_.last.QuarterLabel.starts_with("Final"));
}

TEST_F(LiveFrameTest, WithoutAFrameNothingWaits) {
  SetLiveFrameView(nullptr);
  StartRun();
  EXPECT_TRUE(frame_.pauses.empty());
  EXPECT_EQ(GamesDecided(), kMarkedGames);
}

// The runners are listed by base, not by the numbers stored there: bases 1 and 3 give "13". Once
// the game is over, outs and runners are left out and the inning shows when it isn't the ninth.
TEST(QuarterTextTest, InningOutsBasesAndFinal) {
  game::GameState& g = game::Game();
  g.GameOver = false;
  g.Counts.Inning = 4;
  g.Counts.Outs = 2;
  g.Counts.RunnerOnBase = {};
  g.Counts.RunnerOnBase[1] = 7;
  g.Counts.RunnerOnBase[3] = 2;
  EXPECT_EQ(QuarterText(g), "  Inning: 4   Out: 2   On: 13  ");
  g.GameOver = true;
  g.Counts.Inning = 9;
  EXPECT_EQ(QuarterText(g), "Final");
  g.Counts.Inning = 11;
  EXPECT_EQ(QuarterText(g), "Final (11)");
  // The game state is global, and this test has no fixture to restore it.
  game::ResetGameState();
}

TEST(UsableLogoTest, NameEndingAndSize) {
  test::TempFolder folder;
  auto write = [&](const char* name, std::size_t bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("Logo1.jpg", 60);
  write("L.gif", 60);
  write("Small.bmp", 20);
  write("Crest.jpeg", 60);
  // Long enough in name and size, so the ending alone rules it out.
  write("Crest.png", 60);
  EXPECT_TRUE(UsableLogo(folder.Path(), "Logo1.jpg"));
  EXPECT_FALSE(UsableLogo(folder.Path(), "L.gif")) << "a name under six characters";
  EXPECT_FALSE(UsableLogo(folder.Path(), "Small.bmp")) << "under 50 bytes";
  EXPECT_TRUE(UsableLogo(folder.Path(), "Crest.jpeg"));
  EXPECT_FALSE(UsableLogo(folder.Path(), "Crest.png"));
  EXPECT_FALSE(UsableLogo(folder.Path(), "Missing.jpg"));
}

}  // namespace
}  // namespace zephra::season

/*
 * Exercises the play box as it is opened between pitches: when a zoom pauses, whose call it waits
 * for, and what happens once the game is over. The tests write the shared game state directly,
 * call SetPlayBox or one of its helpers, and read the same state back. Whole games are run as
 * well, under a recording view that counts the windows asked for. Because the state is global, the
 * order of the assignments matters, and a value set for one step stays in force for the next one
 * in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "engine/turns/game_over.h"
#include "engine/turns/play_box.h"
#include "engine/turns/zoom_stops.h"
#include "game/game_view.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "season/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

// Counts what the play box shows and notes how deep the stack is at every
// step of a zoom (the step hides the pitch speed while one runs).
class RecordingGameView : public game::GameView {
 public:
  // The recorder puts itself into the single global view slot and empties the slot when it dies,
  // so it must outlive the code under test and only one may exist at a time. A second one would
  // replace the first, and the death of either would leave no view installed.
  RecordingGameView() { game::InstallGameView(this); }
  ~RecordingGameView() override { game::InstallGameView(nullptr); }

  void ShowStartingState() override {}
  void HideBallInPlay() override {}
  void HideForNewGame() override {}
  void ClearPlayByPlayLines() override {}
  // The address of a local variable stands for the current stack depth. If every zoomed step
  // called the next one, the addresses would drift apart with each step; when a loop makes the
  // steps, they stay nearly the same. Only the spread between lowest and highest matters, so the
  // direction in which the stack grows does not.
  void HidePitchSpeed() override {
    const char here = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&here);
    lowest = std::min(lowest, address);
    highest = std::max(highest, address);
    ++zoomedSteps;
  }
  void ShowFirstBaseHold(game::FirstBaseHold) override {}
  void ShowOutfieldAlignment(bool, bool) override {}
  void ClearNoThrow() override {}
  void RefreshGameScreen() override {}
  void DisplayBatterBox() override {}
  void DisplayFielders() override {}
  void HideBatterOnBase() override {}
  void ShowReplayRuling(std::string_view, bool) override {}
  void ShowTurnLights(bool) override {}
  void ReadyForCall(std::string_view) override {}
  void EnableDeleteLastPlay(bool) override {}
  void ShowPlayPictures(bool) override {}
  void ShowHoldTip(std::string_view) override {}
  void ShowExtraOutfieldCaption(std::string_view) override {}
  void ShowInfieldAlignment(std::string_view, std::string_view, bool) override {}
  void DisplayBallpark() override {}
  void ShowCallButtons(bool, bool, bool) override {}
  void ShowCallNotices(bool, bool) override {}
  void ShowDefenceTurn(bool) override {}
  void ShowOffenceTurn(bool) override {}
  void ShowOffenceAlignment(std::string_view, bool, bool, bool) override {}
  void ShowPlayMode(bool) override {}
  void ShowGameOverBox() override { ++gameOverBoxes; }
  void HideGameWindow() override { ++windowHidden; }
  void StopCrowdSounds() override {}
  void ShowBoxScoreReport() override { ++boxReports; }
  void ShowGameDone() override { ++gameDoneWindows; }

  // The two limits start reversed, so the first recorded step sets both. Before that step, highest
  // minus lowest has no meaning.
  std::uintptr_t lowest = UINTPTR_MAX;
  std::uintptr_t highest = 0;
  int zoomedSteps = 0;
  int gameOverBoxes = 0;
  int windowHidden = 0;
  int boxReports = 0;
  int gameDoneWindows = 0;
};

class ZoomStopTest : public test::ScoringTest {};

TEST_F(ZoomStopTest, TargetsAndPauses) {
  struct Case {
    std::string_view target;
    int inning, battingSide, spot;
    bool stops;
  };
  // A target of one digit pauses when the next inning begins: "1" does not stop in the 1st but
  // does in the 2nd, and "8" lets the bottom of the 8th go by and stops in the 9th. "103" waits
  // for side 1 and spot 3, and "205" for side 2 and spot 5. The fourth row shows "103" stopping in
  // the 9th at spot 5 too, while "301" and "N" do not stop in their rows.
  const Case cases[] = {
      {"103", 5, 1, 3, true},  {"103", 5, 1, 2, false}, {"103", 5, 2, 3, false}, {"103", 9, 1, 5, true},
      {"103", 8, 2, 7, false}, {"205", 4, 2, 5, true},  {"1", 1, 1, 1, false},   {"1", 2, 1, 1, true},
      {"8", 8, 2, 9, false},   {"8", 9, 1, 1, true},    {"301", 9, 1, 1, false}, {"N", 12, 1, 3, false},
  };
  game::GameState& g = game::Game();
  for (const Case& k : cases) {
    g.ZoomTarget = k.target;
    g.Counts.Inning = k.inning;
    g.Counts.BattingSide = k.battingSide;
    // Only the batting side's spot is written. The other side keeps what an earlier row left
    // there, so the answer must depend on the side at bat alone.
    g.Counts.BattingSpot[k.battingSide] = k.spot;
    EXPECT_EQ(ZoomStopsAtEntry(), k.stops) << k.target << " inning " << k.inning << " spot " << k.spot;
  }
}

TEST_F(ZoomStopTest, AScoreWithinTwoStopsAZoomAtATie) {
  store::Setup().DisplayOption1 = 1;
  game::GameState& g = game::Game();
  // The target itself cannot stop the zoom here, because the game is still in the 3rd inning. A
  // true answer therefore comes from the score.
  g.ZoomTarget = std::string_view("5");
  g.Counts.Inning = 3;
  // The differences are 0, 2, 3 and 1 runs. Only the 3 lets the zoom go on, and the last pair
  // shows that the lead may belong to either side.
  const std::pair<int, int> scores[] = {{3, 3}, {4, 2}, {5, 2}, {0, 1}};
  const bool stops[] = {true, true, false, true};
  for (int i = 0; i < 4; ++i) {
    g.Counts.TeamRuns[1] = scores[i].first;
    g.Counts.TeamRuns[2] = scores[i].second;
    EXPECT_EQ(ZoomStopsAtEntry(), stops[i]) << i;
  }
  // Before the turn the pause ends the zoom and lets the screen draw again.
  g.Counts.TeamRuns[1] = g.Counts.TeamRuns[2] = 2;
  g.Turns.ZoomRefreshNeeded = false;
  // The answer is false although the pause has taken effect, so the effect has to be read from the
  // state: the target goes back to "N" and the refresh flag is raised.
  EXPECT_FALSE(ZoomStopsBeforeTurn());
  EXPECT_EQ(g.ZoomTarget, std::string_view("N"));
  EXPECT_TRUE(g.Turns.ZoomRefreshNeeded);
}

TEST_F(ZoomStopTest, AZoomEndedAtEntryEndsTheRun) {
  game::GameState& g = game::Game();
  g.ZoomTarget = std::string_view("103");
  g.Counts.BattingSpot[1] = 3;
  g.Step.Calling = game::CallingSide::Defense;
  // With computers on both sides no person's call would hold the box. The unchanged calling side
  // and pitch count therefore show that the pause at entry ended the run before anything was
  // called or thrown.
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  const int pitches = g.Play.PitchLogCount;
  SetPlayBox();
  EXPECT_EQ(g.ZoomTarget, std::string_view("N"));
  EXPECT_EQ(g.Step.Calling, game::CallingSide::Defense);
  EXPECT_EQ(g.Play.PitchLogCount, pitches);
}

class TurnTest : public test::ScoringTest {};

TEST_F(TurnTest, APersonsCallStopsTheRunAndTheOptionHandsBothDefencesToTheComputer) {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.Step.Calling = game::CallingSide::Defense;
  // This is a copy and not a reference, so it still holds the old count when the box has run twice
  // more.
  const game::GameCounts before = g.Counts;
  SetPlayBox();
  EXPECT_EQ(g.Step.Calling, game::CallingSide::Defense);
  // Side 1 bats, so the defence's call belongs to side 2. Its manager is a person, and the box
  // returns with the call still empty.
  EXPECT_EQ(g.Turns.SideToCall, 2);
  EXPECT_EQ(g.Turns.FieldingManagerType, game::ManagerType::Human);
  EXPECT_TRUE(g.Turns.PlayCall.Empty());

  // The computer makes the defence's call and the box waits for the offence.
  store::Setup().ComputerManagesBothDefenses = 1;
  SetPlayBox();
  EXPECT_EQ(g.Turns.FieldingManagerType, game::ManagerType::Computer);
  EXPECT_EQ(g.Turns.BattingManagerType, game::ManagerType::Human);
  EXPECT_EQ(g.Step.Calling, game::CallingSide::Offense);
  EXPECT_EQ(g.Turns.PlayCall, std::string_view("1 Pitch"));
  EXPECT_EQ(g.Play.Calls.Strategy, game::PitchStrategy::Normal);
  // No pitch was played.
  EXPECT_EQ(g.Counts.Balls + g.Counts.Strikes + g.Counts.Outs, before.Balls + before.Strikes + before.Outs);
  EXPECT_EQ(g.Counts.BattingSpot[1], before.BattingSpot[1]);
  // Opening the box again while the offence's call is pending leaves that call pending. It does
  // not go back to the defence or on to a pitch.
  SetPlayBox();
  EXPECT_EQ(g.Turns.SideToCall, 1);
  EXPECT_EQ(g.Step.Calling, game::CallingSide::Offense);
}

TEST_F(TurnTest, APlayoffGameLearnsItsRoundFromItsSeries) {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.PlayoffGame = true;
  game::RunFlags& s = game::Run();
  // The pairs sit on the edges of the ranges: series 1 to 8 give round 1, 9 to 12 round 2, 13 and
  // 14 round 3, and 15 round 4. Series 16 lies past the last range and leaves the round at 0.
  const std::pair<int, int> cases[] = {{1, 1}, {8, 1}, {9, 2}, {12, 2}, {13, 3}, {14, 3}, {15, 4}, {16, 0}};
  for (const auto& [series, round] : cases) {
    s.PlayoffSeriesIndex = series;
    // The round is worked out only while it is 0, so it must be cleared for each pair. Otherwise
    // the first pair's round would stay for all the others.
    s.PlayoffRound = 0;
    SetPlayBox();
    EXPECT_EQ(s.PlayoffRound, round) << series;
  }
  // Series 15 alone would give round 4, but a round that is already set is kept, so 2 remains.
  s.PlayoffRound = 2;
  s.PlayoffSeriesIndex = 15;
  SetPlayBox();
  EXPECT_EQ(s.PlayoffRound, 2);
  // The count of games played in the series survives as long as the game is a playoff game.
  // Opening the box in any other game sets it to 0.
  s.SeriesGamesPlayed = 3;
  SetPlayBox();
  EXPECT_EQ(s.SeriesGamesPlayed, 3);
  g.PlayoffGame = false;
  SetPlayBox();
  EXPECT_EQ(s.SeriesGamesPlayed, 0);
}

class LeftOnBaseTest : public test::ScoringTest {};

TEST_F(LeftOnBaseTest, TheLosingVisitorsLeftOnBaseWhenTheGameEndsInTheTopHalf) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.GameOver = true;
  g.GameDoneShown = true;
  g.PlayWithoutScreen = true;
  c.Inning = 9;
  // The visitors' ninth batter of their fourth time through the order makes
  // the 27th out; they scored 3.
  g.Play.Result = game::ResultCode::Strikeout;
  // Spot 9 in column 4 means (4 - 1) * 9 + 9 = 36 plate appearances. Taking away 27 outs and 3
  // runs leaves 6 runners on base.
  g.Sheet.ScoresheetColumn[1] = 4;
  c.BattingSpot[1] = 9;
  c.TeamRuns[1] = 3;
  c.TeamRuns[2] = 5;
  // The home side's runs came in the 8th and none in the 9th, so its lead does not look like a
  // walk-off.
  c.InningRuns(2, 8) = 2;
  PitcherLine(3).Outs = 27;
  // The -1 marks a total that nobody has worked out. It must still be there afterwards, since only
  // the visitors' total is due.
  g.Step.TeamLeftOnBase[2] = -1;
  c.RunnerOnBase[2] = 4;
  RunGameOverSequence();
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], 6);
  EXPECT_EQ(g.Step.TeamLeftOnBase[2], -1);
  EXPECT_EQ(c.RunnerOnBase[2], 0);

  // The catcher picked off the 27th out: the batter at the plate had no
  // plate appearance yet.
  g.Play.Result = game::ResultCode::CatcherPickoff;
  RunGameOverSequence();
  // The batter at the plate no longer counts, so it is 35 plate appearances less 27 outs and 3
  // runs.
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], 5);
  g.Play.Result = game::ResultCode::Strikeout;

  // A walk-off: the home side scored in this inning and did not trail.
  g.Step.TeamLeftOnBase[1] = -1;
  c.TeamRuns[2] = 4;
  c.TeamRuns[1] = 3;
  // Home leads 4 to 3 with 2 runs in the 9th, so it stood at 2 to 3 before the inning. That is
  // what tells this ending from the one in the top half.
  c.InningRuns(2, 9) = 2;
  RunGameOverSequence();
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], -1);
  EXPECT_EQ(g.Step.TeamLeftOnBase[2], -1);
}

TEST_F(LeftOnBaseTest, AVictorySongIsAPlainSoundFileName) {
  store::Folders().SoundFolder = "/sounds";
  store::Sides().SideTeam[2] = kHome;
  // A name must end in .mp3 or .wav, in capitals or not, and must hold no folder part with either
  // kind of slash. "..mp3" has a good ending and no slash and is still refused.
  const std::pair<std::string_view, bool> cases[] = {
      {"Cheer Long 1.mp3", true}, {"win.WAV", true},        {"..\\..\\win.mp3", false}, {"../win.mp3", false},
      {"a/b.mp3", false},         {"..mp3", false},         {"win.ogg", false},         {"", false},
  };
  for (const auto& [name, plays] : cases) {
    store::Managers(kHome).VictorySong.Set(name);
    // The result is empty when there is nothing to play, so the path may be read only after the
    // check.
    const auto file = VictorySongFile();
    EXPECT_EQ(file.has_value(), plays) << name;
    if (plays) {
      EXPECT_EQ(*file, std::filesystem::path("/sounds") / std::string(name));
    }
  }
}

class PlayBoxGameTest : public test::DataTreeTest {
 protected:
  // Both sides computer-managed in the "Instant" mode, the defence to call.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    // A fixed seed makes the game play out alike on each run, which keeps the inning and score
    // checks repeatable.
    store::SeedRandom(11);
    store::Setup().ComputerGameMode = 0;
    game::Game().GameWindowVisible = true;
    game::Game().Step.Calling = game::CallingSide::Defense;
  }
  // As a member the recorder is built before SetUp runs and lives until the test is over, so it
  // covers the whole game.
  RecordingGameView view_;
};

TEST_F(PlayBoxGameTest, AZoomToTheEighthRunsAsALoopAndTheEndOfGameFinishesOnce) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.ZoomTarget = std::string_view("8");
  SetPlayBox();
  ASSERT_FALSE(g.GameOver);
  EXPECT_EQ(c.Inning, 9);
  EXPECT_EQ(c.BattingSide, 1);
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(g.ZoomTarget, std::string_view("N"));
  EXPECT_GT(g.Weather.Temperature, 0);
  // Every plate appearance of 16 half innings, each step as deep in the
  // stack as the first.
  EXPECT_GE(view_.zoomedSteps, 48);
  // A spread below 256 bytes leaves no room for one nested call per step over so many steps.
  EXPECT_LT(view_.highest - view_.lowest, 256u);

  // "End of Game": the zoom command plays on without the screen, then opens
  // the play box once, which ends the game.
  g.PlayWithoutScreen = true;
  // The limit of 5000 steps turns a game that never ends into a failed check instead of a hanging
  // test.
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  EXPECT_EQ(view_.gameDoneWindows, 0);
  // The first call carries out the end of the game; the second must add nothing, which is why the
  // counts below are exactly 1.
  SetPlayBox();
  SetPlayBox();
  EXPECT_EQ(view_.gameDoneWindows, 1);
  EXPECT_EQ(view_.boxReports, 0);
  EXPECT_EQ(view_.windowHidden, 1);
  EXPECT_EQ(view_.gameOverBoxes, 0);  // no notice without the screen
  EXPECT_TRUE(g.GameDoneShown);
  EXPECT_FALSE(g.GameInProgress);
  EXPECT_EQ(c.RunnerOnBase[1] + c.RunnerOnBase[2] + c.RunnerOnBase[3], 0);
  EXPECT_NE(c.TeamRuns[1], c.TeamRuns[2]);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PlayBoxGameTest, TheAutomaticBoxScoreCollectsTheReportsAndShowsThem) {
  game::GameState& g = game::Game();
  // With this option on, the box score report takes the place of the "Game Done" window, so the
  // two counters swap compared with the test above.
  store::Setup().BoxScoreExtraOption = 1;
  g.PlayWithoutScreen = true;
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  SetPlayBox();
  EXPECT_EQ(view_.boxReports, 1);
  EXPECT_EQ(view_.gameDoneWindows, 0);
  EXPECT_TRUE(std::filesystem::exists(store::Folders().LeagueFolder / "Box-Game-Done"));
  EXPECT_TRUE(std::filesystem::exists(store::Folders().LeagueFolder / "ZVQ.txt"));
  EXPECT_FALSE(g.GameInProgress);
}

class AutoplayOrderTest : public test::DataTreeTest {};

TEST_F(AutoplayOrderTest, AHeadlessGameInTheAutoplayOrderEndsWithAFinalScore) {
  // The steps follow a fixed order: the league is opened before teams are read from it, both sides
  // are loaded before the game is initialized, and the managers are set before the lineups are
  // made. Team 1 is on side 2, the home side, so the park is taken from that team.
  test::OpenShippedDemoLeague(drive_);
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.CurrentMonth = 6;
  g.CurrentDay = 2;
  test::LoadTeamIntoSide(1, 41);
  test::LoadTeamIntoSide(2, 1);
  InitializeGame();
  store::Ballparks().CurrentPark = store::Teams(1).HomePark;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  manager::SetGameLineups();
  g.PlayWithoutScreen = true;
  store::SeedRandom(3);
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    PlayNextPitch();
    ++steps;
  }
  ASSERT_TRUE(g.GameOver);
  EXPECT_NE(g.Counts.TeamRuns[1], g.Counts.TeamRuns[2]);
  EXPECT_GT(g.Weather.Temperature, 0);
  // Without the screen the step never opened the play box.
  EXPECT_FALSE(g.GameDoneShown);
  // Ending the game does not clear this flag by itself. That is part of the end-of-game work in
  // the play box, which has not been opened here.
  EXPECT_TRUE(g.GameInProgress);
}

}  // namespace
}  // namespace zephra::engine

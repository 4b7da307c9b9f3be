#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/services.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/live_frame.h"
#include "season/live_frame_fixture.h"
#include "season/state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"

namespace zephra::season {
namespace {

constexpr int kMarked = 3;
constexpr int kLiveTab = 4;
constexpr int kQuickPlayTab = 5;
constexpr int kRunLimitMs = 180000;
constexpr std::uint8_t kRulesOpenedMark = 123;
constexpr int kShortWaitMs = 200;

// What the game screen saw when it was asked to take a game.
struct GameScreenCalls {
  int shown = 0;
  bool windowVisibleAtCall = false;
};
GameScreenCalls gameScreenCalls;
QWidget* watchedWindow = nullptr;

class AutoplayLiveTabTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // The active league of the recent-leagues list, as opening it leaves it:
    // the window's activation reads the list again.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    ResetSeasonState();
    game::Services().UpdateLivePlayList = UpdateLivePlayList;
    savedShowGameWindow_ = gamescreen::ScreenServiceTable().ShowGameWindow;
    gameScreenCalls = {};
    gamescreen::ScreenServiceTable().ShowGameWindow = [] {
      ++gameScreenCalls.shown;
      gameScreenCalls.windowVisibleAtCall = watchedWindow != nullptr && watchedWindow->isVisible();
    };
    store::SeedRandom(92);
    playedBefore_ = Played();
    window_ = std::make_unique<BBAUTOPLAY>();
    watchedWindow = window_.get();
    window_->show();
    QApplication::processEvents();
    ASSERT_EQ(test::MarkComputerGames(kMarked), kMarked);
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      if (store::HasStatus(league.Schedule[n], 'N')) marked_.push_back(n);
    }
    QTabWidget* tabs = Find<QTabWidget>("LeaderTab");
    ASSERT_EQ(tabs->tabText(kLiveTab), "Live");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(kLiveTab).center());
    ASSERT_EQ(tabs->currentIndex(), kLiveTab);
  }
  void TearDown() override {
    watchedWindow = nullptr;
    window_.reset();
    gamescreen::ScreenServiceTable().ShowGameWindow = savedShowGameWindow_;
    ResetSeasonState();
    DataTreeTest::TearDown();
  }

  template <class W>
  W* Find(const QString& name) const {
    W* control = window_->findChild<W*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  // At each pause presses the next of `presses`, then `otherwise`, noting
  // what the window let the user do meanwhile.
  void AnswerPauses(std::vector<QString> presses, QString otherwise) {
    auto* answer = new QTimer(window_.get());
    QObject::connect(answer, &QTimer::timeout, [this, presses, otherwise]() mutable {
      if (!RunState().AutoPlayPaused || pressing_) return;
      auto* ticker = window_->findChild<QAction*>("TenMinuteTickerMenu");
      const std::uint8_t tickerBefore = store::League().LeagueRules.TenMinuteTicker;
      ticker->trigger();
      pauses_.push_back({Find<QFrame>("Frame2")->isEnabled(), Find<QTableView>("DISPLAYgrid")->isEnabled(),
                         store::League().LeagueRules.TenMinuteTicker != tickerBefore});
      const QString press = presses.empty() ? otherwise : presses.front();
      if (!presses.empty()) presses.erase(presses.begin());
      pressing_ = true;
      Find<QPushButton>(press)->click();
      pressing_ = false;
    });
    answer->start(0);
  }

  // Starts the marked games and waits for the run to stop.
  void Run() {
    window_->PlayCommand_Click();
    auto* timer = Find<QTimer>("Timer1");
    EXPECT_TRUE(QTest::qWaitFor([timer] { return !RunState().AutoPlayTimerOn && !timer->isActive(); }, kRunLimitMs));
  }

  int Played() const {
    int played = -playedBefore_;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) played += store::HasStatus(league.Schedule[n], 'P');
    return played;
  }

  static std::array<int, 2> Decisions() {
    std::array<int, 2> decided{};
    for (int team : store::kTeamNumbers) {
      decided[0] += store::Teams(team).Wins;
      decided[1] += store::Teams(team).Losses;
    }
    return decided;
  }

  // Whether a message with this title was shown.
  bool ToldIn(const std::string& title) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.title == title) return true;
    }
    return false;
  }

  // Presses "Box" at the first pause and "Finish" at the next; returns the
  // kinds of the reports shown, each checked to be shown while paused.
  std::vector<std::string> BoxThenFinish() {
    struct Shown : reports::ReportDisplay {
      void ShowReportModal() override {
        kinds.push_back(reports::Report().ReportKind);
        EXPECT_TRUE(RunState().AutoPlayPaused);
      }
      std::vector<std::string> kinds;
    } shown;
    reports::InstallReportDisplay(&shown);
    test::PauseOnHitsOnly(1);
    AnswerPauses({"BoxCommand"}, "FinishGameCommand");
    Run();
    reports::InstallReportDisplay(nullptr);
    return shown.kinds;
  }

  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }

  struct Pause {
    bool panelEnabled;
    bool gridEnabled;
    bool menuActed;
  };
  test::RecordingDialogs dialogs_;
  std::unique_ptr<BBAUTOPLAY> window_;
  std::vector<int> marked_;
  int playedBefore_ = 0;
  std::vector<Pause> pauses_;
  bool pressing_ = false;
  void (*savedShowGameWindow_)() = nullptr;
};

struct PauseAnswer {
  const char* press;
  int played;           // marked games played
  bool closingMessage;  // "All requested games have been played."
  bool windowShown;
  bool marksCleared;  // in the schedule file
};

// The answer's button names the case, so its test's name is the same in every build.
void PrintTo(const PauseAnswer& answer, std::ostream* out) { *out << answer.press; }

class AutoplayLivePauseTest : public AutoplayLiveTabTest, public ::testing::WithParamInterface<PauseAnswer> {};

// Every hit pauses the game on the "Live" tab; while it waits the command
// panel and the day list are held and the menus refuse. How the pauses are
// answered decides how far the run goes: Exit abandons the game and its
// marks, Join hands it to the game screen.
TEST_P(AutoplayLivePauseTest, APausedGameWaitsForTheFramesCommand) {
  const PauseAnswer& c = GetParam();
  test::PauseOnHitsOnly(1);
  AnswerPauses({}, c.press);
  Run();

  ASSERT_FALSE(pauses_.empty());
  EXPECT_EQ(pauses_.size() > 1, c.played == kMarked) << "Finish and Exit end the pauses";
  int unheld = 0;
  for (const Pause& p : pauses_) unheld += p.panelEnabled || p.gridEnabled || p.menuActed;
  EXPECT_EQ(unheld, 0) << "pauses that left the panel, the day list or a menu at work, of " << pauses_.size();
  EXPECT_EQ(Played(), c.played);
  EXPECT_EQ(Decisions(), (std::array<int, 2>{c.played, c.played})) << "each game is posted once";
  EXPECT_EQ(Told("All requested games have been played."), c.closingMessage);
  EXPECT_EQ(window_->isVisible(), c.windowShown);
  EXPECT_TRUE(Find<QFrame>("Frame2")->isEnabled());
  EXPECT_TRUE(Find<QTableView>("DISPLAYgrid")->isEnabled());
  EXPECT_EQ(Find<QWidget>("NowPlayingFrame")->isVisible(), c.windowShown);
  if (c.played > 0) {
    EXPECT_TRUE(Find<QLabel>("QUARTERLABEL")->text().startsWith("Final"));
  }
  store::LoadSchedule();
  if (c.marksCleared) {
    for (int n : marked_) EXPECT_TRUE(store::HasStatus(store::League().Schedule[n], 'U')) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, AutoplayLivePauseTest,
                         ::testing::Values(PauseAnswer{"ContinueCommand", kMarked, true, true, false},
                                           PauseAnswer{"FinishGameCommand", 1, false, true, false},
                                           PauseAnswer{"ExitCommand", 0, false, false, true},
                                           PauseAnswer{"JoinGameCommand", 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.press); });

// Join hands the paused game to the game screen after the window has gone;
// the run ends there, and showing the window again does not restart it.
TEST_F(AutoplayLiveTabTest, JoinHandsTheGameToTheGameScreenAndTheRunStaysStopped) {
  test::PauseOnHitsOnly(1);
  AnswerPauses({"JoinGameCommand"}, "ContinueCommand");
  Run();

  EXPECT_EQ(gameScreenCalls.shown, 1);
  EXPECT_FALSE(gameScreenCalls.windowVisibleAtCall) << "the window gives way before the game screen takes the game";
  const game::GameState& g = game::Game();
  EXPECT_TRUE(RunState().GameTakenOver);
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_FALSE(g.PlayWithoutScreen);
  const store::ScheduleRecord& taken = store::League().Schedule[g.CurrentScheduleGame];
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(g.SideManagerType[side], game::ManagerType::Human) << side;
    EXPECT_EQ(taken.ManagerType[side].bytes[0], 'H') << side;
  }
  for (const char* command : {"ContinueCommand", "NextPlayCommand", "ExitCommand", "JoinGameCommand"}) {
    EXPECT_FALSE(Find<QPushButton>(command)->isEnabled()) << command << " would act on the game screen's game";
  }

  window_->show();
  QTest::qWait(kShortWaitMs);
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
  EXPECT_EQ(Played(), 0);
  EXPECT_EQ(gameScreenCalls.shown, 1);
}

// A window hidden during a run ends the run at its next tick instead of
// ticking on; the games left keep their marks and "Play!" plays them.
TEST_F(AutoplayLiveTabTest, AHiddenWindowEndsItsRunTheGamesLeftStayMarked) {
  test::PauseOnHitsOnly(0);
  auto* timer = Find<QTimer>("Timer1");
  window_->PlayCommand_Click();
  ASSERT_TRUE(timer->isActive());
  const int playedFirst = Played();
  ASSERT_LT(playedFirst, kMarked);
  window_->hide();
  EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, kShortWaitMs)) << "a hidden window's timer spins";
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_EQ(Played(), playedFirst);
  int stillMarked = 0;
  for (int n : marked_) stillMarked += store::HasStatus(store::League().Schedule[n], 'N');
  EXPECT_EQ(stillMarked, kMarked - playedFirst);
  EXPECT_FALSE(Told("All requested games have been played."));

  window_->show();
  QApplication::processEvents();
  Run();
  EXPECT_EQ(Played(), kMarked);
  EXPECT_EQ(Decisions(), (std::array<int, 2>{kMarked, kMarked}));
  EXPECT_TRUE(Told("All requested games have been played."));
}

// "Box" during a pause keeps the game so far in the file "Temp.box" and shows
// it as a box report; the game stays paused until the next command.
TEST_F(AutoplayLiveTabTest, BoxShowsTheGameSoFarAndTheGameStaysPaused) {
  const std::filesystem::path frameBox = store::Folders().LeagueFolder / "Temp.box";
  std::filesystem::remove(frameBox);
  EXPECT_EQ(BoxThenFinish(), std::vector<std::string>{"BOX"});
  EXPECT_TRUE(std::filesystem::is_regular_file(frameBox)) << "the frame's own box file";
  EXPECT_FALSE(std::filesystem::exists(frameBox.string() + ".BOX"));
  EXPECT_EQ(pauses_.size(), 2u) << "still paused after the box";
  EXPECT_FALSE(ToldIn("Box Score"));
  EXPECT_EQ(Played(), 1);
}

// When "Temp.box" cannot be written the user is told and no box is shown;
// the game stays paused.
TEST_F(AutoplayLiveTabTest, ABoxThatCannotBeWrittenIsReportedAndNotShown) {
  const std::filesystem::path frameBox = store::Folders().LeagueFolder / "Temp.box";
  std::filesystem::remove(frameBox);
  std::filesystem::create_directories(frameBox / "taken");  // a folder in the file's place
  EXPECT_TRUE(BoxThenFinish().empty());
  EXPECT_TRUE(ToldIn("Box Score"));
  EXPECT_EQ(pauses_.size(), 2u) << "still paused after the failed box";
  EXPECT_EQ(Played(), 1);
}

// Exit, then the window opened again: the next run plays on.
TEST_F(AutoplayLiveTabTest, AfterExitTheReopenedWindowPlaysOn) {
  test::PauseOnHitsOnly(1);
  AnswerPauses({"ExitCommand"}, "ContinueCommand");
  Run();
  ASSERT_FALSE(window_->isVisible());
  EXPECT_EQ(Played(), 0);

  store::League().LeagueRules.PauseGameHits = 0;
  store::SaveLeagueRules();  // the window reads the rules again when it shows
  window_->show();
  QApplication::processEvents();
  ASSERT_EQ(test::MarkComputerGames(kMarked), kMarked);
  Run();
  EXPECT_EQ(Played(), kMarked);
  EXPECT_EQ(Decisions(), (std::array<int, 2>{kMarked, kMarked}));
}

// "Pause Settings" opens the league rules on "Quick Play": in the frame a
// paused game stays paused; on the tab between two games it stops the run.
TEST_F(AutoplayLiveTabTest, PauseSettingsOpensTheQuickPlayRules) {
  std::vector<int> tabsShown;
  const auto closeRules = [&](QWidget* rules) {
    tabsShown.push_back(rules->findChild<QTabWidget*>("SSTab1")->currentIndex());
    tabsShown.push_back(RunState().AutoPlayPaused ? 1 : 0);
    rules->findChild<QPushButton*>("CancelCommand")->click();
  };

  // The rules were opened in this league before (a first opening shows the
  // first tab), and they are kept in the file the rules window reads again.
  test::PauseOnHitsOnly(1);
  store::League().LeagueRules.RulesWindowMarker = kRulesOpenedMark;
  store::SaveLeagueRules();
  platform::ActOnNextModal(closeRules);
  AnswerPauses({"PauseRulesCommand(0)", "FinishGameCommand"}, "FinishGameCommand");
  Run();
  ASSERT_EQ(tabsShown, (std::vector<int>{kQuickPlayTab, 1}));
  EXPECT_EQ(pauses_.size(), 2u) << "still paused after the rules closed";
  EXPECT_EQ(Played(), 1);

  // Between two games: the first is played, the button stops the run.
  tabsShown.clear();
  store::League().LeagueRules.PauseGameHits = 0;
  ASSERT_EQ(test::MarkComputerGames(kMarked), kMarked);
  window_->PlayCommand_Click();
  ASSERT_TRUE(Find<QTimer>("Timer1")->isActive());
  platform::ActOnNextModal(closeRules);
  Find<QPushButton>(platform::ControlName("PauseRulesCommand", 1))->click();
  QApplication::processEvents();
  EXPECT_EQ(tabsShown, (std::vector<int>{kQuickPlayTab, 0}));
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
  EXPECT_EQ(Played(), 2);
}

}  // namespace
}  // namespace zephra::season

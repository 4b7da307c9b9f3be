#include "support/source_folders.h"
#include "gamescreen/windows/game_window/game_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/card/player_cards.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "reports/windows/stat_report_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "store/eras_parks/park_tables.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo league game set up as the opening screen starts one: both teams
// loaded, the game started, in progress and not under way.
class GameWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    InstallGameWindowEntry();
    // The program's settings load before any league opens; a first load
    // would otherwise point the active league at the data root.
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    // The demo league is the active one, as the program's opening leaves it:
    // "Play!" opens the active league again.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::League;
    g.CurrentMonth = 5;
    g.CurrentDay = 1;
    test::LoadTeamIntoSide(1, kVisitors);
    test::LoadTeamIntoSide(2, kHome);
    engine::InitializeGame();
    store::Ballparks().CurrentPark = store::Teams(kHome).HomePark;
    store::Ballparks().ParkImageFile = store::Ballparks().Parks[store::Ballparks().CurrentPark].DayPhoto.Str();
    ResetGameScreen();
    LoadParkImage();
    g.GameUnderWay = false;
    g.GameOver = false;
    store::Setup().GameWindowEditionSeen = 2026;
    store::Setup().GameScreenEditionSeen = 2026;
  }
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The preferences open modally at the window's first activation: both
  // sides to the computer (or not), then "Play!", leaving the state its OK
  // leaves for a watched game.
  void AnswerPreferences(bool computer, bool watched, std::function<void()> beforePlay = {}) {
    if (computer) dialogs_.yesNoAnswers.push_back(true);  // two computer managers confirmed
    platform::ActOnNextModal([this, computer, watched, beforePlay](QWidget* window) {
      ++preferencesShown_;
      for (int side = 1; side <= 2; ++side) {
        const char* option = computer ? "COMPUTEROption(%1)" : "HUMANOption(%1)";
        window->findChild<QRadioButton*>(QString(option).arg(side))->setChecked(true);
      }
      Screen().PregameSetupDone = true;
      if (watched) {
        GameScreen().SetCaption("SpectatorPauseCommand", "Continue");
        Screen().SpectatorPaused = true;
      }
      if (beforePlay) beforePlay();
      window->findChild<QPushButton*>("Command1")->click();
      // The preferences' own question, answered there.
      if (computer && !dialogs_.shown.empty() && dialogs_.shown.front().kind == "yesno") {
        dialogs_.shown.erase(dialogs_.shown.begin());
      }
    });
  }

  BBPLAYGAME& Open() {
    ShowGameScreen();
    BBPLAYGAME* window = BBPLAYGAME::Instance();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Activate();
    return *window;
  }

  template <class T>
  static T* Find(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  int preferencesShown_ = 0;
  // As the program's start installs it: reports show in the report window.
  reports::StatReportWindowDisplay reportWindow_;
};

TEST_F(GameWindowTest, ResizedInBothLayoutsEachControlShowsOnce) {
  store::Setup().ComputerGameMode = 1;
  AnswerPreferences(true, true);
  BBPLAYGAME& window = Open();
  // The home park's own picture, as the game's start loaded it.
  EXPECT_EQ(std::filesystem::path(GameScreen().Get("ParkImage").Picture).filename(),
            store::Ballparks().Parks[store::Teams(kHome).HomePark].DayPhoto.Str());
  QWidget* canvas = window.centralWidget();
  for (int layout : {0, 1}) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(layout);
    for (const QSize size : {QSize(1000, 700), QSize(1500, 760)}) {
      window.resize(size);
      QApplication::processEvents();
      const QRect park = Find<QWidget>(window, "ParkImage")->geometry();
      if (layout == 1) {
        EXPECT_EQ(park.size(), canvas->size());
      } else {
        const double ratio = static_cast<double>(canvas->width()) / canvas->height();
        const double share = ratio > 1.85 ? 0.7029 : 0.71;
        EXPECT_NEAR(park.width(), canvas->width() * share, 1.0) << size.width();
      }
      // The infield alignment shows as the button or as the label, never both.
      const bool button = Find<QWidget>(window, "InfieldLabel")->isVisible();
      const bool label = Find<QWidget>(window, "ExtraInfieldLabel")->isVisible();
      EXPECT_FALSE(button && label) << layout;
      // Every play button lies inside its box.
      QWidget* box = Find<QWidget>(window, "PlayCallPicture");
      for (int i = 1; i <= 8; ++i) {
        QWidget* call = Find<QWidget>(window, QString("Command2(%1)").arg(i).toLatin1().constData());
        EXPECT_TRUE(box->rect().contains(call->geometry())) << layout << " " << i;
      }
    }
  }
}

// The window opens no larger than the screen's free area, and at 1024 by
// 768 in the three-quarter layout the play-call box and every other control
// shown on the canvas lie inside it.
TEST_F(GameWindowTest, AScreenOf1024By768HoldsTheThreeQuarterLayout) {
  store::Setup().ComputerGameMode = 1;
  store::Setup().DiamondSize = 0;
  AnswerPreferences(true, true);
  BBPLAYGAME& window = Open();
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  EXPECT_LE(window.width(), std::max(available.width(), window.minimumSizeHint().width()));
  EXPECT_LE(window.height(), std::max(available.height(), window.minimumSizeHint().height()));
  window.resize(1024, 768);
  QApplication::processEvents();
  QWidget* canvas = window.centralWidget();
  ASSERT_TRUE(Find<QWidget>(window, "PlayCallPicture")->isVisible());
  // A control inside a box shows only within it: the canvas's own controls decide.
  for (QWidget* control : canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->objectName().isEmpty() || !control->isVisible()) continue;
    EXPECT_TRUE(canvas->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " ends at " << control->geometry().right() << ","
        << control->geometry().bottom() << " of " << canvas->width() << "x" << canvas->height();
  }
}

TEST_F(GameWindowTest, PlayBallNamesTheAutosaveOncePerGame) {
  game::GameState& g = game::Game();
  store::Teams(kVisitors).City.Set("Boston");
  store::Teams(kHome).City.Set("Denver");
  g.PlayoffGame = true;
  g.CurrentMonth = 4;
  g.CurrentDay = 5;
  Screen().PregameSetupDone = true;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  window.PregameCommandClick();
  EXPECT_EQ(g.Saves.AutosaveFileName, "Apr-5-Playoff Boston at Denver  Current Play.hal");
  EXPECT_FALSE(GameScreen().Get("PregameFrame").Visible);

  // Once the game has moved "Play Ball!" only closes the frame.
  g.Saves.AutosaveFileName = "kept";
  g.Counts.Outs = 1;
  window.PregameCommandClick();
  EXPECT_EQ(g.Saves.AutosaveFileName, "kept");
}

TEST_F(GameWindowTest, DecliningTheQuestionKeepsTheGame) {
  game::Game().SideManagerType[1] = game::ManagerType::Human;
  Screen().PregameSetupDone = true;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  window.show();
  dialogs_.yesNoAnswers.push_back(false);
  window.close();
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(game::Game().GameInProgress);
  EXPECT_FALSE(Screen().GameQuitFlag);
}

// A left press on the park picture shows the side at bat's cards in its
// batting order; while the turn light is red it only beeps.
TEST_F(GameWindowTest, AParkPictureClickShowsTheBattingSidesLineupCards) {
  Screen().PregameSetupDone = true;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* park = Find<QWidget>(window, "ParkImage");
  ASSERT_TRUE(park->isVisible());
  GameScreen().SetColors("ControlShape", kBlack, 0x00FF00);
  game::GameCounts& c = game::Game().Counts;
  c.BattingSide = 2;
  c.BattingOrder(2, 1) = 3;
  c.BattingOrderPosition(2, 1) = 6;
  std::string opened;
  QString tag;
  platform::ActOnNextModal([&](QWidget* cards) {
    opened = cards->objectName().toStdString();
    if (auto* label = cards->findChild<QLabel*>("CardPositionLabel(0)")) tag = label->text();
    cards->hide();
  });
  QTest::mousePress(park, Qt::LeftButton, {}, QPoint(20, 20));
  QApplication::processEvents();
  EXPECT_EQ(opened, "BbPlayerCardsALL");
  EXPECT_EQ(tag, "1");
  EXPECT_EQ(PlayerCardsAll().CardSides[0], 2);
  EXPECT_EQ(PlayerCardsAll().CardSlots[0], 3);

  opened.clear();
  GameScreen().SetColors("ControlShape", kBlack, kRed);
  platform::ActOnNextModal([&](QWidget* cards) {
    opened = cards->objectName().toStdString();
    cards->hide();
  });
  QTest::mousePress(park, Qt::LeftButton, {}, QPoint(20, 20));
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, "");
}

// Where the game stands: any step of play changes it.
std::tuple<int, int, int, int, int, int> Situation() {
  const game::GameCounts& c = game::Game().Counts;
  return {c.Inning, c.BattingSide, c.Outs, c.Balls, c.Strikes, c.TeamRuns[1] + c.TeamRuns[2] + c.BattingSpot[1] * 10 + c.BattingSpot[2] * 100};
}

TEST_F(GameWindowTest, AWatchedGameStepsOnTheTimerUntilPausedAndClosesOnlyOnceHanded) {
  store::Setup().ComputerGameMode = 1;
  AnswerPreferences(true, true);
  BBPLAYGAME& window = Open();
  EXPECT_EQ(preferencesShown_, 1);
  QPushButton* spectator = Find<QPushButton>(window, "SpectatorPauseCommand");
  ASSERT_EQ(spectator->text(), "Continue");

  // Held on "Continue", the timer plays nothing.
  const auto held = Situation();
  QTest::qWait(150);
  EXPECT_EQ(Situation(), held);

  // The timer's steps, not the plays' animation, rests and pauses (about a
  // second each), are timed here.
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  spectator->click();
  EXPECT_EQ(spectator->text(), "Pause");
  int changes = 0;
  auto last = Situation();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        if (Situation() != last) ++changes, last = Situation();
        return changes >= 5;
      },
      5000));

  // Both sides still the computer's: closing is refused, nothing asked (a
  // play may have brought up a one-time tip before).
  const std::size_t told = dialogs_.shown.size();
  window.close();
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(dialogs_.shown.size(), told);

  spectator->click();
  EXPECT_EQ(spectator->text(), "Continue");
  EXPECT_EQ(game::Game().SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(game::Game().SideManagerType[2], game::ManagerType::Human);
  const auto paused = Situation();
  QTest::qWait(150);
  EXPECT_EQ(Situation(), paused);

  // Closed at the peer's turn, the light is green again for the next game.
  game::Game().TurnLightGreen = false;
  dialogs_.yesNoAnswers.push_back(true);
  window.close();
  QApplication::processEvents();
  ASSERT_EQ(dialogs_.shown.size(), told + 1);
  EXPECT_EQ(dialogs_.shown.back().title, "End The Game In Progress?");
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_TRUE(game::Game().TurnLightGreen);
}

TEST_F(GameWindowTest, ClosingAScheduledGamePutsItsEntriesBackToUnplayed) {
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  std::vector<int> marked;
  for (int n = 1; n <= league.ScheduleCount && marked.size() < 2; ++n) {
    if (store::HasStatus(league.Schedule[n], 'U')) marked.push_back(n);
  }
  ASSERT_EQ(marked.size(), 2u);
  store::SaveScheduleRecord();
  const std::filesystem::path file = store::Folders().LeagueFolder / league.ScheduleFileName;
  const std::string unplayed = test::ReadRaw(file);
  for (int n : marked) store::SetStatus(league.Schedule[n], 'N');
  store::SaveScheduleRecord();
  ASSERT_NE(test::ReadRaw(file), unplayed);

  game::GameState& g = game::Game();
  g.CurrentScheduleGame = marked[0];
  g.SideManagerType[1] = game::ManagerType::Human;
  Screen().PregameSetupDone = true;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  window.show();
  dialogs_.yesNoAnswers.push_back(true);
  window.close();
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(test::ReadRaw(file), unplayed);
  for (int n : marked) EXPECT_TRUE(store::HasStatus(store::League().Schedule[n], 'U')) << n;
}


// The windows that follow a game's end, by name, with what each showed.
struct GameEndSeen {
  std::vector<std::string> windows;
  std::string quickScore[3];
  std::string doneTitle;
  bool reportClosedByClick = false;
};

// Answers each window of the game's end as a user would: "Ok" on the score
// box, "&Box Score" then "Ok" on the game-done window, a click on a report row.
void FollowTheGameEnd(GameEndSeen& seen) {
  platform::ActOnNextModal([&seen](QWidget* window) {
    const std::string name = window->objectName().toStdString();
    seen.windows.push_back(name);
    if (name == "BBSTATREPORT") {
      QTest::mouseClick(window->findChild<QLabel*>("StatLabel(3)"), Qt::LeftButton);
      seen.reportClosedByClick = !window->isVisible();
      return;
    }
    FollowTheGameEnd(seen);
    if (name == "BBGameDoneQuickBox") {
      for (int side = 1; side <= 2; ++side) {
        seen.quickScore[side] = window->findChild<QLabel*>(QString("ScoreLabel(%1)").arg(side))->text().toStdString();
      }
    } else if (name == "BBGAMEDONE") {
      seen.doneTitle = window->windowTitle().toStdString();
      window->findChild<QPushButton*>("BOXCommand")->click();
    }
    window->findChild<QPushButton*>("Command1")->click();
  });
}

TEST_F(GameWindowTest, AGamePlayedToItsEndInTheWindowShowsItsScoreThenTheGameDoneWindow) {
  struct Case {
    // 1 watched from "Continue"; 0 instant: the game ends within the window's
    // first activation, without the score box.
    std::uint8_t mode;
    std::uint8_t boxOption;
    std::vector<std::string> windows;
  };
  const Case cases[] = {
      {1, 0, {"BBGameDoneQuickBox", "BBGAMEDONE", "BBSTATREPORT"}},
      {1, 1, {"BBGameDoneQuickBox", "BBSTATREPORT"}},
      {0, 0, {"BBGAMEDONE", "BBSTATREPORT"}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.boxOption));
    if (!first) {
      TearDown();
      SetUp();
      preferencesShown_ = 0;
    }
    first = false;
    store::Setup().ComputerGameMode = c.mode;
    store::Setup().BoxScoreExtraOption = c.boxOption;
    // Reports in the report window, not as a page in the browser.
    store::Setup().BoxReportStyleChoice = 0;
    store::Setup().ReportStyleChoice = 0;
    store::SaveSetupFile();
    GameEndSeen seen;
    AnswerPreferences(true, c.mode == 1, [&seen] { FollowTheGameEnd(seen); });
    ShowGameScreen();
    if (c.mode == 1) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(BBPLAYGAME::Instance()));
      // Without video and pauses: a watched game's animation and rests would take it past any bound.
      store::Setup().DisplayVideoChalkboard = 0;
      store::Setup().PlaySpeed = 0;
      BBPLAYGAME::Instance()->findChild<QPushButton*>("SpectatorPauseCommand")->click();
    }
    // A bound against a hang, not a speed check: a loaded machine takes a
    // watched game well past 20 s.
    ASSERT_TRUE(QTest::qWaitFor([&seen, &c] { return seen.windows.size() == c.windows.size(); }, 90000))
        << testing::PrintToString(seen.windows);
    EXPECT_EQ(seen.windows, c.windows);
    EXPECT_EQ(preferencesShown_, 1);
    const game::GameCounts& counts = game::Game().Counts;
    if (c.mode == 1) {
      for (int side = 1; side <= 2; ++side) EXPECT_EQ(seen.quickScore[side], std::to_string(counts.TeamRuns[side]));
    }
    if (c.boxOption == 0) {
      const std::string visitors = store::Teams(kVisitors).City.Str();
      EXPECT_EQ(seen.doneTitle.rfind(visitors + " " + std::to_string(counts.TeamRuns[1]) + " ", 0), 0u)
          << seen.doneTitle;
    }
    EXPECT_TRUE(seen.reportClosedByClick);
    EXPECT_FALSE(game::Game().GameInProgress);
  }
}

}  // namespace
}  // namespace zephra::gamescreen

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/windows/main_window.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/windows/shown_boxes.h"
#include "support/windows/window_shot.h"

// What the game window does as it becomes active again after a box, a
// question or a window, each met as a user meets it: real boxes, opened
// from the main window's exhibition.
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// What a person sees the window do as it is active again.
std::string WhatTheWindowDid(BBPLAYGAME& window) {
  auto* playBall = window.findChild<QPushButton*>("PregameCommand");
  auto* first = window.findChild<QPushButton*>("Command2(1)");
  if (!game::Game().GameUnderWay) return "nothing: the game is not set up";
  if (playBall->isVisible()) return "sets the game up: preferences, lineups, \"Play Ball!\"";
  if (first->text() == "&1 Hit") return "keeps the batting side's box";
  if (first->text() == "&1 Pitch") return "builds the defence's box";
  return "shows " + first->text().toStdString();
}

class GameWindowActivationsTest : public ProgramGameTest {
 protected:
  void TearDown() override {
    platform::ActOnNextModal({});
    ProgramGameTest::TearDown();
  }

  BBPLAYGAME* PlayBall() { return PlayBallFromMain(main_, dialogs_, kVisitors, kHome); }

  // The exhibition opened from the main window with real boxes, its
  // preferences and lineups made as a person makes them where they come.
  BBPLAYGAME* OpenExhibition() {
    main_.show();
    if (!QTest::qWaitForWindowExposed(&main_)) return nullptr;
    return OpenExhibitionFromMain(main_, dialogs_, kVisitors, kHome);
  }

  // The defence has called "1 Pitch": the batting side's box is up.
  static void DefenceCalls(BBPLAYGAME& window) {
    auto* first = window.findChild<QPushButton*>("Command2(1)");
    if (first->text() == "&1 Pitch") first->click();
    ASSERT_EQ(first->text().toStdString(), "&1 Hit");
  }

  static void ComeBackTo(BBPLAYGAME& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 2000));
    QTest::qWait(50);
  }

  // "Play Ball!", the batting side's box up (the defence has called),
  // `before` done; then `raise` stands a box over the window, titled
  // `title`, and the window is active again once it has gone.
  BBPLAYGAME* BoxOverTheBattingSidesCall(const std::function<void()>& before,
                                         const std::function<void(BBPLAYGAME&)>& raise, const char* title) {
    BBPLAYGAME* window = PlayBall();
    if (window == nullptr) return nullptr;
    before();
    DefenceCalls(*window);
    ComeBackTo(*window);
    const test::ShownBoxes boxes;
    raise(*window);
    ComeBackTo(*window);
    EXPECT_EQ(boxes.shown.size(), 1U);
    if (!boxes.shown.empty()) {
      EXPECT_EQ(boxes.shown.front().title.toStdString(), title);
    }
    return window;
  }

  shell::BBMAIN main_;
};

class GameWindowActivationTable;

struct Activation {
  const char* name;
  // Brings the window to the moment and returns it, or nullptr.
  std::function<BBPLAYGAME*(GameWindowActivationTable&)> meet;
  const char* does;
};

// The case by its name in the test's entry.
void PrintTo(const Activation& activation, std::ostream* out) { *out << activation.name; }

class GameWindowActivationTable : public GameWindowActivationsTest,
                                  public ::testing::WithParamInterface<Activation> {
 public:
  using GameWindowActivationsTest::BoxOverTheBattingSidesCall;
  using GameWindowActivationsTest::OpenExhibition;
  using GameWindowActivationsTest::PlayBall;
};

const Activation kActivations[] = {
    {"TheFirstAfterABox",
     [](GameWindowActivationTable& test) -> BBPLAYGAME* {
       // The note of the outcome box comes as the window first shows.
       store::Setup().GameScreenEditionSeen = 0;
       store::SaveSetupFile();
       const test::ShownBoxes boxes;
       BBPLAYGAME* window = test.OpenExhibition();
       EXPECT_NE(boxes.Find("Did you know you can toggle the outcome analysis box between batting averages and "
                            "result percentages by clicking the box?"),
                 nullptr);
       return window;
     },
     "sets the game up: preferences, lineups, \"Play Ball!\""},
    {"ANewGameAfterAnother",
     [](GameWindowActivationTable& test) -> BBPLAYGAME* {
       BBPLAYGAME* window = test.PlayBall();
       if (window == nullptr) return nullptr;
       {
         // A box over the game under way, and the game's end hides the
         // window before the box has gone.
         const test::ShownBoxes boxes;
         QTimer::singleShot(0, window, [window] {
           game::Game().GameInProgress = false;
           window->hide();
         });
         platform::Tell("Defensive lineup is not complete!", "Warning!");
       }
       shell::ActivateBBMAIN();
       return test.OpenExhibition();
     },
     "sets the game up: preferences, lineups, \"Play Ball!\""},
    {"ABoxDuringAGame",
     [](GameWindowActivationTable& test) {
       return test.BoxOverTheBattingSidesCall(
           [] {
             // Three chalkboard items are one too many: the game window tells so.
             store::Setup().ChalkBoardIconPosition = 1;
             store::Setup().ChalkBoardIconRating = 1;
             store::Setup().ChalkBoardIconInitials = 0;
             store::Setup().ChalkBoardIconUniformNumber = 0;
           },
           [](BBPLAYGAME& window) { window.findChild<QAction*>("DisplayChalkboardLabelsMenu(3)")->trigger(); },
           "Chalkboard Labels");
     },
     "keeps the batting side's box"},
    {"ARefusedCallsBox",
     [](GameWindowActivationTable& test) {
       return test.BoxOverTheBattingSidesCall(
           [] {
             game::GameCounts& c = game::Game().Counts;
             c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]) = 0;
           },
           [](BBPLAYGAME& window) { window.findChild<QPushButton*>("Command2(1)")->click(); }, "Warning!");
     },
     "keeps the batting side's box"},
    {"TheSqueezeChoiceAfterItsQuestion",
     [](GameWindowActivationTable& test) {
       return test.BoxOverTheBattingSidesCall(
           SetUpRiskySqueeze,
           [](BBPLAYGAME& window) {
             platform::ActOnNextModal([](QWidget* choice) { choice->hide(); });
             window.findChild<QPushButton*>("Command2(8)")->click();
           },
           "Continue with risky play call?");
     },
     "builds the defence's box"},
};

TEST_P(GameWindowActivationTable, DoesWhatItsMomentAsks) {
  BBPLAYGAME* window = GetParam().meet(*this);
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  test::SaveWindowShots(*window);
  EXPECT_EQ(WhatTheWindowDid(*window), GetParam().does);
}

INSTANTIATE_TEST_SUITE_P(Moments, GameWindowActivationTable, ::testing::ValuesIn(kActivations),
                         [](const ::testing::TestParamInfo<Activation>& info) { return std::string(info.param.name); });

// Before the game has started, Options > "Setup" opens Game Preferences,
// whose close box and Escape only beep; "Play!" closes them and leads on to
// the lineups on the roster screen and "Play Ball!", and the first call
// throws the first pitch.
TEST_F(GameWindowActivationsTest, SetupBeforeTheStartLeadsOnToPlayBall) {
  main_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
  // The window opens with its first activation passed by, as a weather
  // choice leaves it: no preferences yet.
  platform::ActOnNextModal([](QWidget* choice) {
    Screen().SkipNextActivation = true;
    for (const auto& [list, team] : {std::pair{"TEAMList(1)", kVisitors}, std::pair{"TEAMList(2)", kHome}}) {
      auto* teams = choice->findChild<QListWidget*>(list);
      teams->setCurrentRow(Row(teams, team));
    }
    choice->findChild<QPushButton*>("PlayCommand")->click();
  });
  main_.findChild<QAction*>("EXHIBTIONGAME")->trigger();
  BBPLAYGAME* window = BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_FALSE(Screen().PregameSetupDone);
  ASSERT_FALSE(window->findChild<QPushButton*>("PregameCommand")->isVisible());

  int preferencesShown = 0;
  bool stayedOpen = false;
  bool rosterShown = false;
  std::function<void(QWidget*)> preferences = [&](QWidget* setup) {
    if (++preferencesShown > 1) {
      // Shown again: "Play!" did not set the game up.
      Screen().PregameSetupDone = true;
      setup->hide();
      return;
    }
    setup->close();
    QTest::keyClick(setup, Qt::Key_Escape);
    QApplication::processEvents();
    stayedOpen = setup->isVisible();
    setup->findChild<QRadioButton*>("HUMANOption(1)")->setChecked(true);
    setup->findChild<QRadioButton*>("COMPUTEROption(2)")->setChecked(true);
    platform::ActOnNextModal([&](QWidget* next) {
      if (next->objectName() != "BBROSTER") {
        preferences(next);
        return;
      }
      rosterShown = true;
      next->findChild<QPushButton*>("ComputerCommand")->click();
      QApplication::processEvents();
      next->findChild<QPushButton*>("Command1")->click();
    });
    setup->findChild<QPushButton*>("Command1")->click();
  };
  platform::ActOnNextModal(preferences);
  // Where "Play!" did not close them, nothing else would.
  QTimer::singleShot(20000, window, [] {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->objectName() == "BBGAMESETUP" && shown->isVisible()) shown->hide();
    }
  });
  window->findChild<QAction*>("OPTIONSETUP")->trigger();
  QApplication::processEvents();

  EXPECT_TRUE(stayedOpen) << "the close box and Escape leave the preferences open";
  EXPECT_EQ(preferencesShown, 1) << "\"Play!\" closes the preferences";
  EXPECT_TRUE(rosterShown) << "the roster screen sets the lineups";
  auto* playBall = window->findChild<QPushButton*>("PregameCommand");
  ASSERT_TRUE(QTest::qWaitFor([playBall] { return playBall->isVisible(); }, 5000)) << "no \"Play Ball!\"";
  test::SaveWindowShots(*window);
  playBall->click();
  auto* call = window->findChild<QPushButton*>("Command2(1)");
  ASSERT_TRUE(QTest::qWaitFor([call] { return call->isVisible() && call->isEnabled(); }, 5000));
  const int pitches = game::Game().Play.PitchLogCount;
  call->click();
  EXPECT_GT(game::Game().Play.PitchLogCount, pitches) << "the first pitch was thrown";
}

}  // namespace
}  // namespace zephra::gamescreen

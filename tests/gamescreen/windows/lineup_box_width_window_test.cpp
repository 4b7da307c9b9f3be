#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/state.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "store/setup/setup_state.h"

// The full screen's lineup box of the side at bat, on each road into a game
// that a user takes from the main window: it makes room for the scoreboard
// and the logos beside it, and is as wide on a resumed game as on a new one.
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr int kFontChoice = 10;

struct Road {
  const char* name;
  bool resumed;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"NewGame", false},
    {"ResumedGame", true},
};

class LineupBoxWidthWindowTest : public ProgramGameTest, public ::testing::WithParamInterface<Road> {
 protected:
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.DisplayVideoChalkboard = 0;
    prefs.DiamondSize = 1;
    prefs.LineupDisplayTypeLarge = 0;  // "Real Stats"
    prefs.LineupFontSizeChoice = kFontChoice;
  }

  // The first calls pressed until a pitch has counted and the defence
  // calls again; the close box then leaves the game ("End The Game In
  // Progress?" Yes), and Play > "Resume Game" takes it up: a double-click
  // on its save and "Play!" of Game Preferences. The resumed game's window,
  // or nullptr.
  BBPLAYGAME* LeaveAndResume(BBPLAYGAME& window) {
    const auto moved = [] {
      const game::GameCounts& c = game::Game().Counts;
      return c.Balls + c.Strikes + c.Outs > 0;
    };
    for (int call = 0; call < 20 && !(moved() && FirstCall(window)->text() == "&1 Pitch"); ++call) {
      if (!CallReady(window)) return nullptr;
      FirstCall(window)->click();
      QApplication::processEvents();
    }
    if (!CallReady(window)) return nullptr;
    dialogs_.yesNoAnswers.assign(1, true);
    window.close();
    if (!QTest::qWaitFor([] { return BBPLAYGAME::Instance() == nullptr; }, 5000)) return nullptr;
    platform::ActOnNextModal([](QWidget* list) {
      auto* saves = list->findChild<QListWidget*>("List1");
      for (int row = 0; row < saves->count(); ++row) {
        if (!saves->item(row)->text().endsWith("  Current Play.hal")) continue;
        platform::ActOnNextModal([](QWidget* preferences) {
          platform::ActOnNextModal({});
          preferences->findChild<QPushButton*>("Command1")->click();
        });
        emit saves->itemDoubleClicked(saves->item(row));
        return;
      }
    });
    main_.findChild<QAction*>("RESUMEGAME")->trigger();
    BBPLAYGAME* resumed = BBPLAYGAME::Instance();
    if (resumed == nullptr || !CallReady(*resumed)) return nullptr;
    return resumed;
  }

  shell::BBMAIN main_;
};

// Its width is the smaller of half of what the window leaves beside the
// scoreboard and 4.25 logos and 1.3 times its height, its height the park's
// x 0.45 x 0.495 x (0.25 + the lineup font choice / 10); it ends before the
// logos beside the scoreboard.
TEST_P(LineupBoxWidthWindowTest, MakesRoomForTheScoreboardAndTheLogos) {
  BBPLAYGAME* window = PlayBallFromMain(main_, dialogs_, kVisitors, kHome);
  ASSERT_NE(window, nullptr);
  if (GetParam().resumed) {
    window = LeaveAndResume(*window);
    ASSERT_NE(window, nullptr) << "the game was not taken up again";
  }
  QApplication::processEvents();
  const int side = game::Game().Counts.BattingSide;
  ASSERT_EQ(side, 1) << "the visitors bat in the first inning";

  const QWidget* box = window->findChild<QWidget*>(platform::ControlName("TeamBox", side));
  const QWidget* park = window->findChild<QWidget*>("ParkImage");
  const QWidget* board = window->findChild<QWidget*>("ScorePicture");
  const QWidget* logo = window->findChild<QWidget*>(platform::ControlName("TeamImage", side));
  ASSERT_TRUE(box->isVisible()) << "the side at bat shows its lineup";
  ASSERT_TRUE(board->isVisible());
  ASSERT_GT(logo->width(), 0) << "the logo's place beside the scoreboard";

  const double height = park->height() * 0.45 * 0.495 * (0.25 + kFontChoice / 10.0);
  const double width = std::min((park->width() - board->width() - 4.25 * logo->width()) / 2, 1.3 * height);
  EXPECT_NEAR(box->height(), height, 2);
  EXPECT_NEAR(box->width(), width, 2) << "window " << park->width() << ", scoreboard " << board->width()
                                      << ", logo " << logo->width();
  EXPECT_LT(box->geometry().right(), logo->x()) << "the lineup box runs into the logo's place";
  const QWidget* uniform = window->findChild<QWidget*>(platform::ControlName("HiddenUniformImage", side));
  if (uniform != nullptr && uniform->isVisible() && uniform->x() >= 0) {
    EXPECT_LT(box->geometry().right(), uniform->x()) << "the lineup box runs under the uniform";
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LineupBoxWidthWindowTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zephra::gamescreen

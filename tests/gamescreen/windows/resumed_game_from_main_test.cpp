#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "support/windows/window_shot.h"

// A game saved as it is played, left by the game window's close box, and
// taken up again through the main window's Play > "Resume Game" as a user
// does: the list, Game Preferences and its "Play!", the next call.
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// Where the game stood when it was left: what the resumed game must show.
struct Standing {
  int inning = 0, battingSide = 0, outs = 0, balls = 0, strikes = 0;
  std::array<int, 4> runners{};
  std::array<int, 3> runs{};

  static Standing Now() {
    const game::GameCounts& c = game::Game().Counts;
    Standing s{c.Inning, c.BattingSide, c.Outs, c.Balls, c.Strikes};
    for (int base = 1; base <= 3; ++base) s.runners[base] = c.RunnerOnBase[base];
    for (int side = 1; side <= 2; ++side) s.runs[side] = c.TeamRuns[side];
    return s;
  }
  bool RunnerOn() const { return runners[1] != 0 || runners[2] != 0 || runners[3] != 0; }
  bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& s, std::ostream* out) {
  *out << "inning " << s.inning << " side " << s.battingSide << ", " << s.outs << " out, " << s.balls << "-"
       << s.strikes << ", runners " << s.runners[1] << "/" << s.runners[2] << "/" << s.runners[3] << ", score "
       << s.runs[1] << "-" << s.runs[2];
}

struct LeftGame {
  const char* name;
  // True once the game stands where the case leaves it.
  std::function<bool(const Standing&)> leaveAt;
};

void PrintTo(const LeftGame& left, std::ostream* out) { *out << left.name; }

const LeftGame kLeftGames[] = {
    {"InTheFirstInning", [](const Standing& s) { return s.inning == 1 && s.balls + s.strikes + s.outs >= 2; }},
    {"WithRunnersOnInALaterInning",
     [](const Standing& s) { return s.inning >= 2 && s.RunnerOn() && s.runs[1] + s.runs[2] > 0; }},
};

class ResumedGameFromMainTest : public ProgramGameTest, public ::testing::WithParamInterface<LeftGame> {
 protected:
  // The plays go by without their video.
  void ChooseSettings(store::SetupRecord& prefs) override { prefs.DisplayVideoChalkboard = 0; }

  // The first call of each box pressed until the game stands where the
  // case leaves it, with the defence to call next.
  static bool PlayUntil(BBPLAYGAME& window, const std::function<bool(const Standing&)>& leaveAt) {
    for (int call = 0; call < 2000; ++call) {
      if (!CallReady(window)) return false;
      if (FirstCall(window)->text() == "&1 Pitch" && leaveAt(Standing::Now())) return true;
      FirstCall(window)->click();
      QApplication::processEvents();
      if (game::Game().GameOver) return false;
    }
    return false;
  }

  // Each play-by-play line that the box has room for shows whole: none
  // is cut short where the box would hold it. The lines shown are counted.
  static int ExpectPlayByPlayLinesWhole(BBPLAYGAME& window) {
    const QWidget* box = window.findChild<QWidget*>("PbpPicture");
    int lines = 0;
    for (int row = 1; row <= 30; ++row) {
      auto* label = window.findChild<QLabel*>(QString("PBPLabel(%1)").arg(row));
      if (label == nullptr || !label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
      ++lines;
      const bool cut = label->text().contains(QChar(0x2026));
      const QString whole = cut ? label->toolTip().trimmed() : label->text().trimmed();
      if (label->fontMetrics().horizontalAdvance(whole) > box->width() * 3 / 4) continue;
      EXPECT_FALSE(cut) << "line " << row << " shows \"" << label->text().toStdString() << "\" of \""
                        << whole.toStdString() << "\" in a box " << box->width() << " pixels wide";
    }
    return lines;
  }

  shell::BBMAIN main_;
};

// The game left by the close box ("End The Game In Progress?" answered Yes)
// is in the list; a double-click on it opens Game Preferences once, whose
// "Play!" closes them; the game window then stands at the saved inning,
// count, runners and score with the defence's call open, its play-by-play
// box, its lines whole and the play list shown, and the call throws the
// next pitch. Game Preferences opened during it close by "Play!", and the
// window closes by its close box again.
TEST_P(ResumedGameFromMainTest, GoesOnFromTheSavedPitch) {
  BBPLAYGAME* window = PlayBallFromMain(main_, dialogs_, kVisitors, kHome);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PlayUntil(*window, GetParam().leaveAt)) << "the game never stood where the case leaves it";
  const Standing left = Standing::Now();
  const int playsListed = window->findChild<QListWidget*>("PBPlist")->count();

  dialogs_.yesNoAnswers.assign(1, true);
  window->close();
  ASSERT_FALSE(game::Game().GameInProgress) << "the close box left the game";
  ASSERT_FALSE(window->isVisible());
  // The user goes back to the main window: the closed game window is gone.
  ASSERT_TRUE(QTest::qWaitFor([] { return BBPLAYGAME::Instance() == nullptr; }, 5000));
  dialogs_.shown.clear();

  QStringList listed;
  int preferencesShown = 0;
  QStringList others;
  // Each window the resumed game opens: Game Preferences get their
  // "Play!"; shown again, "Play!" did not take the game up, and the loop is
  // broken here so that the rest can be seen.
  std::function<void(QWidget*)> opened = [&](QWidget* shown) {
    platform::ActOnNextModal(opened);
    if (shown->objectName() != "BBGAMESETUP") {
      others << shown->objectName();
      shown->hide();
      return;
    }
    if (++preferencesShown > 1) {
      Screen().PregameSetupDone = true;
      shown->hide();
      return;
    }
    EXPECT_EQ(shown->findChild<QPushButton*>("Command1")->text().toStdString(), "Play!");
    shown->findChild<QPushButton*>("Command1")->click();
  };
  platform::ActOnNextModal([&](QWidget* list) {
    auto* saves = list->findChild<QListWidget*>("List1");
    QListWidgetItem* save = nullptr;
    for (int row = 0; row < saves->count(); ++row) {
      listed << saves->item(row)->text();
      if (saves->item(row)->text().endsWith("  Current Play.hal")) save = saves->item(row);
    }
    ASSERT_NE(save, nullptr);
    platform::ActOnNextModal(opened);
    emit saves->itemDoubleClicked(save);
  });
  // Where the preferences stay up, nothing else would close them.
  QTimer::singleShot(20000, &main_, [] {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->objectName() == "BBGAMESETUP" && shown->isVisible()) shown->hide();
    }
  });
  main_.findChild<QAction*>("RESUMEGAME")->trigger();

  EXPECT_EQ(listed.filter("  Current Play.hal").size(), 1) << listed.join(", ").toStdString();
  window = BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(CallReady(*window)) << "no call is open";
  QApplication::processEvents();
  test::SaveWindowShots(*window);
  EXPECT_EQ(preferencesShown, 1) << "\"Play!\" closes Game Preferences";
  EXPECT_TRUE(others.isEmpty()) << others.join(", ").toStdString();
  platform::ActOnNextModal({});
  EXPECT_EQ(FirstCall(*window)->text().toStdString(), "&1 Pitch") << "the defence calls first";
  EXPECT_EQ(Standing::Now(), left);
  EXPECT_TRUE(window->findChild<QWidget*>("PbpPicture")->isVisible()) << "the play-by-play box";
  EXPECT_TRUE(window->findChild<QWidget*>("PlayCallPicture")->isVisible()) << "the play-call box";
  EXPECT_TRUE(window->findChild<QWidget*>("ScorePicture")->isVisible()) << "the scoreboard";
  for (int side = 1; side <= 2; ++side) {
    auto* runs = window->findChild<QLabel*>(QString("ScoreboardTotalRunsLabel(%1)").arg(side));
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(runs->text().trimmed().toInt(), left.runs[side]) << "side " << side;
  }
  EXPECT_GE(window->findChild<QListWidget*>("PBPlist")->count(), playsListed) << "the plays so far are listed";
  ExpectPlayByPlayLinesWhole(*window);

  const int pitches = game::Game().Play.PitchLogCount;
  FirstCall(*window)->click();
  ASSERT_TRUE(CallReady(*window));
  FirstCall(*window)->click();
  EXPECT_TRUE(QTest::qWaitFor([pitches] { return game::Game().Play.PitchLogCount > pitches; }, 5000))
      << "the next pitch was not thrown";
  ASSERT_TRUE(CallReady(*window));
  test::SaveWindowShots(*window);
  EXPECT_GT(ExpectPlayByPlayLinesWhole(*window), 0) << "the pitch shows in the play-by-play";

  // Opened during the resumed game, Game Preferences keep to their close
  // box and Escape and close by "Play!", and the call is open again.
  for (const char* entry : {"OPTIONSETUP", "GamePreferencesQuick"}) {
    SCOPED_TRACE(entry);
    int shown = 0;
    bool stayedOpen = false;
    platform::ActOnNextModal([&](QWidget* setup) {
      ++shown;
      setup->close();
      QTest::keyClick(setup, Qt::Key_Escape);
      QApplication::processEvents();
      stayedOpen = setup->isVisible();
      setup->findChild<QPushButton*>("Command1")->click();
    });
    window->findChild<QAction*>(entry)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(stayedOpen) << "the close box and Escape leave the preferences open";
    EXPECT_FALSE(window->GameSetupWindow().isVisible()) << "\"Play!\" closes them";
    ASSERT_TRUE(CallReady(*window));
  }

  dialogs_.yesNoAnswers.assign(1, true);
  EXPECT_TRUE(window->close()) << "the close box ends the resumed game";
}

INSTANTIATE_TEST_SUITE_P(Saves, ResumedGameFromMainTest, ::testing::ValuesIn(kLeftGames),
                         [](const ::testing::TestParamInfo<LeftGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zephra::gamescreen

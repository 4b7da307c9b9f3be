/*
 * Checks the program's smaller shell windows: the splash, the news calendar and the about box. The
 * fixture opens the demo league and saves it as recent league 1, so that activating the main
 * window finds a league to show. Two tests follow the splash from its making to the first
 * ActivateBBMAIN(), which hides it. The news test plants a played game, clicks its day and follows
 * the headline to the report viewer.
 */
#include <QAbstractButton>
#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/state.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/about_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/news_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

class ShellWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // The main window opens the league of slot 1, so the demo must be listed there, and saved,
    // before a test activates the window.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }
};

TEST_F(ShellWindowsTest, TheSplashHidesAfterTheFirstPaint) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.DisplaySplashScreen();
  auto* splash = window.findChild<QFrame*>("SplashPicture");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(window.findChild<QLabel*>("SplashLoadingLabel")->text().startsWith("Loading Zephra Baseball 2026"));
  EXPECT_GT(splash->width(), splash->height());
  ActivateBBMAIN();
  EXPECT_FALSE(splash->isVisible());
}

// Records the size a widget is drawn at, each time it is drawn.
class PaintWatch : public QObject {
 public:
  // Notes the geometry before the widget handles the paint, so the list holds what was true at
  // that moment even if the widget is later moved or hidden. Returning false passes the event on;
  // true would swallow it and the splash would never be drawn.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) drawn.push_back(static_cast<QWidget*>(watched)->geometry());
    return false;
  }
  std::vector<QRect> drawn;
};

// Start-up makes the splash before the window shows, as it does; once the
// window shows, the splash is drawn over the centre of the window at its
// size (0.9 of the opening screen's height, 4:3), and the first activation
// then hides it.
TEST_F(ShellWindowsTest, TheStartUpSplashIsDrawnOverTheWindowBeforeTheFirstActivation) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.DisplaySplashScreen();
  auto* splash = window.findChild<QFrame*>("SplashPicture");
  ASSERT_NE(splash, nullptr);
  PaintWatch watch;
  // The filter fits between the making of the splash and the showing of the window: earlier there
  // is no splash to watch, later the first paint is already gone.
  splash->installEventFilter(&watch);
  window.ShowAtStart();
  ASSERT_FALSE(watch.drawn.empty());
  const QRect drawn = watch.drawn.front();
  const auto* opening = window.findChild<QWidget*>("OpeningScreen");
  const auto* canvas = window.findChild<QWidget*>("MainCanvas");
  ASSERT_NE(opening, nullptr);
  ASSERT_NE(canvas, nullptr);
  EXPECT_NEAR(drawn.height(), 0.9 * opening->height(), 2);
  // 4:3 means width = height / 0.75, so a splash 600 high is 800 wide. The margin of 2 pixels
  // allows for rounding in the sizes and centres.
  EXPECT_NEAR(drawn.width(), drawn.height() / 0.75, 2);
  EXPECT_NEAR(drawn.center().x(), canvas->width() / 2, 2);
  EXPECT_NEAR(drawn.center().y(), opening->geometry().center().y(), 2);
  // The bar shows "Play" alone until the opening screen is painted.
  const auto bar = [&](int i) { return window.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i)); };
  EXPECT_TRUE(bar(0)->isVisible());
  for (int i = 1; i <= 16; ++i) EXPECT_FALSE(bar(i)->isVisible()) << i;
  ActivateBBMAIN();
  EXPECT_FALSE(splash->isVisible());
  for (int i = 0; i <= 16; ++i) EXPECT_TRUE(bar(i)->isVisible()) << i;
}

TEST_F(ShellWindowsTest, ADayClickFillsTheListsAndAHeadlineOpensItsBox) {
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  ASSERT_GT(league.ScheduleCount, 2);
  // The first game is played on a day of its own.
  store::ScheduleRecord game = league.Schedule[1];
  // Changes a copy, which is then written over game 1. The copy is kept because the schedule is
  // loaded again further down and the game has to be put in a second time.
  game.Month = 6;
  game.Day = 14;
  game.Status = "P";
  game.Title = "A headline";
  for (int n = 2; n <= league.ScheduleCount; ++n) {
    // Moves other games off 14 June, so that the day's list must hold exactly one headline.
    if (league.Schedule[n].Month == 6 && league.Schedule[n].Day == 14) league.Schedule[n].Day = 15;
  }
  league.Schedule[1] = game;
  BBNEWS news(NewsPlayers());
  news.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&news));
  // The activation reloaded the schedule: put the played game back.
  league.Schedule[1] = game;
  auto* calendar = news.findChild<QCalendarWidget*>("MonthView");
  ASSERT_NE(calendar, nullptr);
  calendar->setSelectedDate(QDate(calendar->selectedDate().year(), 6, 14));
  // setSelectedDate() does not emit clicked(), so the click is emitted here to make the window
  // fill its lists.
  emit calendar->clicked(calendar->selectedDate());
  auto* headlines = news.findChild<QListWidget*>("HeadLineList");
  ASSERT_EQ(headlines->count(), 1);
  EXPECT_TRUE(headlines->item(0)->text().startsWith("A headline"));
  EXPECT_EQ(news.findChild<QGroupBox*>("DailyNewsFrame")->title(), "News for Jun 14");
  EXPECT_EQ(news.findChild<QGroupBox*>("TransactionFrame")->title(), "Transactions for Jun 14");
  EXPECT_NE(news.findChild<QListWidget*>("ScheduledList"), nullptr);
  EXPECT_NE(news.findChild<QListWidget*>("ActiveList"), nullptr);

  // Emptied first, so that the "DATA" found afterwards can only have been set by the headline's
  // click.
  reports::Report().ReportKind.clear();
  platform::ActOnNextModal([](QWidget* w) { w->hide(); });
  emit headlines->itemClicked(headlines->item(0));
  platform::ActOnNextModal({});
  EXPECT_EQ(reports::Report().ReportKind, "DATA") << "the report viewer showed the box and let go";
  news.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(news.isVisible());
}

TEST_F(ShellWindowsTest, TheAboutBoxShowsTheVersionLine) {
  BBabout about;
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(about.findChild<QLabel*>("CurrentFileLabel")->text(), " 2026 Edition    6-24-2026");
  EXPECT_FALSE(about.findChild<QLabel*>("CopyrightLabel")->text().isEmpty());
  about.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace zephra::shell

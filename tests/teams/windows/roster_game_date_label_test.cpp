#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/windows/roster_colors.h"

// The roster screen's date label during a game names the game being played:
// the date, then " @ " and the home club's city on the visitors' roster, or
// " vs " and the visitors' city on the home club's; the roster opens with
// it in the opponent's colours.
namespace zephra::teams {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// The game a route ends in, and the labels its roster showed, each with
// the side shown, and the label's background as the roster opened.
struct Seen {
  int Month = 0;
  int Day = 0;
  int Visitors = 0;
  int Home = 0;
  std::vector<std::pair<int, std::string>> Labels;
  QColor OpenedBack;
};

class RosterGameDateLabelTest : public gamescreen::ProgramGameTest {
 protected:
  static void Note(QWidget* roster, Seen& seen) {
    const auto* label = roster->findChild<QLabel*>("TodaysDateLabel");
    if (seen.Labels.empty()) seen.OpenedBack = label->palette().color(QPalette::Window);
    seen.Labels.emplace_back(store::Cursor().CurrentSide, label->text().toStdString());
  }

  // The roster's buttons pressed in order, its label noted after each
  // "View Opponent", then "Ok".
  void Press(QWidget* roster, Seen& seen, std::initializer_list<const char*> buttons) {
    dialogs_.yesNoAnswers.assign(12, true);
    for (const char* name : buttons) {
      roster->findChild<QPushButton*>(name)->click();
      QApplication::processEvents();
      if (std::string(name) == "OPPONENTCommand") Note(roster, seen);
    }
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) roster->hide();
    dialogs_.yesNoAnswers.clear();
  }

  static void Show(shell::BBMAIN& main) {
    main.resize(1024, 740);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
  }

 public:
  // The routes, public for the test's table to name them.

  // Play > "Exhibition" on April 1, both clubs the user's; on the roster
  // both lineups are made by the computer, the sides switched by "View
  // Opponent".
  Seen Exhibition(shell::BBMAIN& main) {
    Seen seen{4, 1, kVisitors, kHome, {}};
    Show(main);
    platform::ActOnNextModal([&](QWidget* choice) {
      auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
      const QDate april1(calendar->yearShown(), 4, 1);
      calendar->setSelectedDate(april1);
      emit calendar->clicked(april1);
      for (const auto& [side, team] : {std::pair{1, kVisitors}, std::pair{2, kHome}}) {
        auto* list = platform::FindControl<QListWidget>(choice, "TEAMList", side);
        list->setCurrentRow(Row(list, team));
      }
      platform::ActOnNextModal([&](QWidget* preferences) {
        for (int side = 1; side <= 2; ++side) {
          platform::FindControl<QRadioButton>(preferences, "HUMANOption", side)->setChecked(true);
        }
        platform::ActOnNextModal([&](QWidget* roster) {
          Note(roster, seen);
          Press(roster, seen, {"ComputerCommand", "OPPONENTCommand", "ComputerCommand", "OPPONENTCommand",
                               "ComputerCommand"});
        });
        preferences->findChild<QPushButton*>("Command1")->click();
      });
      choice->findChild<QPushButton*>("PlayCommand")->click();
    });
    main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
    return seen;
  }

  // Play > "Scheduled League Game": the first game of the day shown, its
  // home club made the user's, played from its tile.
  Seen ScheduledGame(shell::BBMAIN& main) {
    Seen seen;
    Show(main);
    platform::ActOnNextModal([&](QWidget* autoplay) {
      auto* home = platform::FindControl<QPushButton>(autoplay, "HomeGameCoachCommand", 0);
      if (home->text() != "H") home->click();
      platform::ActOnNextModal([&](QWidget* preferences) {
        const store::ScheduleRecord& game = store::League().Schedule[game::Game().CurrentScheduleGame];
        seen = {game.Month, game.Day, game.VisitorTeam, game.HomeTeam, {}};
        platform::ActOnNextModal([&](QWidget* roster) {
          Note(roster, seen);
          Press(roster, seen, {"ComputerCommand", "OPPONENTCommand", "OPPONENTCommand"});
        });
        preferences->findChild<QPushButton*>("Command1")->click();
      });
      autoplay->findChild<QPushButton*>("GamePlayCommand(0)")->click();
    });
    main.findChild<QAction*>("SCHEDULEDGAME")->trigger();
    return seen;
  }
};

struct Route {
  const char* Name;
  Seen (RosterGameDateLabelTest::*Play)(shell::BBMAIN&);
  std::vector<int> Sides;  // the sides the roster showed, in order
};

TEST_F(RosterGameDateLabelTest, TheDateLabelNamesTheOpponentOfTheGameBeingPlayed) {
  const Route routes[] = {
      {"exhibition", &RosterGameDateLabelTest::Exhibition, {1, 2, 1}},
      {"scheduled game", &RosterGameDateLabelTest::ScheduledGame, {2, 1, 2}},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.Name);
    if (&route != &routes[0]) {
      TearDown();
      SetUp();
    }
    shell::BBMAIN main;
    const Seen seen = (this->*route.Play)(main);
    ASSERT_GT(seen.Month, 0);
    const std::string date =
        std::string(narration::kMonthNames[static_cast<std::size_t>(seen.Month - 1)]) + " " + std::to_string(seen.Day);
    const std::string atHome = " " + date + " @ " + store::Teams(seen.Home).City.Str() + " ";
    const std::string vsVisitors = " " + date + " vs " + store::Teams(seen.Visitors).City.Str() + " ";
    std::vector<std::pair<int, std::string>> expected;
    for (int side : route.Sides) expected.emplace_back(side, side == 1 ? atHome : vsVisitors);
    EXPECT_EQ(seen.Labels, expected);
    const int opponent = route.Sides.front() == 1 ? seen.Home : seen.Visitors;
    EXPECT_EQ(seen.OpenedBack, ColorFromBgr(store::Teams(opponent).HomeBackColor));
  }
}

}  // namespace
}  // namespace zephra::teams

#pragma once

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::gamescreen {

// Play > "Exhibition" from the main window on April 1, `visitors` at
// `home`, both sides the user's: each lineup made by "Computer Lineup" on
// the roster screen (the visitors', "View Opponent", the home side's, "View
// Opponent", the visitors' again), "Ok". The game window is left showing
// its "Play Ball!" frame; nullptr when it did not open.
inline BBPLAYGAME* OpenExhibitionFromMain(shell::BBMAIN& main, test::RecordingDialogs& dialogs, int visitors,
                                          int home) {
  platform::ActOnNextModal([&dialogs, visitors, home](QWidget* choice) {
    auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
    const QDate april1(calendar->yearShown(), 4, 1);
    calendar->setSelectedDate(april1);
    emit calendar->clicked(april1);
    const auto pick = [choice](const char* name, int team) {
      auto* list = choice->findChild<QListWidget*>(name);
      const auto found = list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
      if (!found.isEmpty()) list->setCurrentItem(found.front());
    };
    pick("TEAMList(1)", visitors);
    pick("TEAMList(2)", home);
    platform::ActOnNextModal([&dialogs](QWidget* preferences) {
      for (int side = 1; side <= 2; ++side) {
        preferences->findChild<QRadioButton*>(QString("HUMANOption(%1)").arg(side))->setChecked(true);
      }
      platform::ActOnNextModal([&dialogs](QWidget* roster) {
        dialogs.yesNoAnswers.assign(12, true);
        for (const char* name : {"ComputerCommand", "OPPONENTCommand", "ComputerCommand", "OPPONENTCommand",
                                 "ComputerCommand", "Command1"}) {
          roster->findChild<QPushButton*>(name)->click();
          QApplication::processEvents();
        }
        if (roster->isVisible()) roster->hide();
        dialogs.yesNoAnswers.clear();
      });
      preferences->findChild<QPushButton*>("Command1")->click();
    });
    choice->findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
  BBPLAYGAME* window = BBPLAYGAME::Instance();
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

// The main window shown and the exhibition opened from it as above, the
// game window at a screen's size, "Play Ball!" pressed and the visitors'
// first call ready; nullptr when it did not come to that.
inline BBPLAYGAME* PlayBallFromMain(shell::BBMAIN& main, test::RecordingDialogs& dialogs, int visitors, int home) {
  main.resize(1000, 700);
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) return nullptr;
  BBPLAYGAME* window = OpenExhibitionFromMain(main, dialogs, visitors, home);
  if (window == nullptr) return nullptr;
  window->resize(1024, 768);
  window->Activate();
  QApplication::processEvents();
  window->findChild<QPushButton*>("PregameCommand")->click();
  auto* first = window->findChild<QPushButton*>("Command2(1)");
  if (!QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000)) return nullptr;
  return window;
}

// A runner on third and a batter who can bunt: the squeeze the batting side
// may call is a risky one, asked about before its kind is chosen.
inline void SetUpRiskySqueeze() {
  game::GameCounts& c = game::Game().Counts;
  const int batting = c.BattingSide;
  const int spot = c.BattingSpot[batting];
  c.RunnerOnBase[3] = c.BattingOrder(batting, spot + 1);
  c.BaseSituation = game::BaseState::Third;
  store::Sides().SidePlayers(batting, c.BattingOrder(batting, spot)).BuntSac = 101;
}

}  // namespace zephra::gamescreen

#include "gamescreen/windows/game_over/game_over_windows.h"

#include <QApplication>

#include "gamescreen/windows/game_over/game_done_quick_box.h"
#include "gamescreen/windows/game_over/game_done_window.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"

namespace zephra::gamescreen {

GameOverWindows::GameOverWindows(QWidget* parent) : parent_(parent) {}

GameOverWindows::~GameOverWindows() = default;

BBGameDoneQuickBox& GameOverWindows::QuickBox() {
  if (!quickBox_) quickBox_ = std::make_unique<BBGameDoneQuickBox>(parent_);
  return *quickBox_;
}

BBGAMEDONE& GameOverWindows::GameDone() {
  if (!gameDone_) gameDone_ = std::make_unique<BBGAMEDONE>(parent_);
  return *gameDone_;
}

void GameOverWindows::ShowGameOverBox() { platform::RunModal(&QuickBox()); }

void GameOverWindows::ShowBoxScoreReport() {
  reports::Report().ReportKind = "BOX";
  reports::StatReportXXX();
}

void GameOverWindows::ShowGameDone() { platform::RunModal(&GameDone()); }

// The report window's own close reloads an internet remote's league
// teams, so it goes before the next game's clubs arrive.
bool HideGameEndWindows() {
  bool hidden = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (auto* report = qobject_cast<reports::BBSTATREPORT*>(window)) {
      report->HideStatReport();
      hidden = true;
    }
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (auto* gameDone = qobject_cast<BBGAMEDONE*>(window)) {
      gameDone->close();
      hidden = true;
    }
  }
  return hidden;
}

}  // namespace zephra::gamescreen

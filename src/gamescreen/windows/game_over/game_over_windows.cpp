/*
 * Creates the end-of-game dialogs on demand and keeps them for reuse, runs them modally, and can
 * take them off the screen from outside. The box-score report does not have a dialog here: its
 * kind is put in shared report state and the router shows it.
 */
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

// Defined here because the header only forward-declares the two dialogs, and unique_ptr needs
// their full types to delete them.
GameOverWindows::~GameOverWindows() = default;

BBGameDoneQuickBox& GameOverWindows::QuickBox() {
  if (!quickBox_) quickBox_ = std::make_unique<BBGameDoneQuickBox>(parent_);
  return *quickBox_;
}

BBGAMEDONE& GameOverWindows::GameDone() {
  // The dialog has two owners, this pointer and its Qt parent. Deleting it through the pointer
  // also detaches it from the parent, so this object must be destroyed before the parent is.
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
void HideGameEndWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* report = qobject_cast<reports::BBSTATREPORT*>(window);
    if (report != nullptr && report->isVisible()) report->HideStatReport();
  }
  // The list is fetched again, since closing the report may have changed which windows exist.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* gameDone = qobject_cast<BBGAMEDONE*>(window);
    // Closing runs the dialog's close event, which stops the sounds but leaves the
    // game-in-progress flag alone.
    if (gameDone != nullptr && gameDone->isVisible()) gameDone->close();
  }
}

}  // namespace zephra::gamescreen

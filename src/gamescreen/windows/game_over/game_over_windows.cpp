#include "gamescreen/windows/game_over/game_over_windows.h"

#include "gamescreen/windows/game_over/game_done_quick_box.h"
#include "gamescreen/windows/game_over/game_done_window.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"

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

}  // namespace zephra::gamescreen

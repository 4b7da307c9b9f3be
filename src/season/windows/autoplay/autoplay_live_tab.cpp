#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "game/state.h"
#include "platform/qt/controls/qt_control_array.h"
#include "season/autoplay/autoplay_state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/autoplay/now_playing_frame.h"

namespace zephra::season {

namespace {

constexpr char kLiveCaption[] = "Live";

}  // namespace

// The "Live" tab: the frame that follows an unattended game, hidden until a
// game's first play, and the tab's own "Pause Settings".
void BBAUTOPLAY::BuildLivePage() {
  auto* page = new QWidget(LeaderTab);
  auto* layout = new QVBoxLayout(page);
  nowPlaying_ = new NowPlayingFrame(page);
  nowPlaying_->hide();
  layout->addWidget(nowPlaying_, 1);
  auto* row = new QHBoxLayout;
  PauseRulesCommand = new QPushButton("Pause Settings", page);
  PauseRulesCommand->setObjectName(platform::ControlName("PauseRulesCommand", 1));
  connect(PauseRulesCommand, &QPushButton::clicked, this, [this] { PauseRulesCommand_Click(); });
  row->addStretch();
  row->addWidget(PauseRulesCommand);
  layout->addLayout(row);
  layout->addStretch();
  const int tab = LeaderTab->addTab(page, kLiveCaption);
  nowPlaying_->SetLiveTabShown([this, tab] { return isVisible() && LeaderTab->currentIndex() == tab; });
  nowPlaying_->SetOnWait([this](bool waiting) { HoldForPause(waiting); });
  nowPlaying_->SetOnExit([this] { LiveGameExited(); });
}

// A paused game holds the timer and the commands that would start or change
// a run; the menus refuse on their own while `AutoPlayPaused` is on.
void BBAUTOPLAY::HoldForPause(bool waiting) {
  if (waiting) Timer1->stop();
  Frame2->setEnabled(!waiting);
  DISPLAYgrid->setEnabled(!waiting);
  // The pointer is the user's during a pause; busy again while the game
  // plays on here, not once it went to the game screen or ended.
  const game::GameState& g = game::Game();
  runPointer_.Set(!waiting && !RunState().GameTakenOver && !g.GameWindowVisible && g.GameInProgress && !g.GameOver);
}

// Exit abandoned the game: the run ends once its step returns, and the
// window goes.
void BBAUTOPLAY::LiveGameExited() {
  Frame2->setEnabled(true);
  DISPLAYgrid->setEnabled(true);
  hide();
}

// The same as the frame's own button; between two games it stops the run.
void BBAUTOPLAY::PauseRulesCommand_Click() { nowPlaying_->PauseRulesCommand_Click(); }

}  // namespace zephra::season

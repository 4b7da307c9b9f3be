/*
 * Shows the opposing side of a game from the roster window: its lineup in a floating frame, its
 * pitcher in the player card, or its whole roster in place of the current one. Event filters on
 * two labels trigger the frame and the card, while a button switches sides through
 * ViewOpponentCommand and then redraws the window. The current side and team live in one shared
 * cursor, so code that points it at the opponent for a moment has to put it back. Widgets are
 * found by object name, and several of them may be absent.
 */
#include "teams/windows/roster_opponent.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/in_game/opponent_view.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// The frame is a child of the window but in no layout, so it floats over the other controls and
// has to be positioned by hand. It starts hidden, and its label and list are found by name when it
// is filled.
QFrame* BuildFrame(BBROSTER& window) {
  auto* frame = new QFrame(&window);
  frame->setObjectName("OpponentLineupFrame");
  frame->setFrameShape(QFrame::Box);
  frame->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(frame);
  auto* top = new QHBoxLayout();
  auto* label = new QLabel(frame);
  label->setObjectName("OpponentLineupLabel");
  label->setAutoFillBackground(true);
  top->addWidget(label, 1);
  auto* close = new QPushButton("X", frame);
  close->setObjectName("OpponentLineupX");
  QObject::connect(close, &QPushButton::clicked, frame, &QWidget::hide);
  top->addWidget(close);
  column->addLayout(top);
  auto* list = new QListWidget(frame);
  list->setObjectName("OpponentLineupList");
  list->setFont(QFont("Monospace"));
  column->addWidget(list);
  frame->hide();
  return frame;
}

void DisplayOpponentLineup(BBROSTER& window, QFrame* frame) {
  auto* label = frame->findChild<QLabel*>("OpponentLineupLabel");
  auto* list = frame->findChild<QListWidget*>("OpponentLineupList");
  auto* tabs = window.findChild<QTabWidget*>("SSTab2");
  auto* opp = window.findChild<QLabel*>("OppPitcherLabel");
  // The sides are 1 and 2, so the opponent of 1 is 2 and the opponent of 2 is 1.
  const int other = store::Cursor().CurrentSide == 1 ? 2 : 1;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[other]);
  label->setText(platform::ToQString(OpponentLineupCaption()));
  SetControlColors(label, team.HomeForeColor, team.HomeBackColor);
  list->clear();
  for (const std::string& row : OpponentLineupRows()) list->addItem(platform::ToQString(row));
  if (tabs != nullptr) frame->setPalette(tabs->palette());
  // Has to follow the filling of label and list and precede the move, which centres the frame by
  // its final width.
  frame->adjustSize();
  if (tabs != nullptr && opp != nullptr) {
    const QPoint tabsAt = tabs->mapTo(&window, QPoint(0, 0));
    const QPoint labelAt = opp->mapTo(&window, QPoint(0, 0));
    // Centres the frame on the tabs and drops it three label heights from the top of the "Opp"
    // label. Tabs at x 100 and 600 wide with a frame 300 wide give x 250; a label at y 40 and 20
    // high gives y 100.
    frame->move(tabsAt.x() + (tabs->width() - frame->width()) / 2, labelAt.y() + 3 * opp->height());
  }
  frame->show();
  frame->raise();
}

// The opposing pitcher's card, shown from the other side's tables.
void ShowOpposingPitcher() {
  store::Cursors& cursor = store::Cursor();
  // A copy, not a reference, because the shared cursor is overwritten below and the old side and
  // team are needed at the end.
  const store::Cursors kept = cursor;
  const int other = cursor.CurrentSide == 1 ? 2 : 1;
  const int pitcher = game::Game().Counts.Fielders(other, 1);
  cursor.CurrentSide = other;
  cursor.CurrentTeam = store::Sides().SideTeam[other];
  cursor.PlayerSlot = pitcher;
  RosterScreen().SelectedPlayerSlot = pitcher;
  // Without a valid pitcher slot no card opens, but the cursor is still restored below.
  if (pitcher >= 1 && pitcher <= store::kRosterSlots) {
    gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
    request = gamescreen::PlayerWindowRequest{};
    request.SelectedPlayerSlot = pitcher;
    request.SinglePlayerCard = true;  // the roster's list is of the other side
    ShowBBPLAYER();
    // Cleared once the card call returns, so that SinglePlayerCard does not affect the next card
    // opened.
    request = gamescreen::PlayerWindowRequest{};
  }
  const game::GameState& g = game::Game();
  // An internet client always goes back to its own side and that side's team, even if the roster
  // was showing the other one. Otherwise the kept side and team both return.
  cursor.CurrentSide = g.IsInternetClient ? g.LocalInternetSide : kept.CurrentSide;
  cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  if (!g.IsInternetClient) cursor.CurrentTeam = kept.CurrentTeam;
}

// Hovering the "Opp" label or the "Opponent Is Ready!" label during a game
// opens the frame; a click on "Opp" shows the pitcher's card.
class OppLabelWatcher : public QObject {
 public:
  // The watcher is parented to the window, so it lives as long as the window it refers to.
  OppLabelWatcher(BBROSTER& window, QFrame* frame, bool clickShowsPitcher)
      : QObject(&window), window_(window), frame_(frame), clickShowsPitcher_(clickShowsPitcher) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      // Mouse moves arrive in a stream; the visibility test keeps the lineup from being rebuilt on
      // each of them while the frame is open.
      if (game::Game().GameInProgress && !frame_->isVisible()) DisplayOpponentLineup(window_, frame_);
    } else if (event->type() == QEvent::MouseButtonRelease && clickShowsPitcher_) {
      // The frame goes away first so that it does not stay open over the roster around the card.
      frame_->hide();
      ShowOpposingPitcher();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  BBROSTER& window_;
  QFrame* frame_;
  bool clickShowsPitcher_;
};

// Each showing of the window decides whether the ready label shows.
class ReadyLabelWatcher : public QObject {
 public:
  explicit ReadyLabelWatcher(QLabel* label) : QObject(label), label_(label) {}

 protected:
  // Filters the window's own events. The label is set just as the window is shown, since readiness
  // can change while it is closed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) label_->setVisible(OpponentReadyShown());
    return QObject::eventFilter(watched, event);
  }

 private:
  QLabel* label_;
};

// `OpponentReadyLabel` under the "Opp" label.
void AddReadyLabel(BBROSTER& window, QLabel* opp, QFrame* frame) {
  auto* column = qobject_cast<QBoxLayout*>(opp->parentWidget()->layout());
  // The label can only be inserted if the "Opp" label's parent has a box layout; otherwise no
  // ready label exists and ShowOpponentReady does nothing.
  if (column == nullptr) return;
  auto* ready = new QLabel("   Opponent Is Ready!   ", opp->parentWidget());
  ready->setObjectName("OpponentReadyLabel");
  // Without tracking, moves over the label would be reported only while a mouse button is held.
  ready->setMouseTracking(true);
  ready->hide();
  column->insertWidget(column->indexOf(opp) + 1, ready);
  ready->installEventFilter(new OppLabelWatcher(window, frame, false));
  window.installEventFilter(new ReadyLabelWatcher(ready));
}

// Redraws the parts that depend on the current side, after the switch has been made. Team history
// is redrawn only if its tab is the one in view.
void ShowOtherSide(BBROSTER& window) {
  window.DisplayTeam();
  window.DisplayRosterGrid();
  window.DisplayManagerSettings();
  window.DisplayLineupCard();
  window.DisplayManagerTab();
  if (RosterScreen().CurrentTab == kTeamHistoryTab) window.DisplayTeamHistory();
  if (auto* date = window.findChild<QLabel*>("TodaysDateLabel")) {
    date->setText(platform::ToQString(RosterDateLabel(DateLabelMoment::OpponentView).Text));
  }
}

}  // namespace

void ConnectOpponentView(BBROSTER& window, QPushButton* button) {
  QFrame* frame = BuildFrame(window);
  if (auto* opp = window.findChild<QLabel*>("OppPitcherLabel")) {
    opp->setMouseTracking(true);
    opp->installEventFilter(new OppLabelWatcher(window, frame, true));
    AddReadyLabel(window, opp, frame);
  }
  QObject::connect(button, &QPushButton::clicked, &window, [&window] {
    const OpponentSwitch result = ViewOpponentCommand();
    // A refusal leaves the window as it was. Any other result disables the cancel button and
    // reapplies the command states, but only Shown redraws the roster.
    if (result == OpponentSwitch::Refused) return;
    if (auto* cancel = window.findChild<QWidget*>("CancelChangesCommand")) cancel->setEnabled(false);
    window.ApplyCommandStates();
    if (result == OpponentSwitch::Shown) ShowOtherSide(window);
  });
}

void ShowOpponentReady(BBROSTER& window) {
  auto* ready = window.findChild<QLabel*>("OpponentReadyLabel");
  if (ready == nullptr) return;
  ready->setVisible(OpponentReadyShown());
  // Raised so that sibling widgets do not cover it.
  ready->raise();
}

}  // namespace zephra::teams

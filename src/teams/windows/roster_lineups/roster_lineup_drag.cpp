/*
 * Runs the drag of a picked player across the roster window with event filters instead of Qt's
 * drag-and-drop. The player in hand is the slot in `store::Cursor().PlayerSlot`, with 0 for
 * nobody; the trackers read it on mouse moves to place or hide the picture, and `DropDrag` clears
 * it. `CardDrag` turns a press and release on the card into a pick and a trade. `LateControls`
 * adds tracking to lists that may not exist yet when `ConnectLineupDrags` runs. The filters have
 * Qt parents within the window, so none is deleted by hand.
 */
#include "teams/windows/roster_lineups/roster_lineup_drag.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <set>

#include "gamescreen/substitutions/substitution_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_edits.h"
#include "teams/lineup_card/opponent_batter.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

QFrame* Picture(BBROSTER& window) { return window.findChild<QFrame*>("DragPicture"); }

void HidePicture(BBROSTER& window) {
  if (QFrame* picture = Picture(window)) picture->hide();
  window.PlayerMenu()->menuAction()->setVisible(false);
}

// `DragLabel_Click` and the strip's press: the drag ends with nobody picked.
void DropDrag(BBROSTER& window) {
  store::Cursor().PlayerSlot = 0;
  RosterScreen().SelectedPlayerSlot = 0;
  HidePicture(window);
}

// Watches one control's viewport and is owned by it. Its filter returns false on every path, so
// the control still gets its mouse moves.
class DragPictureTracker : public QObject {
 public:
  DragPictureTracker(BBROSTER& window, QWidget* surface, bool onlyShow)
      : QObject(surface), window_(window), onlyShow_(onlyShow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseMove) return QObject::eventFilter(watched, event);
    QFrame* picture = Picture(window_);
    const int slot = store::Cursor().PlayerSlot;
    if (picture == nullptr) return false;
    if (slot < 1 || slot > store::kRosterSlots) {
      if (!onlyShow_) HidePicture(window_);
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* surface = static_cast<QWidget*>(watched);
    // Just right of and below the pointer, clear of the cell it points at.
    const QPoint at = surface->mapTo(&window_, mouse->position().toPoint()) + QPoint(14, 18);
    // With the pointer at (100, 50) in the window the picture lands at (114, 68).
    picture->move(at);
    picture->show();
    // Without this, siblings higher in the stacking order would cover the picture.
    picture->raise();
    window_.PlayerMenu()->menuAction()->setVisible(true);
    return false;
  }

 private:
  BBROSTER& window_;
  bool onlyShow_;
};

// Press picks the spot's batter, release trades spots; a double-click in
// between (a player entered) moves nobody.
class CardDrag : public QObject {
 public:
  CardDrag(BBROSTER& window, QListWidget* card) : QObject(card), window_(window), card_(card) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    // The second press of a double-click comes as `MouseButtonDblClick` and is passed over here,
    // but its release still reaches `DropOnCard`.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
      return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // `indexAt` gives row -1 below the last spot, and that goes to `PickFromCard` and `DropOnCard`
    // as it is.
    const int row = card_->indexAt(mouse->position().toPoint()).row();
    if (type == QEvent::MouseButtonPress) {
      PickFromCard(row);
    } else if (DropOnCard(row)) {
      // After the list has finished its own click on the old rows.
      QMetaObject::invokeMethod(
          &window_, [window = &window_, row, card = card_] {
            window->DisplayLineupCard();
            card->setCurrentRow(row);
          },
          Qt::QueuedConnection);
    }
    // The list must still see the press and release, as its own click signals come from them.
    return false;
  }

 private:
  BBROSTER& window_;
  QListWidget* card_;
};

// The manager strip's own surface: a press drops the drag, a release also
// redraws the grid; moving over it hides the picture and the opponent frame.
class StripWatcher : public QObject {
 public:
  StripWatcher(BBROSTER& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        DropDrag(window_);
        break;
      case QEvent::MouseButtonRelease:
        DropDrag(window_);
        window_.DisplayRosterGrid();
        break;
      case QEvent::MouseMove:
        if (auto* frame = window_.findChild<QWidget*>("OpponentLineupFrame")) frame->hide();
        HidePicture(window_);
        break;
      default:
        break;
    }
    // The event goes on to the strip, so pressing a tab still changes the page.
    return QObject::eventFilter(watched, event);
  }

 private:
  BBROSTER& window_;
};

void OpenOpponentBatter(BBROSTER& window, int row) {
  ShowOpponentBatter(row, [](int slot, bool pitcher) {
    gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
    // Starts from a default request so that nothing from an earlier opening stays in it; the
    // fields are filled in before `ShowBBPLAYER` is called.
    request = gamescreen::PlayerWindowRequest{};
    request.SelectedPlayerSlot = slot;
    request.ViewPlayerKind = pitcher ? 'P' : 'B';
    request.PitchingPage = pitcher;
    request.BattingPage = !pitcher;
    ShowBBPLAYER();
  });
  HidePicture(window);
}

// Controls that other pages build when they are first filled: tied once
// each, at a showing of the window or a change of the manager strip's page
// (the only ways to reach them).
class LateControls : public QObject {
 public:
  explicit LateControls(BBROSTER& window) : QObject(&window), window_(window) {}

  // May run any number of times: `tied_` takes a control only once, so a later call adds no second
  // filter and no second double-click connection, which would open the batter twice. A control
  // still missing is looked for again next time.
  void Tie() {
    for (const char* name : {"PresetLineupList", "DailyLineupList", "DailyStartGrid"}) {
      auto* list = window_.findChild<QAbstractScrollArea*>(name);
      if (list != nullptr && tied_.insert(list).second) TrackDragPicture(window_, list);
    }
    auto* opponents = window_.findChild<QListWidget*>("OpponentLineupList");
    if (opponents != nullptr && tied_.insert(opponents).second) {
      QObject::connect(opponents, &QListWidget::itemDoubleClicked, &window_, [this, opponents](QListWidgetItem* item) {
        OpenOpponentBatter(window_, opponents->row(item));
      });
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Tie();
    return QObject::eventFilter(watched, event);
  }

 private:
  BBROSTER& window_;
  std::set<QObject*> tied_;
};

}  // namespace

void TrackDragPicture(BBROSTER& window, QAbstractScrollArea* control, bool onlyShow) {
  if (control == nullptr) return;
  // A scroll area's mouse events go to its viewport, so the filter sits there. Without mouse
  // tracking, moves would arrive only while a button is held and the picture would stand still in
  // between.
  QWidget* surface = control->viewport();
  surface->setMouseTracking(true);
  surface->installEventFilter(new DragPictureTracker(window, surface, onlyShow));
}

void ConnectLineupDrags(BBROSTER& window) {
  if (auto* card = window.findChild<QListWidget*>("LineupList")) {
    card->viewport()->installEventFilter(new CardDrag(window, card));
    TrackDragPicture(window, card);
  }
  auto* late = new LateControls(window);
  window.installEventFilter(late);
  if (auto* strip = window.findChild<QTabWidget*>("SSTab2")) {
    // The tab widget and its tab bar receive mouse events separately, so each gets its own
    // watcher.
    for (QWidget* surface : {static_cast<QWidget*>(strip), static_cast<QWidget*>(strip->tabBar())}) {
      surface->setMouseTracking(true);
      surface->installEventFilter(new StripWatcher(window, surface));
    }
    QObject::connect(strip, &QTabWidget::currentChanged, late, [late] { late->Tie(); });
  }
}

}  // namespace zephra::teams

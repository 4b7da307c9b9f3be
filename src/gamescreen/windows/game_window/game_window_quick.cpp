/*
 * Ties the quick zoom, pause option and last-play deletion menu items to the engine. Items are
 * found by object name and passed over when absent, so the menus must be built before
 * ConnectQuickCommands runs.
 */
#include "gamescreen/windows/game_window/game_window_quick.h"

#include <QAction>
#include <QApplication>

#include "engine/saves/delete_last_play.h"
#include "engine/turns/quick_zoom.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/zoom_pauses.h"
#include "platform/qt/controls/qt_control_array.h"

namespace zephra::gamescreen {

namespace {

constexpr int kZoomEntries = 31;

QAction* Action(BBPLAYGAME& window, const QString& name) { return window.findChild<QAction*>(name); }

// The window is disabled with the busy pointer while the computer plays on.
void Zoom(BBPLAYGAME& window, int entry) {
  window.setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  engine::QuickZoom(entry);
  // Override cursors form a stack, so the one set above needs exactly one restore.
  QApplication::restoreOverrideCursor();
  window.setEnabled(true);
  window.ApplyTable();
}

void DeleteLastPlay(BBPLAYGAME& window) {
  // Any other outcome leaves the screen untouched, as there is no new position to show.
  if (engine::DeleteLastPlay() != engine::DeleteOutcome::Deleted) return;
  ShowLineupBoxesForLayout();
  window.ApplyTable();
  window.show();
  window.repaint();
}

}  // namespace

void ConnectQuickCommands(BBPLAYGAME& window) {
  for (int entry = 1; entry <= kZoomEntries; ++entry) {
    if (QAction* item = Action(window, platform::ControlName("QuickZoomInning", entry))) {
      QObject::connect(item, &QAction::triggered, &window, [&window, entry] { Zoom(window, entry); });
    }
  }
  for (int entry = 1; entry <= kZoomPauseEntries; ++entry) {
    if (QAction* item = Action(window, platform::ControlName("PauseOptionMenu", entry))) {
      // A checkable item flips its own mark on a click; setting it from the returned state keeps
      // the mark equal to the stored option.
      QObject::connect(item, &QAction::triggered, &window, [item, entry] { item->setChecked(ToggleZoomPause(entry)); });
    }
  }
  if (QAction* item = Action(window, "DeleteLastPlayMenu")) {
    QObject::connect(item, &QAction::triggered, &window, [&window] { DeleteLastPlay(window); });
  }
}

}  // namespace zephra::gamescreen

// The game window's answers to the pointer resting on a control: the
// batter line shows the batter's day; the play-by-play and the park hide it.
#include <QEvent>
#include <QWidget>

#include "gamescreen/statbox/batter_day_panel.h"
#include "gamescreen/windows/game_window.h"
#include "narration/play_display.h"
#include "platform/qt_control_array.h"

namespace zephra::gamescreen {

namespace {

bool PointerMoved(const QEvent* event) {
  return event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
}

bool HidesBatterDay(const QString& name) { return name == "ParkImage" || name.startsWith("PBPLabel("); }

}  // namespace

void BBPLAYGAME::WatchPointer() {
  QStringList names = {"BatterLabel2011", "ParkImage"};
  for (int row = 1; row <= narration::kPlayByPlayLabels; ++row) names << platform::ControlName("PBPLabel", row);
  for (const QString& name : names) {
    QWidget* control = canvas_->findChild<QWidget*>(name);
    control->setMouseTracking(true);
    control->installEventFilter(this);
  }
}

void BBPLAYGAME::PointerRested(QObject* watched, QEvent* event) {
  if (!PointerMoved(event)) return;
  const QString name = watched->objectName();
  if (name == "BatterLabel2011") {
    ShowBatterDay(narration::PlayDisplay().PlayByPlayShowing);
  } else if (HidesBatterDay(name)) {
    HideBatterDay();
  } else {
    return;
  }
  ApplyTable();
}

}  // namespace zephra::gamescreen

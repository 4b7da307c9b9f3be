/*
 * Paints the bar's buttons through one event filter that sits on each of them. Enter leads to
 * Highlight and Leave to Restore, and both end in Paint, which also records the state in the
 * button's "hovered" property. The buttons are held as plain pointers and are not owned here.
 */
#include "shell/windows/button_bar_hover.h"

#include <QAbstractButton>
#include <QEvent>

#include "game/state.h"
#include "store/setup/screen_state.h"

namespace zephra::shell {

BarHover::BarHover(std::vector<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)) {
  for (QAbstractButton* button : buttons_) {
    Paint(button, false);
    button->installEventFilter(this);
  }
}

void BarHover::Paint(QAbstractButton* button, bool hovered) const {
  // The bar's buttons are check boxes drawn as plain buttons: no indicator
  // takes room from the caption.
  button->setStyleSheet(QString("QAbstractButton { background: %1; color: %2; spacing: 0px; padding: 0px %3px; } "
                                "QCheckBox::indicator { width: 0px; height: 0px; }")
                            .arg(hovered ? QString("white") : colour_, hovered ? colour_ : QString("white"))
                            .arg(kBarPadding));
  // Highlight reads this mark, so a second Enter on a button that is already white repaints
  // nothing.
  button->setProperty("hovered", hovered);
}

void BarHover::SetColour(const QString& colour) {
  colour_ = colour;
  for (QAbstractButton* button : buttons_) Paint(button, false);
}

bool BarHover::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    Highlight(qobject_cast<QAbstractButton*>(watched));
  } else if (event->type() == QEvent::Leave) {
    Restore();
  }
  // The base filter returns false, so the button still handles the event itself.
  return QObject::eventFilter(watched, event);
}

void BarHover::Highlight(QAbstractButton* hovered) {
  if (hovered == nullptr || game::Game().GameInProgress || hovered->property("hovered").toBool()) return;
  for (QAbstractButton* button : buttons_) Paint(button, button == hovered);
}

void BarHover::Restore() {
  // While refresh is blocked the white button stays white until Highlight picks another or
  // SetColour repaints them.
  if (game::Game().GameInProgress || store::Screen().RefreshBlocked) return;
  for (QAbstractButton* button : buttons_) Paint(button, false);
}

}  // namespace zephra::shell

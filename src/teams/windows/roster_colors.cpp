/*
 * Turns colour numbers with red in the lowest byte into `QColor` and applies them to a control
 * through its palette.
 */
#include "teams/windows/roster_colors.h"

#include <QPalette>
#include <QWidget>

namespace zephra::teams {

// For example, 0x00FF8000 gives red 0, green 128 and blue 255.
QColor ColorFromBgr(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void SetControlColors(QWidget* control, std::int32_t fore, std::int32_t back) {
  QPalette palette = control->palette();
  // Labels draw with `WindowText` on `Window`, lists and edit boxes with `Text` on `Base`; setting
  // both pairs serves either kind.
  palette.setColor(QPalette::WindowText, ColorFromBgr(fore));
  palette.setColor(QPalette::Window, ColorFromBgr(back));
  palette.setColor(QPalette::Text, ColorFromBgr(fore));
  palette.setColor(QPalette::Base, ColorFromBgr(back));
  control->setAutoFillBackground(true);
  control->setPalette(palette);
}

}  // namespace zephra::teams

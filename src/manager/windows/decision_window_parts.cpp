#include "manager/windows/decision_window_parts.h"

#include <QLabel>
#include <QPixmap>

#include "platform/qt/qt_color_chooser.h"
#include "platform/qt/qt_picture_box.h"
#include "store/league/league_teams.h"
#include "store/sides.h"

namespace zephra::manager {

void PaintTeamColors(QWidget* control, int side) {
  if (side < 1 || side > 2) return;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  const QColor fore = platform::ToQColor(team.HomeForeColor);
  const QColor back = platform::ToQColor(team.HomeBackColor);
  control->setStyleSheet(QString("color: %1; background-color: %2;").arg(fore.name(), back.name()));
}

void ShowPicture(QLabel* label, const std::string& file) {
  label->clear();
  if (const std::optional<QPixmap> picture = platform::LoadPicture(file)) {
    // The height follows the picture's proportions at the label's width.
    const int width = std::max(label->width(), 60);
    label->setPixmap(picture->scaledToWidth(width, Qt::SmoothTransformation));
  }
}

}  // namespace zephra::manager

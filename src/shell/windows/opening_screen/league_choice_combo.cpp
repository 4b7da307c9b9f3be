#include "shell/windows/opening_screen/league_choice_combo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zephra::shell {

void LeagueChoiceCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Entries 1 and 2 carry the league number and a dash in front.
  if (currentIndex() == 1 || currentIndex() == 2) option.currentText = itemText(currentIndex()).mid(2);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace zephra::shell

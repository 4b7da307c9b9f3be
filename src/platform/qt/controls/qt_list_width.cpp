/*
 * Sizes a combo box by character count and its open list by the widest item present, so fill it
 * first.
 */
#include "platform/qt/controls/qt_list_width.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace zephra::platform {

void FitListToWidth(QComboBox* list, int characters) {
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(characters);
  list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
}

}  // namespace zephra::platform

#pragma once

#include <QDialog>

#include "gamescreen/statbox/stat_box_settings.h"
#include "platform/qt/controls/qt_control_array.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace zephra::gamescreen {

// `BBBatterPitcherDisplay` ("Batter/Pitcher Display"): the size, font and
// inset photo of the two stat boxes on each layout, and their columns.
class BBBatterPitcherDisplay : public QDialog {
  Q_OBJECT

 public:
  explicit BBBatterPitcherDisplay(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // One box's row of column labels and the list that picks a column.
  struct ColumnRow {
    platform::ControlArray<QLabel> labels;
    QComboBox* list = nullptr;
    int clicked = 0;
  };

  QWidget* BuildColumns(ColumnRow& row, const char* title, const char* listName, BoxKind kind);
  void ColumnClicked(ColumnRow& row, int column);
  void Save();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QComboBox* boxSize_;
  platform::ControlArray<QComboBox> fontSizes_{"FontSizeList"};
  platform::ControlArray<QCheckBox> insetPhotos_{"DisplayInsetPhotoCheck"};
  ColumnRow batter_{platform::ControlArray<QLabel>("BatterColLabel")};
  ColumnRow pitcher_{platform::ControlArray<QLabel>("PitcherColLabel")};
};

}  // namespace zephra::gamescreen

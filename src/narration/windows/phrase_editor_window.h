#pragma once

#include <QDialog>

#include "platform/qt/controls/qt_control_array.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zephra::narration {

// `BBDESCRIPTIONS` ("Play By Play Descriptions"): edits the variants of the
// play-by-play phrases in memory, searches them, and saves, switches or
// deletes phrase files.
class BBDESCRIPTIONS : public QDialog {
  Q_OBJECT

 public:
  explicit BBDESCRIPTIONS(QWidget* parent = nullptr);

  // Fills the frame and the ten variant boxes for the selected phrase id.
  void DisplayPBP();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void FillIdList(int lastId);
  void FillFileList();
  void Search();
  void SaveAs();
  void ChangeFile();
  void Delete();
  void AfterFileChange(int lastId);

  QListWidget* idList_;
  QGroupBox* frame_;
  platform::ControlArray<QLineEdit> texts_{"PBPtext"};
  QLineEdit* searchText_;
  QListWidget* searchList_;
  QListWidget* fileList_;
  QLabel* location_;
  QGroupBox* saveAsFrame_;
  QLineEdit* saveAsText_;
  int selectedId_ = 1;
  // Set while the boxes are filled, so that filling them is not an edit.
  bool filling_ = false;
};

// Shows the phrase editor modally.
void OpenBBDESCRIPTIONS();

}  // namespace zephra::narration

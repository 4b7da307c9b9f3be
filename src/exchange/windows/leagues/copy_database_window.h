#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;

namespace zephra::platform {
class FolderFileList;
}

namespace zephra::exchange {

// "Copy Current Data Base": the league's folder, the folder to copy it to
// and "Copy &Data Base". Each activation proposes the league's backup folder.
class BBCOPYDATABASE : public QDialog {
 public:
  explicit BBCOPYDATABASE(QWidget* parent = nullptr);

  // "COPY" or "PLAYOFF", set by the menu entry before the window opens.
  void SetMode(std::string_view mode) { mode_ = mode; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Copy();

  QLabel* current_ = nullptr;
  QLineEdit* target_ = nullptr;
  platform::FolderFileList* files_ = nullptr;
  std::string mode_;
};

}  // namespace zephra::exchange

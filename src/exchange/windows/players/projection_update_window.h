#pragma once

#include <QDialog>

namespace zephra::platform {
class DriveFolderList;
class FolderFileList;
}  // namespace zephra::platform

namespace zephra::exchange {

// "Projection Update": a projection file chosen from a folder and the
// league brought up to date from it.
class BBProjectionUpdate : public QDialog {
 public:
  explicit BBProjectionUpdate(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Update();

  platform::DriveFolderList* folders_ = nullptr;
  platform::FolderFileList* files_ = nullptr;
};

}  // namespace zephra::exchange

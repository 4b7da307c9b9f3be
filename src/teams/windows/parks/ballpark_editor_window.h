#pragma once

#include <QWidget>

#include <array>

#include "teams/windows/parks/park_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::teams {

// `BBPARKS`, "Edit Ballparks": every park's data, yearly factors and pictures.
class BBPARKS : public QWidget {
 public:
  BBPARKS();

  void DisplayPark();
  void ShowAllParks();
  void DisplayAllParkImages();
  void DiplayKeyParkImage(int kind);

  // The park of pick-list position `position` chosen, as a click does.
  void ChoosePark(int position);
  // Closed by its close box rather than hidden by a command.
  bool ClosedByBox() const { return closedByBox_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPictures(QWidget* parent);
  void ConnectEdits();
  // After a box's edit: the park chosen again in the list.
  void ChooseAgain();
  void ShowParkLayout();
  void SelectPhoto(int kind);
  void Save();
  void Cancel();

  ParkForm form_;
  QListWidget* parkList_ = nullptr;
  QLineEdit* search_ = nullptr;
  platform::FolderFileList* imageFile_ = nullptr;
  platform::PictureBox* tempImage_ = nullptr;
  std::array<platform::PictureBox*, 3> parkImage_{};
  std::array<QLabel*, 3> imageLabel_{};
  std::array<QRadioButton*, 4> eraOption_{};
  std::array<QLineEdit*, 4> eraFirst_{};  // 1..3
  std::array<QLineEdit*, 4> eraLast_{};
  QLabel* folderLabel_ = nullptr;
  int parkYear_ = 2014;
  bool filling_ = false;
  bool closedByBox_ = false;
};

}  // namespace zephra::teams

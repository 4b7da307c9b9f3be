#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zephra::platform {
class PictureBox;
}

namespace zephra::teams {

// `BBPHOTOS` ("Player Photos"): photo files, nicknames and uniform numbers
// of the club on the roster screen, in the loaded side. Only "Ok" closes it.
class BBPHOTOS : public QDialog {
 public:
  explicit BBPHOTOS(QWidget* parent = nullptr);

  void LoadInitialPhoto();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Activate();
  void FillPhotoLists();
  void PlayerChosen(int row);
  void ConnectPhotoPicks(QListWidget* list, bool syncs);
  void PhotoChosen(const std::string& name);
  void UsePhoto();
  void AssignToAll();
  void DeleteAssignment();
  void DeleteAll();
  void DefaultPhotoNames();
  void NicknameChanged();
  void UniformChanged();
  bool ChosenSlot() const;

  std::vector<int> PhotoPlayerSlots_;
  std::string ChosenPhotoName;
  std::string PhotoFileName;
  bool PhotoListSyncing = false;
  bool showing_ = false;

  QListWidget* players_;
  QLabel *teamLabel_, *playerLabel_, *fileNameLabel_, *noPhoto_, *folderLabel_, *pleaseWait_;
  platform::PictureBox *logoImage_, *availImage_;
  QLineEdit *nickname_, *uniform_, *customSuffix_, *search_;
  std::array<QCheckBox*, 4> schemes_{};
  QCheckBox *yearPrefix_, *yearSuffix_;
  QComboBox* photoType_;
  std::array<QListWidget*, 4> photoLists_{};
  QListWidget* suggested_;
  QPushButton *use_, *assignAll_;
};

// Opens `BBPHOTOS` modally; the roster's "Player Photos, Nicknames, Uniforms".
void OpenBBPHOTOS();

}  // namespace zephra::teams

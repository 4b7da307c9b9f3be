#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

class QLabel;
class QListWidget;

namespace zephra::teams {

// `BbImportPlayerPhotoAssignments` ("Import Player Photo Assigments"): the
// photo names of another league folder's players given to this league's
// players of the same name.
class BbImportPlayerPhotoAssignments : public QDialog {
 public:
  explicit BbImportPlayerPhotoAssignments(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenFolder(const std::filesystem::path& folder);
  void Import();

  std::filesystem::path folder_;
  QLabel* currentLeague_;
  QLabel* folderLabel_;
  QListWidget* dir_;
};

// `BBCleanPhotos` ("Clean Photos, Logos and Ballparks"): deletes the picture
// files too short to be pictures.
class BBCleanPhotos : public QDialog {
 public:
  explicit BBCleanPhotos(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Clean();

  std::array<QListWidget*, 4> photoLists_{};
};

// `BBNicknameEdit` ("Edit Player Nicknames"): a notice of what the nickname
// tools will offer.
class BBNicknameEdit : public QDialog {
 public:
  explicit BBNicknameEdit(QWidget* parent = nullptr);
};

void OpenBBCleanPhotos();
void OpenBBNicknameEdit();

}  // namespace zephra::teams

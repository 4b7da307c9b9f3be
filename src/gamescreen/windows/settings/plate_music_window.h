#pragma once

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::gamescreen {

// `BBPlateMusic` ("<first> <last> Plate Music"): assigns, samples and
// removes the walk-up music of one player of a side, and his "Boo On The
// Road" mark, which only "Exit" keeps.
class BBPlateMusic : public QDialog {
 public:
  BBPlateMusic(int side, int slot, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenFolder(const std::filesystem::path& folder);
  void FolderChosen(int row);
  void Sample(int row);
  void AssignTo();
  void PlayAssigned();
  void DeletePlateMusic();
  void Exit();

  int side_;
  int slot_;
  std::filesystem::path folder_;
  QLabel* folderLabel_;
  QListWidget* dir_;
  QListWidget* files_;
  QPushButton* assign_;
  QPushButton* play_;
  QCheckBox* boo_;
};

// Opens `BBPlateMusic` modally for the player at `slot` of `side`; the
// player editor's "Plate Music" button opens it.
void ShowBBPlateMusic(int side, int slot);

}  // namespace zephra::gamescreen

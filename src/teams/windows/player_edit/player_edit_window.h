/*
 * Declares a modal dialog for editing one roster player and the free function that opens it. A
 * PlayerForm carries the field values as a unit: WriteForm takes one and ReadForm returns one. The
 * Build methods each receive a grid layout, one for each section of the dialog, and side_ and
 * slot_ hold a position on a side.
 */
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "teams/player_edit/player_form.h"

// Forward declarations are enough for the widgets because the class holds only pointers to them.
// PlayerForm is held and returned by value, so its header has to be included.
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::teams {

// `BBModifyPlayer` ("Modify <first> <last>"): one roster player's names,
// ratings, fielding, display lists, availability and photo, in the side
// tables; the caller saves the team.
class BBModifyPlayer : public QDialog {
 public:
  explicit BBModifyPlayer(QWidget* parent = nullptr);

  void DisplayModifyPlayer();
  void SaveStats();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildGeneral(QGridLayout* grid);
  void BuildOffense(QGridLayout* grid);
  void BuildPitching(QGridLayout* grid);
  void BuildFielding(QGridLayout* grid);
  void BuildAvailability(QGridLayout* grid);
  void BuildPhoto(QGridLayout* grid);
  void Activate();
  void WriteForm(const PlayerForm& form);
  PlayerForm ReadForm() const;
  void ModifyRealStats();
  void PlateMusic();
  void ViewAvailablePhotos();
  void PhotoClicked();
  void RestoreOriginalPhoto();
  void SearchTheWeb();
  void ShowPhoto(const std::string& name);

  int side_ = 1;
  int slot_ = 0;
  PlayerForm shown_;

  // The plain pointers here have no initial value and must be assigned before anything reads them.
  // The arrays further down are value-initialized, so their elements start as null.
  QLineEdit *lastName_, *firstName_, *shortName_, *nickname_, *uniform_;
  QLineEdit *originalTeam_, *salary_, *oqsValue_, *notes_, *heightFeet_, *heightInches_, *weight_;
  QComboBox *bats_, *throws_, *age_, *year_, *batterType_, *batGb_, *baseRun_, *sbJump_, *buntSac_, *buntHit_,
      *hitAndRun_;
  QComboBox *fastball_, *specialty_, *pitcherType_, *hold_, *clutch_;
  QLabel* clutchLabel_;
  std::array<QComboBox*, 9> range_{};
  QComboBox *dpPivot_, *pbRate_, *cArm_, *ofArm_;
  QCheckBox *withBatters_, *withPitchers_;
  std::array<QComboBox*, 4> availability_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  platform::FolderFileList* imageList_;
  platform::PictureBox* playerImage_;
  QPushButton *viewPhotos_, *restorePhoto_, *webSearch_;
  bool clutchChanged_ = false;
};

// Opens `BBModifyPlayer` modally on the player at `PlayerSlot` of `CurrentSide`.
void OpenBBModifyPlayer();

}  // namespace zephra::teams

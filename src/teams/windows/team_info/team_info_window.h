/*
 * Declares the team editor dialog and the function that opens it. The dialog keeps pointers to its
 * widgets and the list of team numbers, while the team data itself stays in the store;
 * TeamInfoForm carries the text and choices between the two.
 */
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "teams/team_info/team_info_form.h"

// Forward declarations are enough because the class holds only pointers to these types; a source
// file that uses the widgets has to include their headers.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::teams {

// `BBMODIFYTEAMINFO` ("Modify Team Information"): one team's names,
// manager, colours, font, contact entry, pictures, sounds and statistical
// basis. Only "Ok" closes it.
class BBMODIFYTEAMINFO : public QDialog {
 public:
  explicit BBMODIFYTEAMINFO(QWidget* parent = nullptr);

  void DisplayTeam();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Overridden together with closeEvent, since Escape reaches a QDialog through reject() and not
  // through a close event.
  void reject() override;

 private:
  void BuildGeneral(QWidget* page);
  void BuildContact(QWidget* page);
  void BuildBasis(QWidget* page);
  void BuildTabs();
  void BuildPictureTabs();
  void BuildSoundTabs();
  void FillSoundLists();

  void Activate();
  // ReadForm and WriteForm touch widgets only; moving a form into or out of the team records is
  // left to their callers.
  TeamInfoForm ReadForm() const;
  void WriteForm(const TeamInfoForm& form);
  void SwitchTeam(int row);
  void Ok();
  void TabChanged();
  void ChooseColor(int which);
  void ReverseColors();
  void ChooseFont();
  void PaintTeamLabels();
  // True saves the directory as a spreadsheet, false opens it for viewing and printing.
  void LeagueDirectory(bool spreadsheet);
  void SaveShownTeam();

  // The pictures and sounds.
  void DisplayLogoImage();
  void DisplayCoach();
  void DisplayUniform(int k);
  void DisplaySound();
  void LogoClicked();
  void AssignLogo();
  void DeleteLogo();
  void ViewAvailablePhotos();
  void AssignCoachPhoto();
  void DeleteCoachPhoto();
  void AssignUniform(int k);
  void DeleteUniform(int k);
  void StopVictoryPreview();
  bool SoundNameFits(const std::string& name);
  void TestSound();
  void AssignVictorySound();
  void PlayVictorySound();
  void DefaultStadiumSounds();

  // The statistical basis.
  void ShowAllParks();
  void FillYearAndLeagueLists();
  void ShowBasis();
  void SearchParks(const QString& text);
  void LeagueClicked(int row);
  void AssignTeamToYear();
  void AssignTeamToPark();
  void AssignPlayersToYear();
  void AssignPlayersToPark();
  bool ConfirmNotDraft();
  void KeepEditsBeforeReload();

  // Team numbers in the row order of teamList_, used to turn a selected row into a team.
  std::vector<int> InfoTeamNumbers_;
  bool switching_ = false;
  bool SettingLeagueRow = false;

  // The widgets are given Qt parents when they are created, and those parents delete them, so the
  // class needs no destructor of its own for them.
  QListWidget* teamList_;
  QLineEdit *city_, *nickname_, *altNickname_, *abbrev_, *manager_, *wins_, *losses_;
  std::array<QLineEdit*, 6> aka_{};
  QComboBox *timeZone_, *dhRule_;
  QPushButton* fontButton_;
  QLabel *bigLabel_, *roadLabel_, *thirdLabel_;
  QFrame* thirdShape_;
  QLineEdit *coach_, *contactCity_, *address_, *state_, *zip_, *phone_, *email_, *im_;
  QCheckBox *statistician_, *autoReport_;
  QListWidget *yearList_, *leagueList_, *parkList_;
  QLineEdit* search_;

  QTabWidget* tabs_;
  platform::FolderFileList* logoFiles_;
  QLabel* logoName_;
  platform::PictureBox* logoImage_;
  QPushButton* viewPhotos_;
  platform::FolderFileList* coachFiles_;
  platform::PictureBox* coachImage_;
  // Activate uses indexes 1 and 2, matching the k passed to DisplayUniform; the third slot lets
  // those numbers serve as indexes without subtracting 1.
  std::array<platform::FolderFileList*, 3> uniformFiles_{};
  std::array<platform::PictureBox*, 3> uniformImages_{};
  QListWidget* soundList_;
  QLabel* songLabel_;
  QListWidget* stadiumSounds_;
  QComboBox* effectList_;
  // SwitchTeam sets each of these back to its first entry before it stores the team being left.
  std::array<QComboBox*, 10> optionLists_{};
  QLabel* loadingLabel_;
};

// Opens the editor modally in the given mode; "Team Information" and the
// board's "Modify Teams" open it on the whole league, the roster's "Modify
// Team" on its loaded team `CurrentTeam`.
void OpenTeamInformation(TeamInfoMode mode);

}  // namespace zephra::teams

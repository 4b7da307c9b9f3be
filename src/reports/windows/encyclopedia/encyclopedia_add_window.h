#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "reports/encyclopedia/encyclopedia_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zephra::reports {

// `BBENCYCLOPEDIAADD`, "Add Data To Encyclopedia": completed season folders
// added to the current encyclopedia.
class BBENCYCLOPEDIAADD : public QDialog {
 public:
  explicit BBENCYCLOPEDIAADD(QWidget* parent);

  QLineEdit* Drive1;
  QLabel* FolderLabel;
  QListWidget* Dir1;
  QListWidget* FolderList;
  QListWidget* SeasonsIncludedList;
  QPushButton* SelectAllSeasonsCommand;
  QPushButton* DeSelectCommand;
  QCheckBox* PlayerDataCheck;
  QCheckBox* TeamDataCheck;
  QCheckBox* DeleteCurrentEncyCheck;
  QCheckBox* RebuildCareerEncCheck;
  QPushButton* Command1;
  QPushButton* Command2;
  QLabel* PleaseWaitLabel;
  QLabel* CurrentEncyclopediaLabel;
  QLabel* Label1;
  QLabel* Label2;

  // `SetFolderList`: the seasons folder of the drive typed in Drive1.
  void SetFolderList();

  // Where a run's career rebuild shows its progress: the opener's label.
  void SetCareerProgress(EncyclopediaProgress progress) { careerProgress_ = std::move(progress); }

  // Whether a run of this showing emptied the encyclopedia before adding.
  bool Emptied() const { return emptied_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Dir1_Change(const std::filesystem::path& folder);
  void FillSeasonsIncludedList();
  void Command1_Click();
  void ShowProgress(const std::string& text);

  std::filesystem::path drive_;
  std::filesystem::path folder_;
  std::vector<std::string> folderNames_;
  bool emptied_ = false;
  EncyclopediaProgress careerProgress_;
};

// Shows the add window modally; it stays loaded with its folder list for
// the next opening. True when it emptied the encyclopedia before adding.
// A career rebuild of its run shows its progress through careerProgress.
bool ShowBBENCYCLOPEDIAADD(const EncyclopediaProgress& careerProgress = {});

}  // namespace zephra::reports

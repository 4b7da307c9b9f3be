#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QTreeWidget;

namespace zephra::teams {

// `BbImportTeams2021`, "Import Teams": teams of another league folder,
// with their players, copied into open slots.
class BbImportTeams2021 : public QWidget {
 public:
  BbImportTeams2021();

  void Form_Activate();
  void FillTeamList();
  void IMPORTCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* folders_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* caption_ = nullptr;
  std::vector<int> listTeamNumber_;
};

// `BBImportTeamColorsNicknamesLogos`, "Import Team Logos, Nicknames, Colors":
// the presentation of same-city teams copied from another league folder.
class BBImportTeamColorsNicknamesLogos : public QWidget {
 public:
  BBImportTeamColorsNicknamesLogos();

  void Form_Activate();
  void Command2_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* folders_ = nullptr;
  QLabel* current_ = nullptr;
};

}  // namespace zephra::teams

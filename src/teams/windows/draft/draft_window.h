#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "teams/draft/draft_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace zephra::teams {

class PoolTableModel;

// `BBDRAFT`, "Zephra Baseball Draft": the free-agent pool as a filtered,
// sortable list, the chosen player, the team on the clock, the draft's
// options, any team's choices and roster, and the deletion tools.
class BBDRAFT : public QWidget, public DraftView {
 public:
  BBDRAFT();
  ~BBDRAFT() override;

  void Form_Activate();
  void DisplayPlayer();
  void RefreshList();  // the filters handed to the list, then `DisplayAgents`

  // DraftView
  void ShowPickLabel(std::string_view text) override;
  void ShowTeamOnClock(int team) override;
  void EnableDraftPlayer(bool enabled) override;
  void HidePoolPlayer(int player) override;
  void RefreshPool() override;
  void Beep() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildFilterFrame(QGroupBox* frame);
  // The player, clock, draft kind and pause frames; the team snapshot joins `left`.
  void BuildRightPanel(QWidget* panel, QVBoxLayout* left);
  void BuildMenus();
  void DraftOption_Click(int mode);
  void TEAMList_Click(int row);
  void ViewPlayer();
  void OpenModal(void (*open)(), bool readLogAfter);
  void ShowTeamLabel(int team);
  int TeamOfRow(int row) const;
  void SizeColumns();
  void StoreChecks(bool withRating);
  void GiveDisplayDefaults();

  std::vector<int> teams_;
  QComboBox *playerList_, *displayList_, *batsList_, *throwsList_, *battingMin_, *pitchingMin_, *ageMaxList_;
  QLineEdit *searchText_, *abbrevText_, *firstYearText_, *lastYearText_;
  QCheckBox *originalTeamCheck_, *ratingCheck_, *ageCheck_, *warCheck_, *salaryCheck_, *comboCheck_, *openingCheck_;
  QGroupBox* playerFrame_;
  QLabel *batsLabel_, *throwsLabel_, *ageLabel_, *positionLabel_;
  QPushButton *viewCommand_, *draftCommand_, *continueCommand_;
  QComboBox *teamList_, *viewPicksList_, *viewTeamList_;
  QLabel *pickLabel_, *teamLabel_, *countLabel_;
  std::array<QRadioButton*, 3> pauseOption_{};
  std::array<QRadioButton*, 2> draftOption_{};
  QListWidget* rosterList_;
  QTableView* grid_;
  PoolTableModel* model_;
};

}  // namespace zephra::teams

#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zephra::reports {

// `BBEditEncyclopediaTeamAbbreviations`: changes a club's abbreviation in
// the player and team seasons of a range of years.
class BBEditEncyclopediaTeamAbbreviations : public QDialog {
 public:
  explicit BBEditEncyclopediaTeamAbbreviations(QWidget* parent);

  QLineEdit* OldText;
  QLineEdit* NewText;
  QLineEdit* FirstYearText;
  QLineEdit* LastYearText;
  QPushButton* EditCommand;
  QPushButton* Command1;

 private:
  void EditCommand_Click();
};

void ShowBBEditEncyclopediaTeamAbbreviations();

}  // namespace zephra::reports

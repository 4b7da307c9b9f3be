#pragma once

#include <QWidget>

#include "teams/card/search/player_search.h"

class QComboBox;
class QLineEdit;
class QListWidget;

// `BBPLAYERSEARCH`, "Player Search": the league's players by name, playing
// time and position; a double-click on a line opens his card.
namespace zephra::teams {

class BBPLAYERSEARCH : public QWidget {
 public:
  BBPLAYERSEARCH();
  void Command2_Click();  // "&Search"
  void Command3_Click();  // "Clear"
  void Command1_Click();  // "E&xit"
  void List1_DblClick(int line);

 private:
  QLineEdit* first_;
  QLineEdit* last_;
  QLineEdit* games_;
  QLineEdit* pitched_;
  QComboBox* positions_;
  QListWidget* list_;
  PlayerSearchResult found_;
};

}  // namespace zephra::teams

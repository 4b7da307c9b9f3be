/*
 * Declares the dialog that shows a playoff bracket and plays its games. The class has no Q_OBJECT
 * macro, so its public handlers are plain member functions rather than slots registered with Qt's
 * meta-object system, and they can be called directly. Handlers for one series take an int that
 * tells them which series is meant.
 */
#pragma once

#include <QDialog>
#include <vector>

#include "platform/qt/controls/qt_control_array.h"

// Forward declarations are enough here because the class holds these types through pointers and
// control arrays; a source file that calls into a control has to include its full Qt header.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::season {

// `BBPLAYOFFS`, "Zephra Baseball Playoffs": one bracket at a time with its
// seeds, series and series scores, the detail of a series, and the
// commands that play the bracket's games by the computer.
class BBPLAYOFFS : public QDialog {
 public:
  explicit BBPLAYOFFS(QWidget* parent = nullptr);

  void Form_Activate();
  void DisplayGames();
  void DisplayDetailBox();
  void BoxCommand_Click(int series);
  void GameCommand_Click(int series);
  void AutoPlayCommand_Click(int series);
  void PlayoffBoxList_DblClick(int line);
  void PlayoffLeadersCommand_Click();
  void BracketList_Click(int entry);
  void Command3_Click();
  void Command1_Click();
  void XplayoffLabel_Click();
  void QuickPlayRoundCommand_Click();
  void QuickPlayBracketCommand_Click();

 protected:
  // Qt calls showEvent at each showing, so work placed there is repeated when a hidden dialog is
  // shown again. A plain hide() does not deliver closeEvent.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool AfterQuickPlayGame();
  void PlaceDetailFrame();
  void ShowRoundLengths();

  int selectedSeries_ = 0;
  bool fillingLists_ = false;
  bool exitRequested_ = false;
  bool quickPlaying_ = false;
  std::vector<int> teamsByCity_;

  QComboBox* BracketList = nullptr;
  QPushButton* QuickPlayBracketCommand = nullptr;
  QPushButton* QuickPlayRoundCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* PlayoffLeadersCommand = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* ClearSeedingsCommand = nullptr;
  QPushButton* SetPairingsCommand = nullptr;
  QPushButton* ClearPlayoffsCommand = nullptr;
  QPushButton* SwapHomeFieldCommand = nullptr;
  QCheckBox* ReSeedCheck = nullptr;
  QCheckBox* UpdateRecordsCheck = nullptr;
  QCheckBox* AllSeriesCheck = nullptr;
  // Each control array is constructed with its own member name as text, and in braces because a
  // default member initializer cannot use parentheses.
  platform::ControlArray<QComboBox> SeedingList{"SeedingList"};
  platform::ControlArray<QComboBox> RoundList{"RoundList"};
  platform::ControlArray<QLabel> VisitorLabel{"VisitorLabel"};
  platform::ControlArray<QLabel> HomeLabel{"HomeLabel"};
  platform::ControlArray<QPushButton> GameCommand{"GameCommand"};
  platform::ControlArray<QPushButton> AutoPlayCommand{"AutoPlayCommand"};
  platform::ControlArray<QPushButton> BoxCommand{"BoxCommand"};
  QGroupBox* PlayoffFrame = nullptr;
  QListWidget* PlayoffBoxList = nullptr;
  QPushButton* XplayoffLabel = nullptr;
  platform::ControlArray<QLabel> GameDateLabel{"GameDateLabel"};
  platform::ControlArray<QComboBox> MonthList{"MonthList"};
  platform::ControlArray<QComboBox> DayList{"DayList"};
  platform::ControlArray<QComboBox> DayNightList{"DayNightList"};
};

}  // namespace zephra::season

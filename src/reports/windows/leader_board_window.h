#pragma once

#include <QDialog>
#include <array>

#include "platform/qt/qt_control_array.h"
#include "reports/leader_boards/board_state.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableView;

namespace zephra::platform {
class ScaledCanvas;
}

namespace zephra::reports {

class LeaderGridModel;

// `BBleaderboard`: the leader board. Its filters at the left choose the
// statistics, teams, position and row counts; the tab strip chooses the
// view, whose panel holds the main grid, the category grids and the
// leaders' photos. The lists and ranked lists live in the core's board;
// this window shows them.
class BBleaderboard : public QDialog {
  Q_OBJECT

 public:
  explicit BBleaderboard(QWidget* parent = nullptr);

  // `Form_Activate`: reloads the setup record, restores the choices and
  // shows the view of the chosen tab.
  void FormActivate();
  // `MainLeaderDisplay`: fills and shows the view of the selected tab.
  void MainLeaderDisplay();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildFilters();
  void BuildPanels();
  void ConnectHandlers();
  // Writes the board's lists into the controls without running a handler.
  void ShowLists();
  void ShowBattingView(bool battingPlus);
  void PlacePanelContents();
  void ShowPhoto(int player, int index);
  void PlacePhoto(int index, double left, double top, double labelHeight);
  void HideBatterPhotos(int from, int to);
  void SetGridColours();
  void Exit();
  // A choice made by a person (not by ShowLists).
  template <class Handler>
  void OnChoice(QComboBox* list, Handler handler);

  QGroupBox* Frame1 = nullptr;
  QListWidget* TEAMList = nullptr;
  QComboBox* Zlist = nullptr;
  QComboBox* PrimaryPositionList = nullptr;
  QComboBox* BatList = nullptr;
  QComboBox* PitchList = nullptr;
  QComboBox* FieldList = nullptr;
  QComboBox* SubList = nullptr;
  QPushButton* Command3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QPushButton* BuildViewCommand = nullptr;
  QCheckBox* OpeningCheck = nullptr;
  QPushButton* Command2 = nullptr;
  QTabBar* SSTab1 = nullptr;
  QWidget* BattingPicture = nullptr;
  QWidget* PitchingPicture = nullptr;
  QWidget* FieldingPicture = nullptr;
  QWidget* MvpPicture = nullptr;
  QTableView* BattingGrid = nullptr;
  LeaderGridModel* battingModel_ = nullptr;
  platform::ControlArray<QTableView> BatSubGrid{"BatSubGrid"};
  std::array<LeaderGridModel*, kBattingCategories> subModels_{};
  platform::ControlArray<QLabel> BatterLeaderImage{"BatterLeaderImage"};
  platform::ControlArray<QLabel> BatterLeaderLabel{"BatterLeaderLabel"};
  platform::ScaledCanvas* canvas_ = nullptr;
  bool syncing_ = false;
  bool layoutReady_ = false;
  int batterPhotoIndex_ = 0;
  // Where each photo stands, in the panel's design twips.
  struct PhotoPlace {
    double Left = 0;
    double Top = 0;
    double LabelHeight = 0;
  };
  std::array<PhotoPlace, 61> photoPlaces_{};
  double battingGridTop_ = 0;
};

}  // namespace zephra::reports

#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <span>

#include "platform/qt/controls/qt_control_array.h"
#include "reports/leader_boards/board_state.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableView;

namespace zephra::platform {
class ScaledCanvas;
}

namespace zephra::reports {

class LeaderGridModel;
class LeaderPanel;

// `BBleaderboard`: the leader board. Its filters at the left choose the
// statistics, teams, position and row counts; the tab strip chooses the
// view, whose panel holds the main grid, the category grids and the
// leaders' photos. The lists and ranked lists live in the core's board;
// this window shows them.
class BBleaderboard : public QDialog {
  Q_OBJECT

 public:
  explicit BBleaderboard(QWidget* parent = nullptr);
  ~BBleaderboard() override;

  // `Form_Activate`: reloads the setup record, restores the choices and
  // shows the view of the chosen tab.
  void FormActivate();
  // `MainLeaderDisplay`: fills and shows the view of the selected tab.
  void MainLeaderDisplay();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The custom grid's mouse buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildFilters();
  void FitPrintChecks();
  void BuildPanels();
  void BuildAwardPanel();
  void ConnectHandlers();
  void ConnectGridClicks();
  // Writes the board's lists into the controls without running a handler.
  void ShowLists();
  void ShowBattingView(bool battingPlus);
  void ShowPitchingView(bool pitchingPlus);
  void ShowFieldingView();
  void ShowAwardView();
  // Every grid shows what the board's rows hold.
  void ShowAllRows();
  // Refills the batting, pitching and fielding grids, the kind of the view on
  // show last, so the main list a click reads is that view's.
  void RefillWithViewLast();
  void PlacePanelContents();
  void PlaceAwardPanel();
  // The photos of a race's first 15 players, the MVP race's or the
  // Quillon Award race's.
  void ShowAwardStrip(std::span<const AwardRow> rows, bool mvp);
  void HideAwardPhotos(int from);
  void ShowAwardRows();
  // Opens player `player`'s card from a grid; `fromPitchingGrid` for the main
  // pitching grid's click.
  void OpenLeaderCard(int player, bool fromPitchingGrid = false);
  void BuildView();
  // The "Custom" tab: its controls, lists, the report on show and its edits.
  void BuildCustomPanel();
  void FillCustomLists();
  void FillReportList();
  void ShowCustomView();
  void ReportListClick(int row);
  void LeaderGridMouseDown(int row, int column, Qt::MouseButton button);
  void ReportTextLostFocus();
  void ClearGridClick();
  void KeyListClick(int list, const QString& text);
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
  std::array<QCheckBox*, 6> printChecks_{};
  QPushButton* BuildViewCommand = nullptr;
  QCheckBox* OpeningCheck = nullptr;
  QPushButton* Command2 = nullptr;
  QTabBar* SSTab1 = nullptr;
  std::unique_ptr<LeaderPanel> batting_;
  std::unique_ptr<LeaderPanel> pitching_;
  std::unique_ptr<LeaderPanel> fielding_;
  QTabBar* FieldingTab = nullptr;
  QWidget* MvpPicture = nullptr;
  QTableView* MVPGrid = nullptr;
  QTableView* QuillonGrid = nullptr;
  LeaderGridModel* mvpModel_ = nullptr;
  LeaderGridModel* quillonModel_ = nullptr;
  platform::ControlArray<QLabel> MvpImage{"MvpImage"};
  platform::ControlArray<QLabel> MvpLabel{"MvpLabel"};
  platform::ControlArray<QLabel> QuillonImage{"QuillonImage"};
  platform::ControlArray<QLabel> QuillonLabel{"QuillonLabel"};
  QGroupBox* Frame2 = nullptr;
  QListWidget* ReportList = nullptr;
  QLineEdit* ReportText = nullptr;
  QTableWidget* customGrid_ = nullptr;  // `LeaderGrid`
  // `BatColumnList`, `PitchColumnList`, `FieldingColumnList`, `AllColumnList`.
  std::array<QListWidget*, 4> keyLists_{};
  QLabel* KEYCOLLabel = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* ViewCustomCommand = nullptr;
  QLabel* NoEditLabel = nullptr;
  platform::ScaledCanvas* canvas_ = nullptr;
  bool syncing_ = false;
  bool layoutReady_ = false;
};

}  // namespace zephra::reports

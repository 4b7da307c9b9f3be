#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "manager/dialogs/bullpen_rows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The quick bullpen: one side's relievers against a key batter of the
// other side, with warm-ups, the mound trip and the pitching change.
namespace zephra::manager {

class BBQUICKBULLPEN : public QDialog {
  Q_OBJECT

 public:
  explicit BBQUICKBULLPEN(QWidget* parent = nullptr);
  // Shows the bullpen of `side` modally; positions a new pitcher's double
  // switch left empty are filled once it closes.
  static void Open(int side);
  static BBQUICKBULLPEN* Instance();

  void DisplayBullpen();
  void DisplayKeyBatter();
  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Activate();
  void FillGrid(int hand);
  void ScaleColumns();
  void ScaleBatterGrids();
  void DisplayBenchList();
  void GridDoubleClicked(int hand, int row, int column);
  void GridPressed(int hand, int row);
  void BringIn(int slot, const QString& nameCell);
  void MoundTrip();
  void ShowMoundTripCaption();
  void ViewPlayer();
  // The card of the batter in `slot` of `side`, from a lineup's double-click.
  void ViewBatter(int side, int slot);
  // Opens a child window: its closing only clears the mark, no rebuild.
  bool Child(const std::function<bool()>& run);

  int side_ = 0;
  int keyBatter_ = 0;
  int viewSlot_ = 0;
  bool skipNextActivation_ = false;
  bool keyBatterRefresh_ = false;
  dialogs::BullpenGrids grids_;
  std::vector<dialogs::BenchEntry> bench_;
  std::vector<int> emptied_;

  std::array<QTableWidget*, 3> grid_{};
  std::array<QLabel*, 3> vsBatter_{};
  std::array<QListWidget*, 3> lineup_{};
  std::array<QLabel*, 3> lineupLabel_{};
  QListWidget* bench_List_ = nullptr;
  QLabel* benchLabel_ = nullptr;
  QGroupBox* batterFrame_ = nullptr;
  QTableWidget* batterGrid_ = nullptr;
  QTableWidget* batterGrid2_ = nullptr;
  QLabel* vsPitcher_ = nullptr;
  QLabel* batterImage_ = nullptr;
  QLabel* pitcherImage_ = nullptr;
  QLabel* pitcherLabel_ = nullptr;
  QLabel* bullpenLabel_ = nullptr;
  QLabel* fatigue_ = nullptr;
  QLabel* pitcherSpot_ = nullptr;
  QLabel* gameDate_ = nullptr;
  QCheckBox* starters_ = nullptr;
  QComboBox* displayType_ = nullptr;
  QPushButton* moundTrip_ = nullptr;
  QPushButton* sitAll_ = nullptr;
  QPushButton* viewPlayer_ = nullptr;
};

}  // namespace zephra::manager

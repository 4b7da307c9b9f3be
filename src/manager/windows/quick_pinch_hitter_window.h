#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "manager/dialogs/pinch_hitter_rows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The quick pinch hitter: the batting side's bench against the pitcher in
// the field or one of his relievers; a double click sends a man up.
namespace zephra::manager {

class BBQuickPinchHitter : public QDialog {
  Q_OBJECT

 public:
  explicit BBQuickPinchHitter(QWidget* parent = nullptr);
  // Shows the bench of the side at bat modally.
  static void Open();

  void DisplayBullpen();
  void DisplayBatter();
  void DisplayPitcherGrid();
  void DisplayPinchHitters();
  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Activate();
  void BullpenClicked(int row);
  void ScaleColumns();
  void MatchupWidths();
  void Pressed(int hand, int row);
  void DoubleClicked(int hand, int row);
  void ViewPlayer();

  int side_ = 0;
  int keyPitcher_ = 0;
  int viewSlot_ = 0;
  std::vector<dialogs::ReliefLine> relief_;
  std::array<dialogs::PinchHitGrid, 4> grids_;

  std::array<QTableWidget*, 4> grid_{};
  QListWidget* bullpen_ = nullptr;
  QLabel* bullpenLabel_ = nullptr;
  QLabel* benchLabel_ = nullptr;
  QLabel* vsPitcher_ = nullptr;
  QGroupBox* batterFrame_ = nullptr;
  QTableWidget* batterGrid_ = nullptr;
  QTableWidget* batterGrid2_ = nullptr;
  QLabel* vsKeyPitcher_ = nullptr;
  QLabel* batterImage_ = nullptr;
  QGroupBox* pitcherFrame_ = nullptr;
  QTableWidget* pitcherGrid_ = nullptr;
  QLabel* pitcherImage_ = nullptr;
  QComboBox* displayType_ = nullptr;
  QCheckBox* include_ = nullptr;
  QPushButton* viewPlayer_ = nullptr;
};

}  // namespace zephra::manager

#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::gamescreen {

// The manual-entry panel `ManualEntryPicture` of the game window: it shows
// the panel's lists as the entry's rules leave them and hands every choice
// to their handlers. The window places and shows it through its control
// table; "GO" plays the entry.
class ManualEntryPicture : public QFrame {
  Q_OBJECT

 public:
  explicit ManualEntryPicture(QWidget* parent);

  // Every control set from the panel's state.
  void Mirror();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Connect();
  void LayOut();
  void Go();
  void OpenEdits();

  QListWidget* results_[2] = {};
  QListWidget* fielders_ = nullptr;
  QComboBox* location_ = nullptr;
  QComboBox* finalBases_[4] = {};
  QComboBox* putouts_[4] = {};
  QLabel* labels_[5] = {};
  QLabel* runnerLabels_[4] = {};
  QPushButton* extras_[3] = {};
  QComboBox* extrasList_ = nullptr;
  QPushButton* go_ = nullptr;
  bool mirroring_ = false;
};

// The panel and its switch "ME:" made on the game window's canvas, and the
// game screen's service that fills the panel installed.
void BuildManualEntryControls(QWidget* canvas);
// The panel of the canvas mirrored, when it is shown.
void MirrorManualEntryPanel(QWidget* canvas);

}  // namespace zephra::gamescreen

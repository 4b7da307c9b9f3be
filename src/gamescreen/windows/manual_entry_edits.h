#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::gamescreen {

// `BBManualEntryEdits`, "Manual Entry Edits": corrections on the game in
// progress a hand-entered game may need (fielding counts, runs batted in, a
// pitcher's runs, the runners on base). Every change takes effect at once;
// "Save" only closes, and the close box is refused with a beep.
class BBManualEntryEdits : public QDialog {
  Q_OBJECT

 public:
  explicit BBManualEntryEdits(QWidget* parent = nullptr);

  void reject() override;

 private:
  void ShowSide();
  void ShowFielder();
  void ShowPitcher();
  void ShowRunners();
  void Step(int row, int delta);
  void MoveRunner(int base);
  void DeleteRunner(int base);

  int side_ = 1;
  int position_ = 0;
  int pitcher_ = 0;  // roster slot, 0 none
  QLabel* team_ = nullptr;
  QPushButton* swap_ = nullptr;
  QListWidget* lineup_ = nullptr;
  QListWidget* pitchers_ = nullptr;
  QLabel* counts_[13] = {};
  QPushButton* minus_[13] = {};
  QPushButton* plus_[13] = {};
  QPushButton* move_[4] = {};
  QPushButton* delete_[4] = {};
};

// `BBManualPlayresultEntry`, "Play Result Entry": only "Cancel" acts.
class BBManualPlayresultEntry : public QDialog {
  Q_OBJECT

 public:
  explicit BBManualPlayresultEntry(QWidget* parent = nullptr);
  const QString& PendingResult() const { return pending_; }

 private:
  QString pending_;
};

// The edits window shown modally over `parent`.
void ShowManualEntryEdits(QWidget* parent);
// The play result entry window, shown modally (the main window's hidden
// "Manual Entry" button).
void OpenBBManualPlayresultEntry();

}  // namespace zephra::gamescreen

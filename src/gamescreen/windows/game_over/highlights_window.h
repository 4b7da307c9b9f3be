#pragma once

#include <QDialog>

#include "platform/qt/controls/qt_control_array.h"

class QLabel;
class QScrollBar;
class QTableWidget;

namespace zephra::gamescreen {

// `BBHIGHLIGHT` ("Baseball Highlights"): the league's saved highlights one
// at a time, collected on request into a highlight package.
class BBHIGHLIGHT : public QDialog {
  Q_OBJECT

 public:
  explicit BBHIGHLIGHT(QWidget* parent = nullptr);

  // Shows highlight n (0 is taken as 1).
  void DisplayHighlight(int n);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SaveToPackage();
  void ViewPackage();

  platform::ControlArray<QLabel> headers_{"Header"};
  QTableWidget* grid_;
  QScrollBar* scroll_;
  // Set once this visit's package has its first highlight.
  bool packageStarted_ = false;
};

// Opens the highlights viewer modally on a new package.
void OpenBBHIGHLIGHT();

}  // namespace zephra::gamescreen

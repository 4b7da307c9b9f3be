#pragma once

#include <QDialog>

class QLabel;

namespace zephra::shell {

// `BBabout` ("Zephra Baseball"): the copyright notice and credits, the
// edition and version line, and "Ok".
class BBabout : public QDialog {
  Q_OBJECT

 public:
  explicit BBabout(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* copyrightLabel_;
  QLabel* currentFileLabel_;
};

}  // namespace zephra::shell

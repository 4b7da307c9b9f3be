#pragma once

#include <QDialog>

namespace zephra::gamescreen {

// `BBAltFakeForm` ("Enter A Forced Result"): while its box holds a result
// code, every pitch of a game on screen takes that result.
class BBAltFakeForm : public QDialog {
  Q_OBJECT

 public:
  explicit BBAltFakeForm(QWidget* parent = nullptr);
};

// Shows the forced-result window modally; "Hide" keeps the typed text.
void OpenBBAltFakeForm();

}  // namespace zephra::gamescreen

#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace zephra::shell {

// `BBStandingsByDate` ("Standings By Date"): a double-click on a day of the
// calendar shows the replay standings as they stood at its end; the window
// stays open for more dates until "Cancel".
class BBStandingsByDate : public QDialog {
  Q_OBJECT

 public:
  explicit BBStandingsByDate(QWidget* parent = nullptr);

  QCalendarWidget* Calendar() const { return calendar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DateDoubleClicked();
  void ShowSeasonYear();

  QCalendarWidget* calendar_;
  QPushButton* cancel_;
  QLabel* label_;
  // A date was clicked: the next move of the mouse over the window takes
  // the focus to "Cancel".
  bool dateClicked_ = false;
};

}  // namespace zephra::shell

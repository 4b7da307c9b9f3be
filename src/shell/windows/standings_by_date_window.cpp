/*
 * Runs a modal calendar whose double-clicked day is handed to ShowStandingsByDate as month and
 * day, without a year. The calendar is held to the season's year on each show and activation. An
 * event filter on the dialog and its children watches for activation and for the first mouse move
 * after a click, which moves the focus to Cancel; dateClicked_ links those two events.
 */
#include "shell/windows/standings_by_date_window.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "shell/menu_reports/standings_by_date.h"
#include "shell/windows/menus/menu_openers.h"
#include "store/setup/screen_state.h"

namespace zephra::shell {

BBStandingsByDate::BBStandingsByDate(QWidget* parent) : QDialog(parent) {
  setObjectName("BBStandingsByDate");
  setWindowTitle("Standings By Date");
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel("Double-click date to view standings.", this);
  label_->setObjectName("Label1");
  label_->setAlignment(Qt::AlignCenter);
  layout->addWidget(label_);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  layout->addWidget(calendar_);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("Command2");
  layout->addWidget(cancel_, 0, Qt::AlignRight);
  connect(calendar_, &QCalendarWidget::clicked, this, [this] { dateClicked_ = true; });
  // Qt emits activated for the Enter key as well as for a double-click.
  connect(calendar_, &QCalendarWidget::activated, this, [this] { DateDoubleClicked(); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dateClicked_ = false;
    hide();
  });
  // Without tracking, Qt sends mouse moves only while a button is held. Moves go to the child
  // under the pointer, so each child needs tracking and the filter. The loop stands last so that
  // it finds the calendar's inner widgets too.
  setMouseTracking(true);
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

void BBStandingsByDate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  ShowSeasonYear();
}

// Every activation, the return from a day's report included, brings the
// calendar back to the season's year on the same month and day.
void BBStandingsByDate::ShowSeasonYear() {
  const QDate shown = calendar_->selectedDate();
  const int year = StandingsCalendarYear();
  if (shown.year() == year) return;
  // Shortens a day the target year lacks: 29 February 2024 moved to 2023 becomes 28 February.
  const int lastDay = QDate(year, shown.month(), 1).daysInMonth();
  calendar_->setSelectedDate(QDate(year, shown.month(), std::min(shown.day(), lastDay)));
}

bool BBStandingsByDate::eventFilter(QObject* watched, QEvent* event) {
  // The filter also sees the children's events, so the year is reset only for the dialog's own
  // activation.
  if (watched == this && event->type() == QEvent::WindowActivate) ShowSeasonYear();
  if (event->type() == QEvent::MouseMove && dateClicked_) {
    // Cleared at the first move, so later moves leave the focus where the user puts it.
    dateClicked_ = false;
    cancel_->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void BBStandingsByDate::DateDoubleClicked() {
  const QDate date = calendar_->selectedDate();
  // Set before the standings open, so the first mouse move over the window afterwards takes the
  // focus to Cancel.
  dateClicked_ = true;
  ShowStandingsByDate(date.month(), date.day());
}

void OpenBBStandingsByDate() {
  // Both refresh flags are cleared before the window runs, not after it closes.
  store::Screen().RefreshSkipOnce = false;
  store::Screen().RefreshBlocked = false;
  BBStandingsByDate window;
  platform::RunModal(&window);
}

}  // namespace zephra::shell

/*
 * Shows one side's lineup in a modal dialog and returns the spot whose batter makes way for the
 * pitcher. Choose stores the question in the window and runs it, showEvent lists the rows for that
 * side, and Picked records an accepted spot before hiding the window.
 */
#include "manager/windows/pitcher_spot_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/dialogs/hitter_questions.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"

namespace zephra::manager {

BbFindNewPitcherSpot::BbFindNewPitcherSpot(QWidget* parent) : QDialog(parent) {
  setObjectName("BbFindNewPitcherSpot");
  setWindowTitle("Choose Player To Be Removed From Lineup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Named<QLabel>(this, "Label1", "Double-click player to be removed and replaced with the pitcher."));
  list_ = Named<QListWidget>(this, "LineupList");
  list_->setFont(QFont("Courier New", 10));
  layout->addWidget(list_);
  auto* cancel = Named<QPushButton>(this, "CancelCommand", "Cancel");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Picked(list_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

int BbFindNewPitcherSpot::Choose(int side, int hitterSpot) {
  static QPointer<BbFindNewPitcherSpot> window;
  if (window.isNull()) window = new BbFindNewPitcherSpot();
  window->side_ = side;
  window->hitterSpot_ = hitterSpot;
  // Reset at each call: Cancel leaves it untouched, so 99 is returned and not the previous answer.
  window->chosen_ = 99;
  platform::RunModal(window);
  return window->chosen_;
}

void BbFindNewPitcherSpot::showEvent(QShowEvent* event) {
  list_->clear();
  for (const std::string& row : dialogs::PitcherSpotRows(side_)) list_->addItem(platform::ToQString(row));
  QDialog::showEvent(event);
}

void BbFindNewPitcherSpot::Picked(int row) {
  // Rows count from 0 and spots from 1, so row 3 is passed as spot 4. A result of 0 rejects the
  // pick and keeps the window open.
  const int spot = dialogs::ChooseNewPitcherSpot(hitterSpot_, row + 1);
  if (spot == 0) return;
  chosen_ = spot;
  hide();
}

}  // namespace zephra::manager

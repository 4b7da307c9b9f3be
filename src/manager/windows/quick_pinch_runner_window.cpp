/*
 * Lists the bench players who may run for a man on base and sends in the one who is
 * double-clicked. Open copies the side and base from the game's counts before the modal run,
 * because showing the window reads them to fill the texts and the list. Table rows and candidates_
 * share one order, so a clicked row leads straight back to a player's slot.
 */
#include "manager/windows/quick_pinch_runner_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/pinch_runner_change.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_text.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::manager {

using platform::ToQString;

BBQuickPinchRunner::BBQuickPinchRunner(QWidget* parent) : QDialog(parent) {
  setObjectName("BBQuickPinchRunner");
  setWindowTitle("Quick Pinch Runner");
  auto* layout = new QVBoxLayout(this);
  bench_ = Named<QLabel>(this, "BULLPENlabel", "Bench");
  bench_->setAlignment(Qt::AlignCenter);
  QFont big = bench_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  bench_->setFont(big);
  layout->addWidget(bench_);
  auto* frame = Named<QGroupBox>(this, "Frame1", "On The Bench:");
  auto* frameLayout = new QVBoxLayout(frame);
  list_ = Grid(frame, "PinchList");
  list_->setColumnCount(5);
  list_->setHorizontalHeaderLabels({"", "Positions", " Run", "  SB", "  CS"});
  frameLayout->addWidget(list_, 1);
  include_ = Named<QCheckBox>(frame, "IncludePitchersCheck", "Include Pitchers");
  frameLayout->addWidget(include_);
  layout->addWidget(frame, 1);
  hint_ = Named<QLabel>(this, "Label3", "Double Click player name to enter into the game as a pinch runner.   ");
  layout->addWidget(hint_);
  auto* cancel = Named<QPushButton>(this, "Command1", "&Cancel");
  auto* commands = new QHBoxLayout();
  commands->addStretch();
  commands->addWidget(cancel);
  layout->addLayout(commands);
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DoubleClicked(row); });
  // The clicked signal answers to the user and not to setChecked, so restoring the box in
  // showEvent neither writes the setup file nor fills the list a second time.
  connect(include_, &QCheckBox::clicked, this, [this](bool checked) {
    store::Setup().QuickPinchRunnerIncludePitchers = checked ? 1 : 0;
    store::SaveSetupFile();
    DisplayPinchRunners();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

void BBQuickPinchRunner::Open() {
  // One window without a parent is kept between calls; the QPointer turns null if it is ever
  // deleted, and the next call builds a new one.
  static QPointer<BBQuickPinchRunner> window;
  if (window.isNull()) window = new BBQuickPinchRunner();
  window->side_ = game::Game().Counts.BattingSide;
  window->base_ = game::Game().Counts.CurrentRunnerBase;
  RunDecisionModal(window);
}

void BBQuickPinchRunner::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  game::GameState& g = game::Game();
  g.RestoringGame = false;
  g.GameUnderWay = true;
  // The box must be restored before DisplayPinchRunners, which reads it to choose the candidates.
  include_->setChecked(store::Setup().QuickPinchRunnerIncludePitchers == 1);
  bench_->setText(ToQString(dialogs::City(side_) + " Bench"));
  PaintTeamColors(bench_, side_);
  hint_->setText(ToQString(dialogs::PinchRunnerHint(side_, base_)));
  DisplayPinchRunners();
}

void BBQuickPinchRunner::DisplayPinchRunners() {
  candidates_ = dialogs::PinchRunners(side_, include_->isChecked());
  list_->clearContents();
  list_->setRowCount(static_cast<int>(candidates_.size()));
  for (int row = 0; row < static_cast<int>(candidates_.size()); ++row) {
    const auto cells = dialogs::PinchRunnerRow(side_, candidates_[static_cast<std::size_t>(row)]);
    SetCells(list_, row, std::vector<std::string>(cells.begin(), cells.end()));
  }
  PaintTeamColors(list_->horizontalHeader(), side_);
  Widths();
}

void BBQuickPinchRunner::Widths() {
  // Name 2100 twips, the three numbers 550 each, positions the rest.
  const int width = list_->viewport()->width();
  // Twips become pixels at 15 to one, in whole numbers: the name gets 140 and each number 36. A
  // viewport of 500 leaves 500 - 140 - 108 = 252 for the positions; one of 300 would leave 52, so
  // the minimum of 60 applies.
  const int name = 2100 / 15;
  const int number = 550 / 15;
  list_->setColumnWidth(0, name);
  list_->setColumnWidth(1, std::max(60, width - name - 3 * number));
  for (int column = 2; column <= 4; ++column) list_->setColumnWidth(column, number);
}

void BBQuickPinchRunner::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Widths();
}

void BBQuickPinchRunner::DoubleClicked(int row) {
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  const int slot = candidates_[static_cast<std::size_t>(row)];
  // The window hides only when the change is reported as made; otherwise it stays up for another
  // choice.
  if (dialogs::SendInPinchRunner(side_, base_, game::Game().Lineup.PinchRunnerSpot, slot)) hide();
}

}  // namespace zephra::manager

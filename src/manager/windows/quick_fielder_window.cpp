/*
 * Offers the players who can take over one fielding position and puts the clicked one in. Replace
 * runs the shared window modally, once for the given position and again for each position a change
 * leaves open. On each showing the labels, picture and candidate list are built from side_ and
 * position_, which Replace must set beforehand. The substitution itself is done by the dialogs
 * functions, and the window closes only when they report a change.
 */
#include "manager/windows/quick_fielder_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/windows/decision_window_parts.h"
#include "manager/windows/double_switch_window.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::manager {

using platform::ToQString;

BBQUICKFIELDER::BBQUICKFIELDER(QWidget* parent) : QDialog(parent) {
  setObjectName("BBQUICKFIELDER");
  setWindowTitle("Quick Fielder");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  image_ = Named<QLabel>(this, "FielderImage");
  image_->setFixedWidth(90);
  top->addWidget(image_);
  auto* labels = new QVBoxLayout();
  positionLabel_ = Named<QLabel>(this, "POLabel", "POlabel");
  fielderLabel_ = Named<QLabel>(this, "FIELDERLabel", "FielderLabel");
  QFont big = positionLabel_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  positionLabel_->setFont(big);
  labels->addWidget(positionLabel_);
  labels->addWidget(fielderLabel_);
  labels->addStretch();
  top->addLayout(labels, 1);
  top->setAlignment(Qt::AlignTop);
  layout->addLayout(top);
  // Heading and rows share one fixed-width font, because their columns line up by character count.
  QFont fixed("Courier New", 10);
  auto* heading = Named<QLabel>(this, "Label1", "Pos  Available      Range    Pct");
  heading->setFont(fixed);
  layout->addWidget(heading);
  list_ = Named<QListWidget>(this, "FIELDERlist");
  list_->setFont(fixed);
  list_->setMinimumSize(380, 200);
  layout->addWidget(list_, 1);
  layout->addWidget(Named<QLabel>(this, "Label2", "* In lineup at other position."));
  showAll_ = Named<QCheckBox>(this, "DisplayAllFieldersCheck", "Display All Bench Players");
  layout->addWidget(showAll_);
  auto* cancel = Named<QPushButton>(this, "Command1", "&Cancel");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Picked(list_->row(item)); });
  // clicked, unlike toggled, does not fire for setChecked, so restoring the box in showEvent
  // neither saves the setup file nor fills the list twice.
  connect(showAll_, &QCheckBox::clicked, this, [this](bool checked) {
    store::Setup().QuickFielderShowBench = checked ? 1 : 0;
    store::SaveSetupFile();
    DisplayQuickBench();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

// Works through a queue. If position 4 is filled by the man at 6 and that leaves 6 open, 6 is
// added to the queue and the window comes up again for it. The loop ends when no position is left.
// A call made while the window is already visible does nothing, since one window cannot run twice.
void BBQUICKFIELDER::Replace(int side, int position) {
  static QPointer<BBQUICKFIELDER> window;
  if (window.isNull()) window = new BBQUICKFIELDER();
  std::vector<int> positions = {position};
  while (!positions.empty() && !window->isVisible()) {
    window->side_ = side;
    window->position_ = positions.front();
    positions.erase(positions.begin());
    // Cleared for each round, otherwise positions already queued would be added again.
    window->emptied_.clear();
    platform::RunModal(window);
    positions.insert(positions.end(), window->emptied_.begin(), window->emptied_.end());
  }
}

// The content is built before the base class handles the event. The checkbox must be set before
// the list, because DisplayQuickBench reads it.
void BBQUICKFIELDER::showEvent(QShowEvent* event) {
  const int fielder = game::Game().Counts.Fielders(side_, position_);
  const bool left = dialogs::ValidSlot(fielder) && dialogs::Man(side_, fielder).Throws.Str() == "L";
  ShowPicture(image_, dialogs::PlayerPicture(side_, fielder, gamescreen::FielderPicture(position_, left)).string());
  showAll_->setChecked(store::Setup().QuickFielderShowBench == 1);
  DisplayQuickBench();
  QDialog::showEvent(event);
}

void BBQUICKFIELDER::DisplayQuickBench() {
  positionLabel_->setText(ToQString(" " + std::string(dialogs::PositionName(position_)) + " "));
  fielderLabel_->setText(ToQString(dialogs::FielderLabelText(side_, position_)));
  PaintTeamColors(fielderLabel_, side_);
  // Kept in the same order as the list rows, so Picked can use the row number as its index.
  candidates_ = dialogs::DisplayQuickBench(side_, position_, showAll_->isChecked());
  list_->clear();
  for (const dialogs::FielderCandidate& c : candidates_) list_->addItem(ToQString(c.Text));
}

// Tries the substitution for the clicked row. A double switch asks for a lineup spot through the
// callback, and any position left open is noted for Replace.
void BBQUICKFIELDER::Picked(int row) {
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  dialogs::FielderWindows windows;
  windows.ChooseLineupSpot = [](int side, int slot, int position) {
    return BBDoubleSwitchQuickBox::Choose(side, slot, position, false);
  };
  windows.FillPosition = [this](int, int position) { emptied_.push_back(position); };
  const bool changed = dialogs::SubstituteFielder(side_, position_, candidates_[static_cast<std::size_t>(row)], windows);
  // After a refused change the list stays up, with no row left looking chosen.
  list_->clearSelection();
  if (changed) hide();
}

}  // namespace zephra::manager

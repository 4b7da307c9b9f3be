/*
 * Asks in a modal window which of nine lineup spots a player should take and returns the pick.
 * Choose stores the question and runs the window, showEvent fills it, and Clicked records an
 * accepted spot and hides it. The captions, the enabled spots and the choice itself come from the
 * dialogs functions; the window only shows and forwards them.
 */
#include "manager/windows/double_switch_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_title_room.h"

namespace zephra::manager {

using platform::ToQString;

BBDoubleSwitchQuickBox::BBDoubleSwitchQuickBox(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDoubleSwitchQuickBox");
  setWindowTitle("Select A Lineup Location For");
  auto* layout = new QVBoxLayout(this);
  chooseLabel_ = Named<QLabel>(this, "ChooseLabel");
  chooseLabel_->setAlignment(Qt::AlignCenter);
  chooseLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(chooseLabel_);
  pitcherSpotLabel_ = Named<QLabel>(this, "PitcherSpotLabel");
  layout->addWidget(pitcherSpotLabel_);
  // Spots count from 1, leaving place 0 of buttons_ unused. The spot is captured by value, so each
  // button keeps its own number after the loop ends.
  for (int spot = 1; spot <= 9; ++spot) {
    QPushButton* button = Named<QPushButton>(this, QString("SwitchCommand(%1)").arg(spot));
    button->setMinimumWidth(300);
    button->setStyleSheet("text-align: left; padding-left: 6px;");
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, spot] { Clicked(spot); });
    buttons_[static_cast<std::size_t>(spot)] = button;
  }
  anySpot_ = Named<QCheckBox>(this, "AllowQuickDefensiveReplacementsAnywhereCheck", "Allow Replacements In Any Location");
  layout->addWidget(anySpot_);
  layout->addStretch();
  // Ticking the box opens every spot at once.
  connect(anySpot_, &QCheckBox::toggled, this, [this] { DisplaySwitchCommands(); });
}

// The window is reused, and the QPointer turns null if it is ever destroyed, so a new one is made
// then. The fields must be set before the modal run because showEvent reads them. Resetting
// choice_ makes closing without a pick return a default choice, not the previous answer.
dialogs::SwitchChoice BBDoubleSwitchQuickBox::Choose(int side, int slot, int position, bool fromBullpen) {
  static QPointer<BBDoubleSwitchQuickBox> window;
  if (window.isNull()) window = new BBDoubleSwitchQuickBox();
  window->side_ = side;
  window->slot_ = slot;
  window->position_ = position;
  window->fromBullpen_ = fromBullpen;
  window->choice_ = {};
  platform::RunModal(window);
  return window->choice_;
}

void BBDoubleSwitchQuickBox::showEvent(QShowEvent* event) {
  const QString caption = ToQString(dialogs::SwitchCaption(slot_));
  setWindowTitle(caption);
  platform::WidenForTitle(*this);
  chooseLabel_->setText(caption);
  PaintTeamColors(chooseLabel_, side_);
  // The box starts unticked for every question. Its signal is blocked so that unticking does not
  // refresh the buttons here; the call below does that once.
  anySpot_->blockSignals(true);
  anySpot_->setChecked(false);
  anySpot_->blockSignals(false);
  const std::string note = dialogs::SwitchPitcherSpotNote(side_);
  pitcherSpotLabel_->setText(ToQString(note));
  pitcherSpotLabel_->setVisible(!note.empty());
  DisplaySwitchCommands();
  QDialog::showEvent(event);
}

// Refreshes all nine buttons together, as the tick, the position and the bullpen flag can each
// bear on which are offered.
void BBDoubleSwitchQuickBox::DisplaySwitchCommands() {
  const auto shown = dialogs::SwitchButtons(side_, position_, anySpot_->isChecked(), fromBullpen_);
  for (int spot = 1; spot <= 9; ++spot) {
    const dialogs::SwitchButton& b = shown[static_cast<std::size_t>(spot)];
    QPushButton* button = buttons_[static_cast<std::size_t>(spot)];
    button->setText(ToQString(b.Caption));
    button->setEnabled(b.Enabled);
    QFont font = button->font();
    font.setBold(b.Bold);
    button->setFont(font);
  }
}

void BBDoubleSwitchQuickBox::Clicked(int spot) {
  const dialogs::SwitchChoice choice = dialogs::ChooseSwitchSpot(side_, position_, spot);
  // Spot 0 means no spot was chosen: the window stays open and choice_ keeps its reset value.
  if (choice.Spot == 0) return;
  choice_ = choice;
  hide();
}

}  // namespace zephra::manager

/*
 * Lets the user replace today's estimated pitch count for the player the store cursor points at.
 * Each show loads the current count into the box, each text change parses it into pending_, and
 * Save writes pending_ through SetTodaysEpc. One window serves all calls, so the cursor must be on
 * the right player before ShowBBEditEPC.
 */
#include "teams/windows/roster_menus/edit_epc_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/sides.h"
#include "teams/roster_views/usage_alerts.h"

namespace zephra::teams {

BBEditEPC::BBEditEPC() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBEditEPC");
  setWindowTitle("Edit Today's Estimated Pitch Count(EPC)");
  auto* layout = new QGridLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  layout->addWidget(label1_, 0, 0, 1, 2);
  auto* label2 = new QLabel("Change To:", this);
  label2->setObjectName("Label2");
  layout->addWidget(label2, 1, 0);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  // This also fires when code sets the text, so the count loaded at opening becomes pending_
  // without any typing.
  connect(text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  layout->addWidget(text1_, 1, 1);
  auto* save = new QPushButton("Save", this);
  save->setObjectName("Command2");
  connect(save, &QPushButton::clicked, this, [this] { Command2_Click(); });
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command1");
  connect(cancel, &QPushButton::clicked, this, [this] { Command1_Click(); });
  layout->addWidget(save, 2, 0);
  layout->addWidget(cancel, 2, 1);
}

void BBEditEPC::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBEditEPC::Form_Activate() {
  const store::Cursors& cursor = store::Cursor();
  // Checked before the slot is used as an index. With no such slot, the title, label and box keep
  // what they held.
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
  const int epc = store::FatigueTables().EstimatedPitchCount(cursor.CurrentSide, cursor.PlayerSlot);
  setWindowTitle(platform::ToQString("Edit estimated pitch count for " + name + "."));
  label1_->setText(platform::ToQString("Estimated Pitch Count (EPC) for " + name + " is " + std::to_string(epc) + "."));
  text1_->setText(QString::number(epc));
}

void BBEditEPC::Text1_Change() {
  pending_ = ParseEpcText(platform::FromQString(text1_->text()));
  // Text that does not parse is wiped. clear() raises textChanged again and re-enters this method
  // with an empty box; the isEmpty test ends the chain there, with pending_ empty.
  if (!pending_ && !text1_->text().isEmpty()) text1_->clear();
}

void BBEditEPC::Command2_Click() {
  // An empty pending_ only beeps and keeps the window open, so the user can type another count.
  if (!pending_) {
    QApplication::beep();
    return;
  }
  const store::Cursors& cursor = store::Cursor();
  SetTodaysEpc(cursor.CurrentSide, cursor.PlayerSlot, *pending_);
  hide();
}

void BBEditEPC::Command1_Click() { hide(); }

void ShowBBEditEPC() {
  // Created at the first use and kept; closing by either button only hides it.
  static BBEditEPC* window = nullptr;
  if (window == nullptr) window = new BBEditEPC();
  platform::RunModal(window);
}

}  // namespace zephra::teams

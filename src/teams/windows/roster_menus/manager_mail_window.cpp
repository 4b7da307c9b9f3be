/*
 * Offers the address-book members in a list and mails the current team's manager file to the one
 * double-clicked. EmailManager opens the window only when there are members, and each show reads
 * them afresh, so one kept window can serve repeated calls.
 */
#include "teams/windows/roster_menus/manager_mail_window.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/state.h"

namespace zephra::teams {

BBEMAILGAMEPLAN::BBEMAILGAMEPLAN() {
  setObjectName("BBEMAILGAMEPLAN");
  setWindowTitle("Email Manager");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Double-click recipient name to send .coa file.", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  layout->addWidget(list1_, 1);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  layout->addWidget(cancel);
  // The handler works with row numbers, so the clicked item is turned back into its row first.
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    List1_DblClick(list1_->row(item));
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  resize(360, 300);
}

void BBEMAILGAMEPLAN::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBEMAILGAMEPLAN::Form_Activate() {
  // members_ and the list are refilled together in the same order. List row 2 must be members_[2],
  // or the file would go to someone else.
  members_ = ManagerMailMembers(0);
  list1_->clear();
  for (const ManagerMailMember& m : members_) list1_->addItem(platform::ToQString(m.Name));
}

void BBEMAILGAMEPLAN::List1_DblClick(int row) {
  // Guards the index below; row() answers -1 for an item not in the list.
  if (row < 0 || row >= static_cast<int>(members_.size())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const store::Cursors& cursor = store::Cursor();
  MailManagerFile(cursor.CurrentSide, cursor.CurrentTeam, members_[static_cast<std::size_t>(row)]);
  // Qt stacks override cursors, so this call must match the one that set the wait cursor.
  QApplication::restoreOverrideCursor();
  hide();
}

void EmailManager() {
  if (ManagerMailMembers().empty()) {
    platform::CurrentDialogs().ShowMessage("Your Address Book Is Empty!", "Your Address Book Is Empty!");
    return;
  }
  static BBEMAILGAMEPLAN* window = nullptr;
  if (window == nullptr) window = new BBEMAILGAMEPLAN();
  platform::RunModal(window);
}

}  // namespace zephra::teams

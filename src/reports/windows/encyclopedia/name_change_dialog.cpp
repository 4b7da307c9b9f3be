/*
 * Frames a small rename dialog around whatever fields the caller lays out. The caller starts the
 * column, adds its own grid to the returned layout and then adds the buttons, so the order of
 * those calls is the order on screen.
 */
#include "reports/windows/encyclopedia/name_change_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zephra::reports {

QVBoxLayout* StartNameChangeDialog(QDialog& dialog, const char* name, const char* title, const char* heading) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(title);
  // With no active window the dialog keeps the icon it already has.
  if (QApplication::activeWindow() != nullptr) dialog.setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(heading, &dialog);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignHCenter);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  return layout;
}

void AddNameChangeCommands(QDialog& dialog, QVBoxLayout& layout, QPushButton*& edit, QPushButton*& exit) {
  layout.addStretch(1);
  auto* commands = new QHBoxLayout();
  edit = new QPushButton("Make Changes", &dialog);
  edit->setObjectName("EditCommand");
  exit = new QPushButton("Exit", &dialog);
  exit->setObjectName("Command1");
  commands->addStretch(1);
  commands->addWidget(edit);
  commands->addWidget(exit);
  layout.addLayout(commands);
  // Only Exit is wired here; connecting the edit button is left to the caller, which receives it
  // through the reference.
  QObject::connect(exit, &QPushButton::clicked, &dialog, [&dialog] { dialog.hide(); });
}

}  // namespace zephra::reports

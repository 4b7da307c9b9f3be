/*
 * Asks for a year and has DeleteEntireYear remove it, reporting to the caller whether that
 * happened. The click handler leaves its result in yearDeleted, which ShowBBEncyclopediaDeleteYear
 * resets before the modal run and returns after it.
 */
#include "reports/windows/encyclopedia/delete_year_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/encyclopedia/tools/maintenance.h"

namespace zephra::reports {

namespace {

// Kept outside the window, so the result can still be read if the window is gone when the modal
// run ends.
bool yearDeleted = false;

}  // namespace

BBEncyclopediaDeleteYear::BBEncyclopediaDeleteYear(QWidget* parent) : QDialog(parent) {
  setObjectName("BBEncyclopediaDeleteYear");
  setWindowTitle("Delete Year From Encyclopedia");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* year = new QHBoxLayout();
  auto* label = new QLabel("Year To Delete:", this);
  label->setObjectName("Label1");
  YearText = new QLineEdit(this);
  YearText->setObjectName("YearText");
  year->addWidget(label);
  YearText->setMaximumWidth(120);
  year->addWidget(YearText);
  year->addStretch(1);
  layout->addLayout(year);
  layout->addStretch(1);
  auto* commands = new QHBoxLayout();
  DeleteCommand = new QPushButton("Delete", this);
  DeleteCommand->setObjectName("DeleteCommand");
  CancelCommand = new QPushButton("Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  commands->addStretch(1);
  commands->addWidget(DeleteCommand);
  commands->addWidget(CancelCommand);
  layout->addLayout(commands);
  // The signal comes with each change of the text, so the button's caption follows the typing;
  // until the first change it reads "Delete".
  connect(YearText, &QLineEdit::textChanged, this, [this](const QString& text) {
    DeleteCommand->setText(platform::ToQString(DeleteYearCaption(platform::FromQString(text))));
  });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] { DeleteCommand_Click(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { hide(); });
  resize(340, 110);
}

void BBEncyclopediaDeleteYear::DeleteCommand_Click() {
  // Lives to the end of the method, so the early return ends the busy pointer too.
  platform::ShownBusyPointer pointer;
  const bool deleted = DeleteEntireYear(platform::FromQString(YearText->text()), pointer.Switch());
  // Without a deletion the window stays open with the typed year still in the box.
  if (!deleted) return;
  yearDeleted = true;
  hide();
}

bool ShowBBEncyclopediaDeleteYear() {
  static QPointer<BBEncyclopediaDeleteYear> loaded;
  if (loaded == nullptr) loaded = new BBEncyclopediaDeleteYear(QApplication::activeWindow());
  // Without this reset, Cancel after an earlier deletion would still return true.
  yearDeleted = false;
  platform::RunModal(loaded);
  return yearDeleted;
}

}  // namespace zephra::reports

/*
 * Edits the encyclopedia slot names in a modal dialog that is built once and then reused. The
 * opener first copies the present names into `OldEncyclopediaNames` and drops the store's caches,
 * and each showing refills the boxes from the store. Saving passes the typed list together with
 * that copy, so the copy has to be taken before the dialog appears.
 */
#include "reports/windows/encyclopedia/encyclopedia_names_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/encyclopedia/tools/encyclopedia_names.h"
#include "reports/encyclopedia/encyclopedia_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

constexpr int kPerColumn = 25;

}  // namespace

BBEncEditNames::BBEncEditNames(QWidget* parent) : QDialog(parent) {
  setObjectName("BBEncEditNames");
  setWindowTitle("Encyclopedia Names");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  // Slots count from 1 and the arrays from 0; the arrays hold 50 entries, so the slot count must
  // not exceed that.
  for (int i = 1; i <= store::kEncyclopediaSlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EncLabel[k] = new QLabel(this);
    EncLabel[k]->setObjectName(QString("EncLabel(%1)").arg(i));
    EncLabel[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EncText[k] = new QLineEdit(this);
    EncText[k]->setObjectName(QString("EncText(%1)").arg(i));
    EncText[k]->setMaxLength(20);
    const int row = (i - 1) % kPerColumn;
    // The division comes first, so the column pair steps by two: slot 27 gives row 1 and column 26
    // / 25 * 2 = 2, with its box in column 3.
    const int column = (i - 1) / kPerColumn * 2;
    grid->addWidget(EncLabel[k], row, column);
    grid->addWidget(EncText[k], row, column + 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setVerticalSpacing(2);
  layout->addLayout(grid);
  Command1 = new QPushButton("Save", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  auto* commands = new QHBoxLayout();
  commands->addStretch(1);
  commands->addWidget(Command1);
  commands->addWidget(Command2);
  layout->addLayout(commands);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  resize(520, 640);
}

void BBEncEditNames::showEvent(QShowEvent* event) {
  // Refilling on each showing discards text left from a cancelled edit, since Cancel only hides
  // the dialog.
  QDialog::showEvent(event);
  for (int i = 1; i <= store::kEncyclopediaSlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EncLabel[k]->setText(QString::number(i));
    EncText[k]->setText(platform::ToQString(store::EncyclopediaName(i)));
  }
}

void BBEncEditNames::Command1_Click() {
  EncyclopediaNameList typed;
  for (std::size_t k = 0; k < typed.size(); ++k) typed[k] = platform::FromQString(EncText[k]->text());
  SaveEncyclopediaNames(typed, Encyclopedia().OldEncyclopediaNames);
  hide();
}

void ShowBBEncEditNames() {
  Encyclopedia().OldEncyclopediaNames = TrimmedEncyclopediaNames();
  // The player card rebuilds its name index after the editor.
  store::ForgetEncyclopediaCaches();
  // The pointer turns null when the parent window destroys the dialog, and the next call then
  // builds a new one.
  static QPointer<BBEncEditNames> loaded;
  if (loaded == nullptr) loaded = new BBEncEditNames(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

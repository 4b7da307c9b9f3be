/*
 * Lets the user choose a target folder and copies the current league folder there. The opener sets
 * the mode first, showEvent then fills in the source and a proposed target, and Copy passes the
 * lot to CopyCurrentDatabase. The same window serves each opening.
 */
#include "exchange/windows/leagues/copy_database_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "exchange/files/league_copy/league_copy.h"
#include "exchange/windows/openers.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

BBCOPYDATABASE::BBCOPYDATABASE(QWidget* parent) : QDialog(parent), mode_(files::kPlainCopyMode) {
  setObjectName("BBCOPYDATABASE");
  setWindowTitle("Copy Current Data Base");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Copy current data base.", this), 0, 0, 1, 2);
  layout->addWidget(new QLabel("Current Folder:", this), 1, 0);
  current_ = new QLabel(this);
  current_->setObjectName("Label1");
  layout->addWidget(current_, 1, 1);
  layout->addWidget(new QLabel("Copy To:", this), 2, 0);
  target_ = new QLineEdit(this);
  target_->setObjectName("Text1");
  target_->setMinimumWidth(560);
  layout->addWidget(target_, 2, 1);
  files_ = new platform::FolderFileList(this);
  files_->setObjectName("HiddenFile");
  files_->hide();
  auto* copy = new QPushButton("Copy &Data Base", this);
  copy->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy);
  buttons->addWidget(cancel);
  layout->setRowStretch(3, 1);
  layout->addLayout(buttons, 4, 0, 1, 2);
  connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void BBCOPYDATABASE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const std::string league = store::Folders().LeagueFolder.string();
  // Only the label gets the trimmed text; the copy itself works from the stored folder.
  current_->setText(platform::ToQString(platform::RightTrimmed(league)));
  files_->SetFolder(store::Folders().LeagueFolder);
  target_->setText(platform::ToQString(files::ProposedCopyFolder(store::Folders().LeagueFolder)));
}

void BBCOPYDATABASE::Copy() {
  // The callback sets the wait cursor and this flag together, so a copy that ends before calling
  // it leaves nothing to restore. Qt stacks override cursors and there is one restore below, so
  // the callback may run only once per copy.
  bool busy = false;
  platform::DialogTalk talk;
  const files::CopyOutcome outcome =
      files::CopyCurrentDatabase(store::Folders().LeagueFolder, talk, platform::FromQString(target_->text()), mode_, [&busy] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
      });
  if (busy) QApplication::restoreOverrideCursor();
  // A target reported by the copy replaces the typed one even when no copy was made; the window
  // then stays open showing it.
  if (!outcome.Target.empty()) target_->setText(platform::ToQString(outcome.Target));
  if (outcome.Made) hide();
}

void OpenBBCOPYDATABASE(std::string_view mode) {
  static BBCOPYDATABASE* window = nullptr;
  if (window == nullptr) window = new BBCOPYDATABASE();
  // Set at each opening, because the kept window would otherwise reuse the last mode: a plain copy
  // after "PLAYOFF" would still run as "PLAYOFF".
  window->SetMode(mode);
  platform::RunModal(window);
}

}  // namespace zephra::exchange

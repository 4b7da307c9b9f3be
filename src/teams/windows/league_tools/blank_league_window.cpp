/*
 * Makes a league folder from the typed name and turns it into the open league. Command2_Click
 * first has the folder made, then opens it, saves the setup, loads the name tables and saves the
 * blank rules, in that order.
 */
#include "teams/windows/league_tools/blank_league_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "narration/startup_tables.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/season_switch.h"
#include "store/files/file_error.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "teams/league_folders.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

BBblankLeague::BBblankLeague() {
  setObjectName("BBblankLeague");
  setWindowTitle("Create A Blank League");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Enter a new folder name to create a blank league.", this);
  label->setObjectName("Label1");
  name_ = new QLineEdit(this);
  name_->setObjectName("Text1");
  layout->addWidget(label);
  layout->addWidget(name_);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("C&reate Folder", this);
  create->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  layout->addStretch();
  connect(create, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBblankLeague::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Cleared on every show as well as after a creation, so a block left from before does not
  // outlast this window's use.
  store::Screen().RefreshBlocked = false;
}

void BBblankLeague::Command2_Click() {
  const std::optional<std::filesystem::path> folder = MakeBlankLeagueFolder(platform::FromQString(name_->text()));
  // Without a folder nothing has been opened or saved, so the window stays up and the name can be
  // changed.
  if (!folder) return;
  try {
    shell::OpenNewLeague(folder->string());
    store::SaveSetupFile();
    narration::LoadNameTables();
    SaveBlankLeagueRules();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
  store::Screen().RefreshBlocked = false;
  hide();
}

void OpenBBblankLeague() {
  static BBblankLeague* window = nullptr;
  if (window == nullptr) window = new BBblankLeague();
  platform::RunModal(window);
}

}  // namespace zephra::teams

/*
 * Asks for a destination folder, has the all-star league made there and opens it. Each show puts
 * the current league folder and the default destination in place, replacing anything typed
 * earlier. Command2_Click does the work under a wait cursor and hides the window only on success;
 * when no league is made or a file error occurs, it stays up with the destination text still in
 * the field.
 */
#include "teams/windows/league_tools/all_star_teams_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "shell/opening/season_switch.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"
#include "teams/league_tools/all_star_league.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace {

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

BBCreateAllStarTeams::BBCreateAllStarTeams() {
  setObjectName("BBCreateAllStarTeams");
  setWindowTitle("Create All-Star Teams");
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label("Label4", "Create All-Star Team data base.", this), 0, 0, 1, 2);
  layout->addWidget(Label("Label3", "Current Folder:", this), 1, 0);
  // Left empty here because the window outlives one use and the league folder may differ by the
  // next; showEvent fills it.
  current_ = Label("Label1", "", this);
  layout->addWidget(current_, 1, 1);
  layout->addWidget(Label("Label2", "Copy To:", this), 2, 0);
  destination_ = new QLineEdit(this);
  destination_->setObjectName("Text1");
  destination_->setMinimumWidth(600);
  layout->addWidget(destination_, 2, 1);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("Create All-Star Teams", this);
  create->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 3, 0, 1, 2);
  layout->setRowStretch(4, 1);
  connect(create, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBCreateAllStarTeams::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  current_->setText(platform::ToQString(platform::RightTrimmed(store::Folders().LeagueFolder.string())));
  destination_->setText(platform::ToQString(DefaultAllStarFolder().string()));
}

void BBCreateAllStarTeams::Command2_Click() {
  // The text is put back in the field after AllStarDestinationText has handled it, so the user
  // sees the very destination that is used.
  const std::string destination = AllStarDestinationText(platform::FromQString(destination_->text()));
  destination_->setText(platform::ToQString(destination));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::optional<std::filesystem::path> made;
  try {
    // An empty result means no league was made, and the open league is left alone. Opening sits in
    // the same try block, so its file errors are reported like those of the creation.
    made = CreateAllStarLeague(destination);
    if (made) shell::OpenNewLeague(made->string());
  } catch (const store::FileError& error) {
    // Override cursors stack in Qt, so each path must take off the one set above. It goes before
    // the message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    platform::Tell(error.what(), "File error!");
    return;
  }
  QApplication::restoreOverrideCursor();
  if (!made) return;
  // Names the league folder as the store has it after the opening, not the text that was typed.
  const std::string text = "All Star teams are located in " + store::Folders().LeagueFolder.string() + ".";
  platform::Tell(text, text);
  hide();
}

void OpenBBCreateAllStarTeams() {
  static BBCreateAllStarTeams* window = nullptr;
  if (window == nullptr) window = new BBCreateAllStarTeams();
  platform::RunModal(window);
}

}  // namespace zephra::teams

/*
 * Lists the saved games twice in a modal window and passes picking, deleting and leaving on to the
 * shell functions. The left list allows several games to be selected for deletion; the right one
 * picks on a single click and deletes on a right-click. After a successful deletion BuildList1
 * reads the names afresh, so both lists stay alike. OpenBBRESUMEGAME has to fill the lists itself,
 * as the constructor leaves them empty.
 */
#include "gamescreen/windows/game_setup/resume_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/windows/game_setup/openers.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/play_menu/resume_list.h"

namespace zephra::gamescreen {

namespace {

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBRESUMEGAME::BBRESUMEGAME(QWidget* parent) : QDialog(parent) {
  setObjectName("BBRESUMEGAME");
  setWindowTitle("Resume Game");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Double-click to resume game.", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  auto* lists = new QHBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A double-click picks here because single clicks are needed to build up the selection.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Pick(item->text()); });
  lists->addWidget(list_, 2);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setContextMenuPolicy(Qt::CustomContextMenu);
  files_->setToolTip("Right-click a saved game to delete it.");
  // Qt sends itemClicked for the left button only, so the right-click that asks for a deletion
  // does not also resume the game.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Pick(item->text()); });
  connect(files_, &QListWidget::customContextMenuRequested, this, [this] { DeleteOneFile(); });
  lists->addWidget(files_, 1);
  layout->addLayout(lists, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* selected = Button("Command1", "Delete Selected Games", this);
  QPushButton* all = Button("ClearCommand", "Delete All Saved Games", this);
  QPushButton* exit = Button("CancelCommand", "Exit", this);
  connect(selected, &QPushButton::clicked, this, [this] { DeleteSelectedClick(); });
  connect(all, &QPushButton::clicked, this, [this] { ClearAllClick(); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitClick(); });
  for (QPushButton* button : {selected, all, exit}) {
    // Otherwise Enter could press one of these buttons, and the first of them deletes games.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  resize(640, 420);
}

void BBRESUMEGAME::BuildList1() {
  list_->clear();
  files_->clear();
  for (const std::string& name : shell::SavedGameNames()) {
    list_->addItem(platform::ToQString(name));
    files_->addItem(platform::ToQString(name));
  }
}

void BBRESUMEGAME::Pick(const QString& name) {
  // The window goes away only when the pick succeeds; after a failed one it stays open for another
  // choice.
  if (shell::PickSavedGame(platform::FromQString(name))) hide();
}

void BBRESUMEGAME::DeleteOneFile() {
  const QListWidgetItem* item = files_->currentItem();
  if (item == nullptr) {
    QApplication::beep();
    return;
  }
  if (shell::DeleteSavedGame(platform::FromQString(item->text()))) BuildList1();
}

void BBRESUMEGAME::DeleteSelectedClick() {
  if (list_->count() == 0) {
    QApplication::beep();
    return;
  }
  std::vector<std::string> names;
  for (const QListWidgetItem* item : list_->selectedItems()) names.push_back(platform::FromQString(item->text()));
  if (shell::DeleteSelectedGames(names)) BuildList1();
}

void BBRESUMEGAME::ClearAllClick() {
  if (list_->count() == 0) {
    QApplication::beep();
    return;
  }
  // A refusal leaves the list and the window as they were.
  if (!shell::ClearAllSavedGames()) return;
  BuildList1();
  hide();
}

void BBRESUMEGAME::ExitClick() {
  // Hiding a window raises no close event, so leaving is reported here as well as in closeEvent.
  shell::LeaveResumeList();
  hide();
}

void BBRESUMEGAME::closeEvent(QCloseEvent* event) {
  shell::LeaveResumeList();
  QDialog::closeEvent(event);
}

void OpenBBRESUMEGAME() {
  BBRESUMEGAME window;
  // Done before the list is built, so that the names are read after the removal.
  shell::RemoveStraySave();
  window.BuildList1();
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen

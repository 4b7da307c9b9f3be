/*
 * Lists the teams that DeletableTeams offers, lets the user mark several, and passes their numbers
 * to DeleteTeams. Each showing of the window refills the list through Form_Activate. The list
 * widget holds only city names, so listTeamNumber_ keeps the team number of each row in the same
 * order, and the two must be filled and cleared together.
 */
#include "teams/windows/rosters_board/delete_teams_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dialogs.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "teams/team_slots/team_deletion.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::teams {

namespace {

// Serves both as the label's first text and as the text put back when the wait message ends.
constexpr char kNote[] = "Teams that have already played games may not be deleted.";

}  // namespace

BbDeleteTeams2021::BbDeleteTeams2021() {
  setObjectName("BbDeleteTeams2021");
  setWindowTitle("Delete Teams");
  auto* grid = new QGridLayout(this);
  auto* label = new QLabel("Select Teams To Delete And Press Delete", this);
  label->setObjectName("Label1");
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  // MultiSelection makes a plain click toggle one row and leave the others as they are.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  note_ = new QLabel(kNote, this);
  note_->setObjectName("Label2");
  const auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  QPushButton* all = button("SelectAllCommand", "Select All");
  QPushButton* clear = button("ClearCommand", "Clear");
  QPushButton* remove = button("DeleteTeamsCommand", "Delete Selected Teams ");
  QPushButton* exit = button("Command4", "Exit");
  grid->addWidget(label, 0, 0, 1, 2);
  grid->addWidget(list_, 1, 0, 4, 1);
  grid->addWidget(all, 1, 1);
  grid->addWidget(clear, 2, 1);
  grid->addWidget(remove, 3, 1);
  grid->addWidget(exit, 4, 1, Qt::AlignBottom);
  grid->addWidget(note_, 5, 0, 1, 2);
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteTeamsCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  resize(440, 420);
}

void BbDeleteTeams2021::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BbDeleteTeams2021::Form_Activate() {
  list_->clear();
  listTeamNumber_.clear();
  for (const DeletableTeam& team : DeletableTeams()) {
    list_->addItem(platform::ToQString(team.City));
    listTeamNumber_.push_back(team.Team);
  }
}

void BbDeleteTeams2021::DeleteTeamsCommand_Click() {
  std::vector<int> chosen;
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->isSelected()) chosen.push_back(listTeamNumber_[static_cast<std::size_t>(row)]);
  }
  platform::ShownBusyPointer pointer;
  // The note says "Please wait.." while the pointer is busy.
  const auto busy = [&](bool on) {
    pointer.Set(on);
    note_->setText(on ? "Please wait.." : kNote);
  };
  bool deleted = false;
  try {
    deleted = DeleteTeams(chosen, busy);
  } catch (const store::FileError& error) {
    // A throw can come while the wait message is up, so pointer and note are reset before the
    // message box opens.
    busy(false);
    platform::Tell(error.what(), "File error!");
  }
  // After a failure, or when DeleteTeams returns false, the window stays open with its list and
  // selection untouched.
  if (deleted) hide();
}

void OpenBbDeleteTeams2021() {
  // The one instance is kept for the whole run; Form_Activate, not construction, brings its
  // contents up to date.
  static BbDeleteTeams2021* window = nullptr;
  if (window == nullptr) window = new BbDeleteTeams2021();
  platform::RunModal(window);
}

}  // namespace zephra::teams

/*
 * Moves a team to another slot by drag and drop in a list of league slots. The viewport's mouse
 * events are filtered: a press stores the team under the pointer in moveFromTeam_, and a release
 * combines it with the line then under the pointer to call MoveTeam. lines_ parallels the list
 * rows and is what both handlers consult, so BuildTeamList replaces the two together after each
 * attempted move and each time the window is shown.
 */
#include "teams/windows/rosters_board/move_teams_window.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::teams {

BbMoveTeams2021::BbMoveTeams2021() {
  setObjectName("BbMoveTeams2021");
  setWindowTitle("Move Teams");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Drag Team To Available Location", this);
  label->setObjectName("Label1");
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  list_->setFont(platform::FixedPitchFont(9));
  // Mouse events of an item view go to its viewport, not to the list widget, so the filter has to
  // sit there.
  list_->viewport()->installEventFilter(this);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  layout->addWidget(label);
  layout->addWidget(list_, 1);
  layout->addWidget(exit, 0, Qt::AlignRight);
  connect(exit, &QPushButton::clicked, this, [this] {
    try {
      // The team tables are read again before the window closes, and a failed read does not keep
      // it open.
      store::LoadLeagueTeams();
    } catch (const store::FileError& error) {
      platform::Tell(error.what(), "File error!");
    }
    hide();
  });
  resize(460, 560);
}

void BbMoveTeams2021::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  BuildTeamList();
}

void BbMoveTeams2021::BuildTeamList() {
  lines_ = MoveListLines();
  list_->clear();
  const int toolSlot = SlotTools().TeamToolSlot;
  for (std::size_t row = 0; row < lines_.size(); ++row) {
    list_->addItem(platform::ToQString(lines_[row].Text));
    if (toolSlot > 0 && lines_[row].Team == toolSlot) {
      list_->setCurrentRow(static_cast<int>(row));
      moveFromTeam_ = toolSlot;
    }
  }
}

bool BbMoveTeams2021::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_->viewport()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Over empty space itemAt gives null and row gives -1, which the handlers treat as no line.
    const int row = list_->row(list_->itemAt(mouse->position().toPoint()));
    if (event->type() == QEvent::MouseButtonPress) TeamList_MouseDown(row);
    else TeamList_MouseUp(row);
  }
  // The event is passed on, so the list still handles its own selection.
  return QWidget::eventFilter(watched, event);
}

void BbMoveTeams2021::TeamList_MouseDown(int row) {
  moveFromTeam_ = row >= 0 && row < static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(row)].Team : -1;
  // A row outside the list gives -1, and the <= 0 test comes first so that Teams() is not asked
  // for such a number.
  if (moveFromTeam_ <= 0 || store::Teams(moveFromTeam_).InLeague != 1) {
    moveFromTeam_ = 0;
    platform::Tell("Please select a team to move!");
  }
}

void BbMoveTeams2021::TeamList_MouseUp(int row) {
  const bool line = row >= 0 && row < static_cast<int>(lines_.size());
  const MoveLine target = line ? lines_[static_cast<std::size_t>(row)] : MoveLine{};
  // Releasing on the team just pressed ends here too, since its line has a team number.
  if (target.Team != 0 || store::Teams(target.Slot).InLeague == 1) {
    platform::Tell("Please select an available location!");
    return;
  }
  if (moveFromTeam_ <= 0) return;
  // The busy pointer shows for the move only, not over a failure's message.
  platform::ShownBusyPointer busy;
  busy.Set(true);
  bool moved = false;
  std::optional<std::string> failure;
  try {
    moved = MoveTeam(moveFromTeam_, target.Slot);
  } catch (const store::FileError& error) {
    failure = error.what();
  }
  BuildTeamList();
  busy.Set(false);
  if (failure) platform::Tell(*failure, "File error!");
  // A move started from a tile's menu is done with that one team.
  if (moved && SlotTools().TeamToolSlot > 0) hide();
}

void OpenBbMoveTeams2021() {
  static BbMoveTeams2021* window = nullptr;
  if (window == nullptr) window = new BbMoveTeams2021();
  platform::RunModal(window);
}

}  // namespace zephra::teams

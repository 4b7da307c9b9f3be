/*
 * Lists the current team's players and applies one chosen move to the selected ones. Form_Activate
 * refills the window at each showing from the current team and the roster screen's slot map, so
 * both must be set before it opens. slots_ holds the roster slot behind each list row, and Run
 * uses it to turn the selection into slots. A confirmed move hides the window; a refused one
 * leaves it open with the selection kept.
 */
#include "teams/windows/transactions/move_multiple_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

struct MoveButton {
  const char* Name;
  const char* Caption;
  MultipleMove Move;
};

// The buttons are created in this order, in grid rows 1 to 5.
constexpr MoveButton kButtons[] = {
    {"DeleteCommand", "Delete Players", MultipleMove::Delete},
    {"ReleaseCommand", "Release Players", MultipleMove::Release},
    {"TradeCommand", "Trade Players", MultipleMove::Trade},
    {"MakeActiveCommand", "Set Active", MultipleMove::Activate},
    {"MakeInactiveCommand", "Set Inactive", MultipleMove::Deactivate},
};

}  // namespace

BBMoveMultiplePlayers::BBMoveMultiplePlayers() {
  setObjectName("BBMoveMultiplePlayers");
  setWindowTitle("Delete\\Release Multiple Players");
  auto* layout = new QVBoxLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(teamLabel_);
  auto* body = new QGridLayout;
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setSelectionMode(QAbstractItemView::MultiSelection);
  playerList_->setMinimumSize(240, 360);
  // Spans seven rows: the team list in row 0, five buttons in rows 1 to 5 and "Exit" in row 6.
  // Another button needs a larger span.
  body->addWidget(playerList_, 0, 0, 7, 1);
  auto* teamList = new QListWidget(this);
  teamList->setObjectName("TeamList");
  teamList->addItem("Select A Trade Team");
  teamList->setMaximumHeight(40);
  body->addWidget(teamList, 0, 1);
  int row = 1;
  for (const MoveButton& entry : kButtons) {
    auto* button = new QPushButton(entry.Caption, this);
    button->setObjectName(entry.Name);
    body->addWidget(button, row++, 1);
    const MultipleMove move = entry.Move;
    connect(button, &QPushButton::clicked, this, [this, move] { Run(move); });
  }
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  body->addWidget(exit, row, 1);
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);
  layout->addLayout(body);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBMoveMultiplePlayers::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBMoveMultiplePlayers::Form_Activate() {
  const store::TeamRecord& team = store::Teams(store::Cursor().CurrentTeam);
  teamLabel_->setText("  " + platform::ToQString(team.City.Str() + " " + team.Nickname.Str()) + "  ");
  SetControlColors(teamLabel_, team.HomeForeColor, team.HomeBackColor);
  DisplayPlayers();
}

// Fills the list and slots_ together, so that row n of the list always belongs to slots_[n].
void BBMoveMultiplePlayers::DisplayPlayers() {
  playerList_->clear();
  slots_.clear();
  for (const MoveRow& row : MultipleMoveRows(RosterScreen().ListSlotMap)) {
    playerList_->addItem(platform::ToQString(row.Name));
    slots_.push_back(row.Slot);
  }
}

void BBMoveMultiplePlayers::Run(MultipleMove move) {
  // With no players listed the buttons do nothing, not even ask for confirmation.
  if (slots_.empty()) return;
  std::vector<int> chosen;
  for (int row = 0; row < playerList_->count(); ++row) {
    if (playerList_->item(row)->isSelected()) chosen.push_back(slots_[static_cast<std::size_t>(row)]);
  }
  // The number of selected players is passed on even when it is 0, so ConfirmMultipleMove decides
  // about an empty selection.
  if (!ConfirmMultipleMove(move, static_cast<int>(chosen.size()))) return;
  RunMultipleMove(move, chosen);
  // The trade window is opened after RunMultipleMove has been given the chosen slots, and this
  // window is hidden once that call returns.
  if (move == MultipleMove::Trade) OpenBBTRADEPLAYER();
  hide();
}

void OpenBBMoveMultiplePlayers() {
  static BBMoveMultiplePlayers* window = nullptr;
  if (window == nullptr) window = new BBMoveMultiplePlayers();
  platform::RunModal(window);
}

}  // namespace zephra::teams

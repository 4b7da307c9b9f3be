/*
 * Lets the user pick, for each of twelve divisions, how many teams to create, and hands the counts
 * to CreateTeams as one array. The window is built once and reused; showing it runs Form_Activate,
 * which reloads the league and refills the rows, so the numbers offered match the slots open at
 * that moment. The three widget arrays are indexed by division number, with entry 0 unused, and a
 * drop-down's row index doubles as the count chosen.
 */
#include "teams/windows/rosters_board/create_teams_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_team_loader.h"
#include "teams/team_slots/board_model.h"
#include "teams/team_slots/team_creation.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::teams {

BBCreateNewTeams2021::BBCreateNewTeams2021() {
  setObjectName("BBCreateNewTeams2021");
  setWindowTitle("Create New Teams");
  auto* grid = new QGridLayout(this);
  const auto caption = [this, grid](const char* name, const char* text, int column) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, 0, column);
  };
  caption("Label1", "Create Teams", 1);
  caption("Label2", "Curent Teams", 2);
  int row = 1;
  // CreateCommand_Click reads lists_[1] to lists_[12] without a null check, so this order has to
  // name each of the twelve divisions.
  for (int d : BoardDivisionOrder(false)) {
    divLabels_[d] = new QLabel(this);
    divLabels_[d]->setObjectName(QString("DivLabel(%1)").arg(d));
    lists_[d] = new QComboBox(this);
    lists_[d]->setObjectName(QString("CreateTeamList(%1)").arg(d));
    current_[d] = new QLabel(this);
    current_[d]->setObjectName(QString("CurrentTeamsListLabel(%1)").arg(d));
    grid->addWidget(divLabels_[d], row, 0);
    grid->addWidget(lists_[d], row, 1);
    grid->addWidget(current_[d], row, 2);
    ++row;
  }
  auto* note = new QLabel("Divisions 9-12, will not be available in game editions prior to 2022.", this);
  note->setObjectName("Label3");
  grid->addWidget(note, row++, 0, 1, 3);
  auto* create = new QPushButton("Create Teams", this);
  create->setObjectName("CreateCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  grid->addWidget(create, row, 1);
  grid->addWidget(exit, row, 2, Qt::AlignRight);
  grid->setColumnStretch(2, 1);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
}

void BBCreateNewTeams2021::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBCreateNewTeams2021::Form_Activate() {
  try {
    // A failed load is told but does not stop the refill, which then works from whatever the team
    // tables hold.
    store::LoadLeagueTeams();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
  for (const CreationRow& row : CreationRows()) {
    divLabels_[row.Division]->setText(platform::ToQString(row.Heading));
    current_[row.Division]->setText(platform::ToQString(row.CurrentTeams));
    QComboBox* list = lists_[row.Division];
    list->clear();
    // "None" must stay first, so that row k means k teams: 3 open slots give None, 1 Team, 2
    // Teams, 3 Teams, while 0 give a disabled list with None alone.
    list->addItem("None");
    if (row.OpenSlots >= 1) list->addItem("1 Team");
    for (int k = 2; k <= row.OpenSlots; ++k) list->addItem(QString("%1 Teams").arg(k));
    list->setEnabled(row.OpenSlots > 0);
  }
}

void BBCreateNewTeams2021::CreateCommand_Click() {
  std::array<int, 13> teams{};
  // An empty combo box reports index -1, which max turns into 0 teams.
  for (int d = 1; d <= 12; ++d) teams[static_cast<std::size_t>(d)] = std::max(lists_[d]->currentIndex(), 0);
  try {
    CreateTeams(teams);
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
  hide();
}

void OpenBBCreateNewTeams2021() {
  static BBCreateNewTeams2021* window = nullptr;
  if (window == nullptr) window = new BBCreateNewTeams2021();
  platform::RunModal(window);
}

}  // namespace zephra::teams

/*
 * Collects a league layout from four choice lists and hands it to CreateBlankTeams. List rows
 * count from 0, so the constructor turns the default values into rows and CreateCommand_Click
 * turns the selected rows back into values; both conversions must use the same offsets. The lists
 * are filled once, so reopening the window shows the last choices.
 */
#include "teams/windows/league_tools/blank_teams_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "store/files/file_error.h"
#include "teams/blank_teams.h"
#include "teams/windows/league_tools/layout_lists.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace {

// The first year is also the offset between a year and its row: 1995 sits in row 1995 - 1880 =
// 115. The constructor and CreateCommand_Click share it, so it can be changed here alone.
constexpr int kFirstYear = 1880;
constexpr int kLastYear = 2050;

}  // namespace

BBCreateNewBlankTeams::BBCreateNewBlankTeams() {
  setObjectName("BBCreateNewBlankTeams");
  setWindowTitle("Create New Blank Teams");
  auto* layout = new QGridLayout(this);
  const BlankTeamLayout defaults;
  leagues_ = ChoiceList("LeaguesList", LeagueItems(), defaults.Leagues - 1, this);
  divisions_ = ChoiceList("DivisionsList", DivisionItems(), defaults.Divisions - 1, this);
  teams_ = ChoiceList("TeamsList", TeamItems(), defaults.TeamsPerDivision - 1, this);
  years_ = ChoiceList("YearList", YearItems(kFirstYear, kLastYear), defaults.Year - kFirstYear, this);
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Leagues"}, {"Label2", "Divisions/League"}, {"Label3", "Teams/Division"}, {"Label4", "Year"}};
  // Runs parallel to labels: entry i of both goes into grid column i, so they must keep the same
  // order.
  QListWidget* lists[] = {leagues_, divisions_, teams_, years_};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(labels[i].second, this);
    label->setObjectName(labels[i].first);
    layout->addWidget(label, 0, i);
    layout->addWidget(lists[i], 1, i);
  }
  auto* create = new QPushButton("Create Teams", this);
  create->setObjectName("CreateCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  layout->addWidget(create, 2, 2);
  layout->addWidget(cancel, 2, 3);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBCreateNewBlankTeams::CreateCommand_Click() {
  // The values are matched to the members of BlankTeamLayout by position. Row 1 in the leagues
  // list gives 2 leagues.
  const BlankTeamLayout layout{leagues_->currentRow() + 1, divisions_->currentRow() + 1, teams_->currentRow() + 1,
                               years_->currentRow() + kFirstYear};
  try {
    // A false result keeps the window open with the choices as they are; a file error is told and
    // then closes it, as a success does.
    if (!CreateBlankTeams(layout)) return;
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
  hide();
}

void OpenBBCreateNewBlankTeams() {
  static BBCreateNewBlankTeams* window = nullptr;
  if (window == nullptr) window = new BBCreateNewBlankTeams();
  platform::RunModal(window);
}

}  // namespace zephra::teams

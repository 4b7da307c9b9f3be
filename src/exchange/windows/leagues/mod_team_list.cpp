/*
 * Fills a multiple-selection list with the league's teams and reads the choice back; the team
 * number stored in a row's user data links the two steps.
 */
#include "exchange/windows/leagues/mod_team_list.h"

#include "exchange/files/team_mods/team_mods.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/league/teams/league_teams.h"

namespace zephra::exchange {

QListWidget* NewModTeamList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName("TeamList");
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  return list;
}

void FillModTeamList(QListWidget* list) {
  list->clear();
  for (const int team : files::ModTeamList()) {
    auto* item = new QListWidgetItem(platform::ToQString(platform::RightTrimmed(store::Teams(team).City.Str())), list);
    // SelectedModTeams reads the number back under this same role, so cities with equal names
    // still give different teams.
    item->setData(Qt::UserRole, team);
  }
}

std::vector<int> SelectedModTeams(const QListWidget* list) {
  std::vector<int> teams;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) teams.push_back(list->item(row)->data(Qt::UserRole).toInt());
  }
  return teams;
}

}  // namespace zephra::exchange

#pragma once

#include <QListWidget>
#include <vector>

// The team list of the mod and package windows: the league's teams by
// their stored city, each row keeping its team number, several selectable.
namespace zephra::exchange {

QListWidget* NewModTeamList(QWidget* parent);
void FillModTeamList(QListWidget* list);
// The team numbers of the selected rows, in list order.
std::vector<int> SelectedModTeams(const QListWidget* list);

}  // namespace zephra::exchange

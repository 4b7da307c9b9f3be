#pragma once

#include <QStringList>

class QListWidget;
class QWidget;

// The lists that choose a league's layout and season: leagues, divisions
// per league, teams per division and years.
namespace zephra::teams {

QListWidget* ChoiceList(const char* name, const QStringList& items, int selected, QWidget* parent);
QStringList LeagueItems();
QStringList DivisionItems();
QStringList TeamItems();
QStringList YearItems(int first, int last);

}  // namespace zephra::teams

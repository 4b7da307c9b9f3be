/*
 * Builds the single-choice lists for a league's layout and years; the texts run in number order,
 * so callers can turn a row into a value by adding the first one.
 */
#include "teams/windows/league_tools/layout_lists.h"

#include <QListWidget>

namespace zephra::teams {

QListWidget* ChoiceList(const char* name, const QStringList& items, int selected, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->addItems(items);
  // The items must be in place first, because a row can be selected only once it exists.
  list->setCurrentRow(selected);
  return list;
}

QStringList LeagueItems() { return {"1 League", "2 Leagues"}; }

QStringList DivisionItems() {
  QStringList divisions;
  for (int d = 1; d <= 6; ++d) divisions << QString("%1 Division/League").arg(d);
  return divisions;
}

QStringList TeamItems() {
  QStringList teams{"1 Team/Division"};
  for (int k = 2; k <= 10; ++k) teams << QString("%1 Teams/Division").arg(k);
  return teams;
}

QStringList YearItems(int first, int last) {
  QStringList years;
  for (int y = first; y <= last; ++y) years << QString::number(y);
  return years;
}

}  // namespace zephra::teams

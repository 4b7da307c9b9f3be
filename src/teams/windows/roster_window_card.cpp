#include <QLabel>
#include <QListWidget>

#include "platform/qt_text.h"
#include "teams/roster/lineup_card.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

void FillList(QListWidget* list, const std::vector<std::string>& entries) {
  if (list == nullptr) return;
  list->clear();
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
}

}  // namespace

void BBROSTER::DisplayLineupCard() {
  const LineupCardText card = teams::DisplayLineupCard();
  if (!card.Drawn) return;
  FillList(findChild<QListWidget*>("DailyPositionList"), card.Positions);
  FillList(findChild<QListWidget*>("PreSetPositionList"), card.Positions);
  FillList(positionList_, card.Positions);
  FillList(lineupList_, std::vector<std::string>(card.Rows.begin(), card.Rows.end()));
  oppLabel_->setText(platform::ToQString(card.OppCaption));
  oppLabel_->setToolTip(platform::ToQString(card.OppTooltip));
  SetControlColors(oppLabel_, card.OppFore, card.OppBack);
  oppLabel_->show();
  if (card.SelectedRow > 0) lineupList_->setCurrentRow(card.SelectedRow - 1);
  valueLabel_->setText(platform::ToQString(card.ValueCaption));
  valueLabel_->setVisible(card.ValueVisible);
  SetControlColors(valueLabel_, card.ValueFore, card.ValueBack);
  HideCard();
}

}  // namespace zephra::teams

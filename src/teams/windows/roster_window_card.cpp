/*
 * Draws the lineup card from the texts that the free function `DisplayLineupCard` prepares: the
 * batting order, the positions beside it, the opponent line and the value line. The position texts
 * also go to two lists found by object name.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "store/setup/setup_state.h"
#include "teams/roster/lineup_card.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

void FillList(QListWidget* list, const std::vector<std::string>& entries) {
  // The lists looked up by name may not exist, and are then passed over.
  if (list == nullptr) return;
  list->clear();
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
}

// The whole batting order shows at once on a low screen: the other panels
// of the column give way (they scroll), the card does not.
void KeepAllRowsInSight(QListWidget* card, QListWidget* positions) {
  const int rows = std::max(card->count(), positions->count());
  int height = 0;
  for (const QListWidget* list : {card, positions}) {
    // Both lists get the height of the longer one: 9 rows of 17 pixels with a frame of 1 give 9 *
    // 17 + 2 = 155. An empty list has no row to measure and is skipped.
    if (list->count() > 0) height = std::max(height, rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
  }
  card->setMinimumHeight(height);
  positions->setMinimumHeight(height);
}

}  // namespace

void BBROSTER::DisplayLineupCard() {
  const LineupCardText card = teams::DisplayLineupCard();
  // Without a drawn card the former contents stay.
  if (!card.Drawn) return;
  displayCheck_->setChecked(store::Setup().RosterDisplayOption != 0);
  FillList(findChild<QListWidget*>("DailyPositionList"), card.Positions);
  FillList(findChild<QListWidget*>("PreSetPositionList"), card.Positions);
  FillList(positionList_, card.Positions);
  FillList(lineupList_, std::vector<std::string>(card.Rows.begin(), card.Rows.end()));
  KeepAllRowsInSight(lineupList_, positionList_);
  oppLabel_->setText(platform::ToQString(card.OppCaption));
  oppLabel_->setToolTip(platform::ToQString(card.OppTooltip));
  SetControlColors(oppLabel_, card.OppFore, card.OppBack);
  oppLabel_->show();
  // `SelectedRow` counts from 1, with 0 for no selection; list rows count from 0.
  if (card.SelectedRow > 0) lineupList_->setCurrentRow(card.SelectedRow - 1);
  valueLabel_->setText(platform::ToQString(card.ValueCaption));
  valueLabel_->setVisible(card.ValueVisible);
  SetControlColors(valueLabel_, card.ValueFore, card.ValueBack);
  HideCard();
}

}  // namespace zephra::teams

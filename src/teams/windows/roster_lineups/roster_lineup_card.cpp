/*
 * Ties the signals of the lineup card and the position list to the edit functions, then has the
 * window redraw. The edits work on shared state rather than on the widgets, so a handler that
 * changes the card calls a Display method afterwards. `ConnectLineupCard` is the entry: it finds
 * the two lists by object name and needs them built beforehand. Call it once per window, since
 * another call would add the menu entry and the connections again.
 */
#include "teams/windows/roster_lineups/roster_lineup_card.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "gamescreen/substitutions/lineup_snapshot.h"
#include "teams/lineup_card/card_edits.h"
#include "teams/lineup_card/enter_player.h"
#include "teams/lineup_card/pitch_command.h"
#include "teams/lineup_card/position_change.h"
#include "teams/windows/roster_lineups/roster_lineup_drag.h"
#include "teams/windows/roster_lineups/roster_lineup_saved.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

void Redraw(BBROSTER& window) {
  window.DisplayLineupCard();
  window.DisplayRosterGrid();
}

QPushButton* CardButton(BBROSTER& window, QBoxLayout* row, const char* caption, const char* name) {
  auto* button = new QPushButton(caption, &window);
  button->setObjectName(name);
  row->addWidget(button);
  return button;
}

// The button row goes in as the second item of the box layout that holds the card; a card without
// a parent or in another kind of layout gets no buttons.
void ConnectButtons(BBROSTER& window, QListWidget* card) {
  auto* column = card->parentWidget() == nullptr ? nullptr : qobject_cast<QBoxLayout*>(card->parentWidget()->layout());
  if (column == nullptr) return;
  auto* row = new QHBoxLayout();
  column->insertLayout(1, row);
  QObject::connect(CardButton(window, row, "Clear Lineup", "CLEARCommand"), &QPushButton::clicked, &window,
                   [&window] {
                     if (ClearCard()) Redraw(window);
                   });
  QPushButton* cancel = CardButton(window, row, "Cancel Changes", "CancelChangesCommand");
  QObject::connect(cancel, &QPushButton::clicked, &window, [&window, cancel] {
    // When the restore reports failure the button beeps and greys itself out, and the card is not
    // redrawn.
    if (!gamescreen::RestoreLineupInfoFromRoster()) {
      QApplication::beep();
      cancel->setEnabled(false);
      return;
    }
    window.DisplayLineupCard();
  });
}

// A key "1".."9" on the position list clicks that row of it.
class PositionKeys : public QObject {
 public:
  explicit PositionKeys(QListWidget* positions) : QObject(positions), positions_(positions) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only a single digit 1 to 9 is taken; other keys return false and go on to the list, so the
    // arrow keys still move the row.
    if (text.size() != 1 || text[0] < QChar('1') || text[0] > QChar('9')) return false;
    const int row = text[0].digitValue() - 1;
    if (row < positions_->count()) {
      positions_->setCurrentRow(row);
      // `setCurrentRow` alone emits no `itemClicked`, so the signal is sent by hand to run the
      // same handler as a mouse click: key 3 selects row 2 and ends in `ChangePosition(3)`.
      emit positions_->itemClicked(positions_->item(row));
    }
    return true;
  }

 private:
  QListWidget* positions_;
};

}  // namespace

void ConnectLineupCard(BBROSTER& window) {
  auto* card = window.findChild<QListWidget*>("LineupList");
  auto* positions = window.findChild<QListWidget*>("PositionList");
  if (card == nullptr || positions == nullptr) return;
  QObject::connect(card, &QListWidget::itemDoubleClicked, &window, [&window, card](QListWidgetItem* item) {
    // `EnterPlayer` and `ChangePosition` count from 1, `ChooseCardSpot` takes the row from 0: the
    // third row of the card gives 3 here and 2 there.
    EnterPlayer(card->row(item) + 1);
    Redraw(window);
  });
  QObject::connect(card, &QListWidget::itemClicked, &window,
                   [card](QListWidgetItem* item) { ChooseCardSpot(card->row(item)); });
  QObject::connect(positions, &QListWidget::itemClicked, &window, [&window, positions](QListWidgetItem* item) {
    ChangePosition(positions->row(item) + 1);
    window.DisplayLineupCard();
  });
  positions->installEventFilter(new PositionKeys(positions));
  QAction* pitch = window.PlayerMenu()->addAction("Pitch");
  pitch->setObjectName("PITCHMENU");
  QObject::connect(pitch, &QAction::triggered, &window, [&window] {
    PitchCommand();
    Redraw(window);
  });
  ConnectButtons(window, card);
  ConnectSavedLineups(window);
  ConnectLineupDrags(window);
}

}  // namespace zephra::teams

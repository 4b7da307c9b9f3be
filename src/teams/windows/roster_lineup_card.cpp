/*
 * Wires the lineup card of the roster window to the commands that edit it. The lists are looked up
 * by object name, each handler passes a row to an edit function, and the window then redraws what
 * that edit may have changed. "Pitch" joins the player menu, and the buttons for clearing and
 * restoring go into the layout around the card.
 */
#include "teams/windows/roster_lineup_card.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "gamescreen/substitutions/lineup_snapshot.h"
#include "teams/lineup_card/card_edits.h"
#include "teams/lineup_card/enter_player.h"
#include "teams/lineup_card/pitch_command.h"
#include "teams/lineup_card/position_change.h"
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

void ConnectButtons(BBROSTER& window, QListWidget* card) {
  // The buttons need a box layout around the card; without one they are left out and the rest of
  // the card still works.
  auto* column = card->parentWidget() == nullptr ? nullptr : qobject_cast<QBoxLayout*>(card->parentWidget()->layout());
  if (column == nullptr) return;
  auto* row = new QHBoxLayout();
  // Index 1 puts the buttons right after the first item of that layout.
  column->insertLayout(1, row);
  QObject::connect(CardButton(window, row, "Clear Lineup", "CLEARCommand"), &QPushButton::clicked, &window,
                   [&window] {
                     if (ClearCard()) Redraw(window);
                   });
  QPushButton* cancel = CardButton(window, row, "Cancel Changes", "CancelChangesCommand");
  QObject::connect(cancel, &QPushButton::clicked, &window, [&window, cancel] {
    // When there is nothing to restore, the click beeps and greys out the button. After a restore
    // the card alone is redrawn, not the grid.
    if (!gamescreen::RestoreLineupInfoFromRoster()) {
      QApplication::beep();
      cancel->setEnabled(false);
      return;
    }
    window.DisplayLineupCard();
  });
}

}  // namespace

// Call this once per window, after its lists exist. A second call would connect each handler
// twice, so one double-click would enter a player twice, and would add another "Pitch" entry.
void ConnectLineupCard(BBROSTER& window) {
  auto* card = window.findChild<QListWidget*>("LineupList");
  auto* positions = window.findChild<QListWidget*>("PositionList");
  if (card == nullptr || positions == nullptr) return;
  QObject::connect(card, &QListWidget::itemDoubleClicked, &window, [&window, card](QListWidgetItem* item) {
    // Spots count from 1 here: a double-click on the third row calls `EnterPlayer(3)`.
    EnterPlayer(card->row(item) + 1);
    Redraw(window);
  });
  // This one takes the row from 0, unlike `EnterPlayer`. The first click of a double-click arrives
  // here too, so the spot is chosen before a player is entered.
  QObject::connect(card, &QListWidget::itemClicked, &window,
                   [card](QListWidgetItem* item) { ChooseCardSpot(card->row(item)); });
  QObject::connect(positions, &QListWidget::itemClicked, &window, [&window, positions](QListWidgetItem* item) {
    // The first row of the list is position 1.
    ChangePosition(positions->row(item) + 1);
    window.DisplayLineupCard();
  });
  QAction* pitch = window.PlayerMenu()->addAction("Pitch");
  pitch->setObjectName("PITCHMENU");
  QObject::connect(pitch, &QAction::triggered, &window, [&window] {
    PitchCommand();
    Redraw(window);
  });
  ConnectButtons(window, card);
}

}  // namespace zephra::teams

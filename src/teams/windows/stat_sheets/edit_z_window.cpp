/*
 * Asks which statistics the next sheet edits and passes the answer to ChooseRealStatistics or
 * ChooseReplayStatistics. The window holds no state of its own.
 */
#include "teams/windows/stat_sheets/edit_z_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "teams/stat_sheets/stat_set_choice.h"

namespace zephra::teams {

BbEditZ::BbEditZ() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BbEditZ");
  setWindowTitle("Edit Real or Replay Statistics?");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Edit Real or Replay Statistics?", this);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  auto* real = new QPushButton("Edit REAL Statistics", this);
  real->setObjectName("EditCommand(1)");
  auto* replay = new QPushButton("Edit REPLAY Statistics", this);
  replay->setObjectName("EditCommand(2)");
  layout->addWidget(real);
  layout->addWidget(replay);
  connect(real, &QPushButton::clicked, this, [this] {
    ChooseRealStatistics();
    hide();
  });
  connect(replay, &QPushButton::clicked, this, [this] {
    // The replay choice can be refused: on false the window stays open, so the user can still pick
    // the real statistics. The real choice has no such result and closes at once.
    if (ChooseReplayStatistics()) hide();
  });
}

}  // namespace zephra::teams

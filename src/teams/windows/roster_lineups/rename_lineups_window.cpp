/*
 * Edits ten lineup names in two columns of five boxes. Showing the window copies the names of
 * `CurrentTeam` into the boxes; the defaults button changes the stored names and copies them
 * again; Save hands all ten texts to `RenameSavedLineups`. Typed text lives in the boxes alone
 * until then.
 */
#include "teams/windows/roster_lineups/rename_lineups_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "teams/lineup_card/saved_lineup_edits.h"

namespace zephra::teams {

BBRenameLineups::BBRenameLineups() {
  setObjectName("BBRenameLineups");
  setWindowTitle("Rename Saved Lineups");
  auto* layout = new QGridLayout(this);
  for (int hand = 0; hand < 2; ++hand) {
    auto* frame = new QGroupBox(hand == 0 ? "vs Left" : "vs Right", this);
    auto* column = new QGridLayout(frame);
    for (int k = 0; k < 5; ++k) {
      // The left column fills boxes 0 to 4 and the right one 5 to 9. For hand 1 and k 2, i is 7:
      // the box is named "RenameText(8)" and labelled 3.
      const int i = hand * 5 + k;
      column->addWidget(new QLabel(QString::number(k + 1), frame), k, 0);
      auto* box = new QLineEdit(frame);
      box->setObjectName(QString("RenameText(%1)").arg(i + 1));
      box->setMaxLength(15);
      boxes_[static_cast<std::size_t>(i)] = box;
      column->addWidget(box, k, 1);
    }
    layout->addWidget(frame, 0, hand);
  }
  auto* defaults = new QPushButton("Set To Default Names", this);
  defaults->setObjectName("Command1");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SAVECommand");
  layout->addWidget(defaults, 1, 0);
  layout->addWidget(save, 1, 1);
  connect(defaults, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(save, &QPushButton::clicked, this, [this] { SAVECommand_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

// Refilling on each showing picks up a change of team and drops text left unsaved last time.
void BBRenameLineups::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBRenameLineups::Form_Activate() {
  const int team = store::Cursor().CurrentTeam;
  // Without a valid team the boxes keep their texts.
  if (!store::IsTeamNumber(team)) return;
  for (int i = 1; i <= 10; ++i) {
    // `LineupNames` counts from 1, `boxes_` from 0.
    boxes_[static_cast<std::size_t>(i - 1)]->setText(
        platform::ToQString(store::TeamLineups(team).LineupNames[i].Str()));
  }
}

// The defaults go into the stored names first, and the refill then replaces whatever was typed.
void BBRenameLineups::Command1_Click() {
  DefaultSavedLineupNames();
  Form_Activate();
}

void BBRenameLineups::SAVECommand_Click() {
  std::array<std::string, 10> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = platform::FromQString(boxes_[i]->text());
  // If the names are refused, the window stays open with the typed texts for correction.
  if (RenameSavedLineups(names)) hide();
}

void ShowBBRenameLineups() {
  static BBRenameLineups* window = nullptr;
  if (window == nullptr) window = new BBRenameLineups();
  platform::RunModal(window);
}

}  // namespace zephra::teams

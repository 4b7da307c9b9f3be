/*
 * Shows the final score in a small dialog with one row per club. The constructor builds the labels
 * once, and each showing refills and recolours them from the texts that the game-over code
 * supplies. Sides 1 and 2 index the labels, the texts and the scores alike.
 */
#include "gamescreen/windows/game_over/game_done_quick_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gamescreen/game_done.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_text.h"
#include "store/setup/screen_state.h"

namespace zephra::gamescreen {

namespace {

void Paint(QLabel* label, std::int32_t fore, std::int32_t back) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, platform::ToQColor(fore));
  palette.setColor(QPalette::Window, platform::ToQColor(back));
  label->setPalette(palette);
  // Without this a label lets its parent's background show through, and the club's back colour
  // would not appear.
  label->setAutoFillBackground(true);
}

}  // namespace

BBGameDoneQuickBox::BBGameDoneQuickBox(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGameDoneQuickBox");
  setWindowTitle("Game Over!");
  auto* grid = new QGridLayout(this);
  QFont big = font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  for (int side = 1; side <= 2; ++side) {
    // The control array is keyed by side, from 1, while grid rows start at 0, hence side - 1
    // below.
    QLabel* team = TeamLabel.Add(side, new QLabel(this));
    QLabel* score = ScoreLabel.Add(side, new QLabel(" 99 ", this));
    team->setFont(big);
    score->setFont(big);
    score->setAlignment(Qt::AlignCenter);
    grid->addWidget(team, side - 1, 0);
    grid->addWidget(score, side - 1, 1);
  }
  Command1 = new QPushButton("Ok", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  grid->addWidget(Command1, 2, 0, 1, 2, Qt::AlignCenter);
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
}

void BBGameDoneQuickBox::Activate() {
  // Team years appear in the names according to the screen setting at the moment of showing.
  const QuickBoxTexts texts = GameOverBoxTexts(store::Screen().ShowTeamYears);
  for (int side = 1; side <= 2; ++side) {
    const ClubLabel& club = texts.Teams[side];
    TeamLabel(side)->setText(platform::ToQString(club.Text));
    ScoreLabel(side)->setText(platform::ToQString(texts.Scores[side]));
    Paint(TeamLabel(side), club.ForeColor, club.BackColor);
    Paint(ScoreLabel(side), club.ForeColor, club.BackColor);
  }
}

void BBGameDoneQuickBox::showEvent(QShowEvent* event) {
  // Filled before the base handler runs, so the placeholder score or an earlier game's result is
  // replaced first.
  Activate();
  QDialog::showEvent(event);
}

}  // namespace zephra::gamescreen

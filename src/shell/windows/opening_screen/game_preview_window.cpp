/*
 * Shows one scheduled game and hands the user's choice back through the flag PlayNowChosen(). The
 * constructor builds the whole content from the game's number, and the buttons only set the flag
 * or hide the window. OpeningGridView::ClickRow clears the flag, opens the preview, and starts the
 * game if the flag is set afterwards.
 */
#include "shell/windows/opening_screen/game_preview_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/game_preview.h"

namespace zephra::shell {

namespace {

QString Colour(std::uint32_t bgr) {
  // Red is the lowest byte, so 0x0000FF gives #ff0000 and 0x800000 gives #000080. The zero padding
  // keeps each part at two digits.
  return QString("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

}  // namespace

BBUpcomingGamePreview::BBUpcomingGamePreview(int scheduleGame, QWidget* parent) : QDialog(parent) {
  setObjectName("BBUpcomingGamePreview");
  setWindowTitle("Game Preview");
  const GamePreview preview = BuildGamePreview(scheduleGame);
  auto* layout = new QVBoxLayout(this);
  auto* teams = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    teamLabel_[i] = new QLabel(platform::ToQString(preview.Teams[i].Text).replace('\r', '\n'), this);
    // Object names count from 1: index 0 is TeamLabel(1).
    teamLabel_[i]->setObjectName(QString("TeamLabel(%1)").arg(i + 1));
    teamLabel_[i]->setAlignment(Qt::AlignCenter);
    teamLabel_[i]->setMinimumSize(160, 60);
    teamLabel_[i]->setStyleSheet(QString("QLabel { color: %1; background: %2; font-weight: bold; }")
                                     .arg(Colour(preview.Teams[i].Fore), Colour(preview.Teams[i].Back)));
    teams->addWidget(teamLabel_[i]);
  }
  layout->addLayout(teams);
  gameDateLabel_ = new QLabel(platform::ToQString(preview.GameDateLabel), this);
  gameDateLabel_->setObjectName("GameDateLabel");
  gameDateLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(gameDateLabel_);
  auto* buttons = new QHBoxLayout;
  auto* playNow = new QPushButton("Play Now!", this);
  playNow->setObjectName("PlayNowCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("OkCommand");
  buttons->addWidget(playNow);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(playNow, &QPushButton::clicked, this, [this] {
    // The flag lives outside the dialog, so it can still be read once the dialog is gone.
    PlayNowChosen() = true;
    hide();
  });
  // Leaves the flag as it was, so the caller has to clear it before opening.
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void OpenBBUpcomingGamePreview(int scheduleGame) {
  BBUpcomingGamePreview preview(scheduleGame);
  platform::RunModal(&preview);
}

}  // namespace zephra::shell

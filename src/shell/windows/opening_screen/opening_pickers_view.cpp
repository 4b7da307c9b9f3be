/*
 * Builds the three quick pickers for team, player and season, fills them on a full paint and
 * passes a choice on to the picker click routines. BuildPickers creates them once in a hidden
 * frame; ShowPickers refills them and moves the frame, so it relies on leaderPicture_ having its
 * place already. Pointer moves over the screen or the frame refresh the season picker's text.
 */
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

#include "game/state.h"
#include "platform/qt/qt_text.h"
#include "shell/main_window.h"
#include "shell/opening/opening_pickers.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "store/setup/screen_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_window.h"

namespace zephra::shell {

namespace {

constexpr int kBottomGap = 10;  // 150 twips

QComboBox* NewPicker(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(true);
  return list;
}

}  // namespace

void OpeningScreen::BuildPickers() {
  openingPicture_ = new QFrame(this);
  openingPicture_->setObjectName("OpeningPicture");
  // Without tracking, Qt sends move events only while a button is held, and the event filter would
  // miss a plain hover.
  openingPicture_->setMouseTracking(true);
  openingPicture_->installEventFilter(this);
  openingTeamList_ = NewPicker(openingPicture_, "OpeningTeamList");
  openingPlayerList_ = NewPicker(openingPicture_, "OpeningPlayerList");
  openingSeasonList_ = NewPicker(openingPicture_, "OpeningSeasonList");
  int y = 2;
  for (QComboBox* list : {openingTeamList_, openingPlayerList_, openingSeasonList_}) {
    // With lists 24 pixels high the tops fall at 2, 28 and 54, and y ends at 80, which becomes the
    // frame's height with a gap of 2 below the last list.
    list->setGeometry(2, y, 220, list->sizeHint().height());
    y += list->height() + 2;
  }
  openingPicture_->resize(224, y);
  openingPicture_->hide();
  connect(openingTeamList_, &QComboBox::activated, this, [](int index) {
    TeamPickerClick(index, teams::OpenBBROSTER);
  });
  connect(openingPlayerList_, &QComboBox::activated, this, [](int index) {
    PlayerPickerClick(index, teams::ShowBBPLAYER);
  });
  connect(openingSeasonList_, &QComboBox::activated, this, [this](int index) {
    // The picker stays disabled under a wait cursor while the season click runs; eventFilter
    // passes that cursor's state on with a click on a standings label.
    openingSeasonList_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SeasonPickerClick(platform::FromQString(openingSeasonList_->itemText(index)));
    QApplication::restoreOverrideCursor();
    openingSeasonList_->setEnabled(true);
  });
  setMouseTracking(true);
}

// The paint fills the pickers and keeps them hidden, near the window's
// bottom at the right of the leaders.
void OpeningScreen::ShowPickers() {
  const OpeningPickerLists& lists = Pickers();
  openingTeamList_->clear();
  for (const std::string& text : lists.TeamTexts) openingTeamList_->addItem(platform::ToQString(text));
  // Adding to an empty combo box selects its first entry, so the edit text is blanked after the
  // fill, not before.
  openingTeamList_->setCurrentText("");
  openingPlayerList_->clear();
  for (const std::string& text : lists.PlayerTexts) openingPlayerList_->addItem(platform::ToQString(text));
  openingPlayerList_->setCurrentText("");
  openingSeasonList_->clear();
  for (const std::string& name : SeasonPickerEntries()) openingSeasonList_->addItem(platform::ToQString(name));
  openingSeasonList_->setCurrentText("");
  const QPoint leadersRight = leaderPicture_->geometry().topRight();
  // QRect's right edge is its last pixel, hence the 1: for leaders at x 500 and 400 wide it is
  // 899, and a frame 224 wide goes to 676 and also ends at 899.
  openingPicture_->move(leadersRight.x() - openingPicture_->width() + 1,
                        height() - kBottomGap - openingPicture_->height());
  openingPicture_->hide();
}

void OpeningScreen::FillSeasonPickerText() {
  openingSeasonList_->setCurrentText(
      platform::ToQString(SeasonPickerText(platform::FromQString(openingSeasonList_->currentText()))));
}

// The pointer over the screen: a picker left high by an earlier layout
// brings a repaint, and the season picker names the active season.
void OpeningScreen::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  if (store::Screen().RefreshBlocked || game::Game().GameInProgress) return;
  if (openingPicture_->y() < height() / 5) PaintNews();
  FillSeasonPickerText();
}

}  // namespace zephra::shell

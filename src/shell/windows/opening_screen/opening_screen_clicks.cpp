/*
 * Routes left-button releases on the watched labels to the click routine that belongs to each. The
 * widgets get here through the filters installed when they are built; a release on one without a
 * branch goes on to the base class.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "shell/main_window.h"
#include "shell/opening/opening_clicks.h"
#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/panel_lists.h"
#include "shell/windows/menus/main_menu_entries.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "store/setup/setup_state.h"
#include "teams/windows/openers.h"

namespace zephra::shell {

bool OpeningScreen::eventFilter(QObject* watched, QEvent* event) {
  // A move only refreshes the text and then falls through to the base filter, so the frame still
  // receives it.
  if (watched == openingPicture_ && event->type() == QEvent::MouseMove) FillSeasonPickerText();
  if (event->type() != QEvent::MouseButtonRelease ||
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    return QWidget::eventFilter(watched, event);
  }
  if (watched == standingsCaption_) {
    StandingsCaptionClick(platform::FromQString(standingsCaption_->text()));
  } else if (watched == hideRealStatsLabel_) {
    RulesClick();
    PaintNews();
  } else if (watched == leadersCaption_) {
    if (!listClickGuard_) RealLeadersToggled();
  } else if (watched == teamLabel_) {
    TeamLabel_Click(store::Setup().MainLeaderPictureChoice, teams::OpenBBROSTER);
  } else if (watched == currentLabel_) {
    OrganizeRostersClick();
  } else if (const auto slab = std::find(slabs_.begin(), slabs_.end(), watched); slab != slabs_.end()) {
    // The position in slabs_ counts from 0, the kinds and teams from 1.
    const int index = static_cast<int>(slab - slabs_.begin()) + 1;
    const QCursor* pointer = QApplication::overrideCursor();
    StandingsLabelClick(SlabKind(index), SlabTeam(index), pointer != nullptr && pointer->shape() == Qt::WaitCursor,
                        teams::OpenBBROSTER);
  } else {
    return QWidget::eventFilter(watched, event);
  }
  // True ends the event here, so the label itself does not see a release already handled.
  return true;
}

}  // namespace zephra::shell

/*
 * Creates the two lists at the foot of the leaders half and refills the league one during a full
 * paint. Both are children of leaderPicture_, so that widget has to exist before BuildPanelLists
 * runs. Their handlers act only while listClickGuard_ is down; ShowLeague raises it around the
 * refill.
 */
#include <QComboBox>

#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "shell/snapshot/panel_lists.h"
#include "shell/windows/opening_screen/league_choice_combo.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "store/league/league_tables.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

void OpeningScreen::BuildPanelLists() {
  leaderPictureList_ = new QComboBox(leaderPicture_);
  leaderPictureList_->setObjectName("LeaderPictureList");
  openingLeagueList_ = new LeagueChoiceCombo(leaderPicture_);
  openingLeagueList_->setObjectName("OpeningLeagueList");
  // The braced list needs one pointer type, so the subclass is cast to its base.
  for (QComboBox* list : {leaderPictureList_, static_cast<QComboBox*>(openingLeagueList_)}) {
    platform::SetFieldBackColor(list, store::kFormBackColor);
  }
  // A choice reloads and paints the screen, which refills both lists: the
  // guard keeps that refill from counting as another choice.
  connect(leaderPictureList_, &QComboBox::activated, this, [this](int index) {
    if (!listClickGuard_) LeaderViewChosen(index);
  });
  connect(openingLeagueList_, &QComboBox::activated, this, [this](int index) {
    if (!listClickGuard_) OpeningLeagueChosen(index);
  });
}

void OpeningScreen::FillLeagueList() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  openingLeagueList_->clear();
  openingLeagueList_->addItem("Both Leagues");
  openingLeagueList_->addItem(platform::ToQString("1-" + std::string(platform::TrimmedText(rules.League1Name.Raw()))));
  openingLeagueList_->addItem(platform::ToQString("2-" + std::string(platform::TrimmedText(rules.League2Name.Raw()))));
  // The stored choice is capped at 2, the index of the last entry added above: 0 selects both
  // leagues, and a stored 5 would select the second league.
  openingLeagueList_->setCurrentIndex(std::min<int>(store::Setup().MainOpeningLeagueChoice, 2));
  openingLeagueList_->show();
}

}  // namespace zephra::shell

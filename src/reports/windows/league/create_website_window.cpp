/*
 * A modal dialog lets the user tick which report pages to write and how box scores are covered,
 * then runs the website build. Showing it loads the address book, and the build button copies the
 * controls into the shared `Website()` choices before handing them to `BuildWebsite`. The dialog
 * is created once and then only hidden, so its ticks are still there at the next opening.
 */
#include "reports/windows/league/create_website_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "loading/team_load.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_window_background.h"
#include "reports/website/box_pages.h"
#include "reports/website/site_build.h"
#include "reports/windows/league/league_openers.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/background_picture.h"

namespace zephra::reports {

namespace {

// The box starts unticked, as Qt creates it, so a report is included only when the user asks for
// it.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  return check;
}

}  // namespace

// The control pointers have no initial values in the class, so `BuildControls` must run here,
// before a show or a click can use them.
BBCREATEWEBSITE::BBCREATEWEBSITE(QWidget* parent) : QDialog(parent) {
  setObjectName("BBCREATEWEBSITE");
  setWindowTitle("Create Website");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  BuildControls();
}

void BBCREATEWEBSITE::BuildControls() {
  auto* frame = new QGroupBox("Reports To Include", this);
  frame->setObjectName("Frame1");
  records_ = Check(frame, "RecordsCheck", "Records");
  battingLeaders_ = Check(frame, "BattingLeadersCheck", "Batting Leaders");
  pitchingLeaders_ = Check(frame, "PitchingLeadersCheck", "Pitching Leaders");
  teamCharts_ = Check(frame, "TeamComparisonChartsCheck", "Team Comparison Charts");
  injuries_ = Check(frame, "InjuryReportCheck", "Injury Report");
  allStars_ = Check(frame, "AllStarVotingCheck", "All Star Voting");
  teamPages_ = Check(frame, "TeamPagesCheck", "Team Pages");
  sked_ = Check(frame, "SkedCheck", "Upcoming Games");
  auto* checks = new QGridLayout(frame);
  int at = 0;
  for (QCheckBox* check : {records_, battingLeaders_, pitchingLeaders_, teamCharts_, injuries_, allStars_, teamPages_, sked_}) {
    // Fills downwards, four to a column: `allStars_`, with `at` 5, lands in row 1 of column 1.
    // Eight boxes take rows 0 to 3 and leave row 4 for the box score list; a ninth would start a
    // third column.
    checks->addWidget(check, at % 4, at / 4);
    ++at;
  }
  auto* label = new QLabel("Boxscores", frame);
  label->setObjectName("Label2");
  gameList_ = new QComboBox(frame);
  gameList_->setObjectName("GameList");
  // `Build` passes on the chosen position alone, so the order of `kGameListTexts` carries the
  // meaning.
  for (const char* text : kGameListTexts) gameList_->addItem(text);
  gameList_->setCurrentIndex(0);
  checks->addWidget(label, 4, 0);
  checks->addWidget(gameList_, 4, 1);

  auto* build = new QPushButton("&Build Website", this);
  build->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command2");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(build);
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(frame);
  outer->addLayout(buttons);
  connect(build, &QPushButton::clicked, this, [this] { Build(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

// Team 1 supplies the season and the league test for the address book, so its record has to be
// loaded before the dialog is shown. The load is repeated on each show.
void BBCREATEWEBSITE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
}

// Every field set from a control is overwritten, so nothing ticked in an earlier build lingers in
// the shared choices.
void BBCREATEWEBSITE::Build() {
  WebsiteChoices& choices = Website();
  choices.Records = records_->isChecked();
  choices.BattingLeaders = battingLeaders_->isChecked();
  choices.PitchingLeaders = pitchingLeaders_->isChecked();
  choices.TeamCharts = teamCharts_->isChecked();
  choices.InjuryReport = injuries_->isChecked();
  choices.AllStarVoting = allStars_->isChecked();
  choices.TeamPages = teamPages_->isChecked();
  choices.UpcomingGames = sked_->isChecked();
  choices.GameList = gameList_->currentIndex();
  // The build tells the user when it is finished, or which page failed.
  platform::ShownBusyPointer busy;
  // The build loads teams through this callback. `busy` has to outlive the call, since its switch
  // is handed in, and it ends with this function, after the dialog is hidden.
  BuildWebsite(choices, [](int team, int side) { loading::LoadTeam(team, side); }, busy.Switch());
  hide();
}

void OpenBBCREATEWEBSITE() {
  static QPointer<BBCREATEWEBSITE> loaded;
  if (loaded == nullptr) loaded = new BBCREATEWEBSITE(QApplication::activeWindow());
  // Ticks from the last opening survive, because nothing resets them on show.
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

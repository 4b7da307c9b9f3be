/*
 * Collects the leagues, sections and box score dates for the quick league report and starts it.
 * showEvent puts the league names and the stored dates into the controls; BuildReport copies every
 * control into the shared `QuickReport()` state and then calls the core, which is handed only a
 * team loader. The window stays open after a build, and "Cancel" just hides it. Since the window
 * object is kept between openings, the check boxes keep their ticks without being set from the
 * state.
 */
#include "reports/windows/league/quick_report_window.h"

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
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "reports/league/quick_league_report.h"
#include "reports/windows/league/league_openers.h"
#include "store/files/file_error_report.h"
#include "store/league/league_tables.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {

// Takes a QString, unlike a plain literal, so that names put together at run time such as
// "LeagueCheck(2)" fit too.
template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Entry i shows the number i + 1, which is why showEvent subtracts 1 and BuildReport adds 1.
QComboBox* Numbers(QWidget* parent, const char* name, int last) {
  auto* list = Named(new QComboBox(parent), name);
  for (int n = 1; n <= last; ++n) list->addItem(QString::number(n));
  return list;
}

}  // namespace

BBQuickLeagueReport::BBQuickLeagueReport(QWidget* parent) : QDialog(parent) {
  setObjectName("BBQuickLeagueReport");
  setWindowTitle("Quick League Report");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  BuildControls();
}

void BBQuickLeagueReport::BuildControls() {
  auto* options = Named(new QGroupBox("Quick League Report Options", this), "Frame1");
  auto* leagues = Named(new QGroupBox("League(s)", options), "Frame5");
  auto* leagueBox = new QVBoxLayout(leagues);
  // The array counts from 0 and the object names from 1, so `leagueChecks_[0]` is
  // "LeagueCheck(1)". The first two captions stay empty until showEvent fills in the league names.
  for (int k = 0; k < 3; ++k) {
    leagueChecks_[k] = Named(new QCheckBox(k == 2 ? "Both Combined" : "", leagues), QString("LeagueCheck(%1)").arg(k + 1));
    leagueBox->addWidget(leagueChecks_[k]);
  }
  auto* reports = Named(new QGroupBox("Reports", options), "Frame4");
  auto* reportBox = new QVBoxLayout(reports);
  standings_ = Named(new QCheckBox("Standings", reports), "StandingsCheck");
  previousDay_ = Named(new QCheckBox("Previous Day Scores", reports), "PreviousDayScoresCheck");
  rankings_ = Named(new QCheckBox("Team Rankings", reports), "TeamRankingsCheck");
  leaders_ = Named(new QCheckBox("League Leaders", reports), "LeadersCheck");
  for (QCheckBox* check : {standings_, previousDay_, rankings_, leaders_}) reportBox->addWidget(check);
  auto* boxes = Named(new QGroupBox("Box Scores", options), "Frame3");
  auto* boxGrid = new QGridLayout(boxes);
  boxScores_ = Named(new QCheckBox("Box Scores", boxes), "BoxScoreCheck");
  startMonth_ = Numbers(boxes, "StartMonthList", 12);
  startDay_ = Numbers(boxes, "StartDayList", 31);
  stopMonth_ = Numbers(boxes, "StopMonthList", 12);
  stopDay_ = Numbers(boxes, "StopDayList", 31);
  boxGrid->addWidget(boxScores_, 0, 0, 1, 3);
  boxGrid->addWidget(Named(new QLabel("From:", boxes), "Label1"), 1, 0);
  boxGrid->addWidget(startMonth_, 1, 1);
  boxGrid->addWidget(startDay_, 1, 2);
  boxGrid->addWidget(Named(new QLabel("To:", boxes), "Label2"), 2, 0);
  boxGrid->addWidget(stopMonth_, 2, 1);
  boxGrid->addWidget(stopDay_, 2, 2);
  // Index 3 is month 4 and index 0 is day 1. These hold only until showEvent sets the dates from
  // the state.
  for (QComboBox* list : {startMonth_, stopMonth_}) list->setCurrentIndex(3);
  for (QComboBox* list : {startDay_, stopDay_}) list->setCurrentIndex(0);

  auto* build = Named(new QPushButton("Build Report", options), "ViewReportCommand");
  auto* cancel = Named(new QPushButton("Cancel", this), "CancelCommand");
  auto* inner = new QGridLayout(options);
  inner->addWidget(leagues, 0, 0);
  inner->addWidget(reports, 0, 1);
  inner->addWidget(boxes, 1, 0, 1, 2);
  inner->addWidget(build, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(options);
  outer->addLayout(buttons);

  connect(build, &QPushButton::clicked, this, [this] { BuildReport(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

// Reads the setup file and the league names afresh at each opening, so a kept window does not show
// the names of an earlier one.
void BBQuickLeagueReport::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  store::LoadSetupFile();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  leagueChecks_[0]->setText(platform::ToQString(rules.League1Name.Str()));
  leagueChecks_[1]->setText(platform::ToQString(rules.League2Name.Str()));
  // Comes before the dates are read, so the lists show the state as this call leaves it.
  ActivateQuickReport();
  const QuickReportState& q = QuickReport();
  // A stored month 4 selects index 3, the entry "4".
  startMonth_->setCurrentIndex(q.FromMonth - 1);
  stopMonth_->setCurrentIndex(q.ToMonth - 1);
  startDay_->setCurrentIndex(q.FromDay - 1);
  stopDay_->setCurrentIndex(q.ToDay - 1);
}

// All choices must be in the state before the core is called, as none are passed to it. They stay
// there even when the build fails.
void BBQuickLeagueReport::BuildReport() {
  QuickReportState& q = QuickReport();
  // The state's LeagueChecks count from 1 and the window's boxes from 0; entry 3 is "Both
  // Combined".
  for (int k = 1; k <= 3; ++k) q.LeagueChecks[k] = leagueChecks_[k - 1]->isChecked();
  q.Standings = standings_->isChecked();
  q.PreviousDayScores = previousDay_->isChecked();
  q.TeamRankings = rankings_->isChecked();
  q.Leaders = leaders_->isChecked();
  q.BoxScores = boxScores_->isChecked();
  q.FromMonth = startMonth_->currentIndex() + 1;
  q.FromDay = startDay_->currentIndex() + 1;
  q.ToMonth = stopMonth_->currentIndex() + 1;
  q.ToDay = stopDay_->currentIndex() + 1;
  // A file error is shown to the user and the window stays open with its choices, so the build can
  // be started again. Exceptions of other types pass through.
  try {
    BuildQuickLeagueReport([](int team, int side) { loading::LoadTeam(team, side); });
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Quick League Report");
  }
}

void OpenBBQuickLeagueReport() {
  static QPointer<BBQuickLeagueReport> loaded;
  // Built at the first opening and again only if the window was destroyed with its parent, which
  // sets the QPointer to null.
  if (loaded == nullptr) loaded = new BBQuickLeagueReport(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

/*
 * Shows the biography and the yearly factors of the current park in one reused modal window. Each
 * showing runs Form_Activate, which redraws the park for the season of side 2's team, while
 * picking a year in the list redraws only the factors.
 */
#include "teams/windows/parks/ballpark_info_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/league_teams_view.h"
#include "teams/parks/park_edits.h"
#include "teams/windows/parks/park_openers.h"

namespace zephra::teams {

namespace {

constexpr int kHomeSide = 2;

// Falls back to the neutral park when CurrentPark is not a park number, so there is a record to
// show.
store::ParkRecord& Current() {
  const int park = store::Ballparks().CurrentPark;
  return store::Parks(store::IsParkNumber(park) ? park : store::kNeutralPark);
}

int HomeSeason() { return store::LeagueTeamFacts(store::SideTeamNumber(kHomeSide)).Season; }

}  // namespace

BBBALLPARKINFO::BBBALLPARKINFO() {
  setObjectName("BBBALLPARKINFO");
  setWindowTitle("Ballpark Info");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* layout = new QHBoxLayout(this);
  form_ = BuildParkForm(this, true);
  layout->addWidget(form_.Biography);
  auto* right = new QVBoxLayout;
  right->addWidget(form_.StatFrame, 1);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  right->addWidget(ok, 0, Qt::AlignRight);
  layout->addLayout(right);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  connect(form_.YearList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ShowParkFactors(form_, Current(), store::kFirstFactorSeason + row);
  });
  // Seasons outside the factor tables show the first.
  const int entry = HomeSeason() - store::kFirstFactorSeason;
  // Set after the connection above, so a row change draws the factors. A season three years before
  // the first one gives entry -3 and so row 0.
  form_.YearList->setCurrentRow(entry >= 0 && entry < form_.YearList->count() ? entry : 0);
  resize(760, 560);
}

void BBBALLPARKINFO::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBBALLPARKINFO::Form_Activate() {
  // Read again at each showing, because the window is kept while the team on side 2 may have
  // changed.
  const int season = HomeSeason();
  store::ParkRecord& park = Current();
  if (store::Ballparks().CurrentPark == store::kNeutralPark) NeutralizeSeason(park, season);
  ShowParkBiography(form_, park, false);
  // A season outside the factor tables shows the factors of the first.
  const bool inTables = season >= store::kFirstFactorSeason && season <= store::kLastFactorSeason;
  ShowParkFactors(form_, park, inTables ? season : store::kFirstFactorSeason);
}

void OpenBBBALLPARKINFO() {
  static BBBALLPARKINFO* window = nullptr;
  if (window == nullptr) window = new BBBALLPARKINFO();
  platform::RunModal(window);
}

}  // namespace zephra::teams

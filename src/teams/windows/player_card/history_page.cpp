/*
 * Builds the history tab, where three lists choose the encyclopedia, the kind of history and the
 * seasons behind the batting, pitching and fielding grids. A choice runs its handler through
 * Refresh, which repaints the grids and then sets the controls from the state. ShowHistoryControls
 * does that last step with signals blocked, so that setting a control does not count as a user's
 * change. The open pages are kept in CardHistory as well as in the widgets, which lets them be put
 * back after a report.
 */
#include "teams/windows/player_card/history_page.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/qt_text.h"
#include "reports/report_router.h"
#include "store/state/cursors.h"
#include "store/setup/setup_state.h"
#include "teams/card/card_state.h"
#include "teams/card/history/history_report.h"
#include "teams/card/history/history_state.h"
#include "teams/windows/player_card/card_grid_view.h"
#include "teams/windows/player_card/card_stat_pages.h"

namespace zephra::teams {

namespace {

// The order fixes the tab index that FieldingHistoryTabClick receives: "P" is 0, "SS" is 5 and
// "RF" is 8.
constexpr std::array<const char*, 9> kPositions{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// A change that refreshes the tab shows the hourglass while it reads.
template <class Step>
void Refresh(QWidget* window, Step step) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The step comes first because the grids and controls below are drawn from the state it leaves.
  step();
  QApplication::restoreOverrideCursor();
  ShowStatGrids(window);
  ShowHistoryControls(window);
}

QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> entries, void (*click)(int)) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const char* entry : entries) list->addItem(entry);
  // Qt sends activated only for a user's choice, even of the entry already selected, so filling or
  // setting the list in code starts no refresh.
  QObject::connect(list, &QComboBox::activated, parent, [list, click](int index) {
    Refresh(list->window(), [click, index] { click(index); });
  });
  return list;
}

QWidget* GridPage(QWidget* parent, const char* grid) {
  auto* page = new QWidget(parent);
  auto* column = new QVBoxLayout(page);
  column->addWidget(NewCardGrid(page, grid));
  column->addStretch();
  return page;
}

void ViewPrintHistory(QWidget* window) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The returned tabs are held across the report and handed to RestoreHistoryTabs before anything
  // is repainted, so the card is drawn from the restored state.
  const HistoryTabs tabs = WriteHistoryReport();
  QApplication::restoreOverrideCursor();
  // The cursor is shared with the rest of the program. Saving the slot around the report keeps the
  // card on the same player, whatever the report leaves there.
  const int savedSlot = store::Cursor().PlayerSlot;
  reports::StatReportXXX();
  store::Cursor().PlayerSlot = savedSlot;
  RestoreHistoryTabs(tabs);
  ShowStatGrids(window);
  ShowHistoryControls(window);
  if (auto* card = window->findChild<QTabWidget*>("SSTab1")) card->setCurrentIndex(PlayerCard().CurrentTab);
}

}  // namespace

void BuildHistoryPage(QWidget* page, QVBoxLayout* column) {
  auto* lists = new QHBoxLayout;
  auto* encyclopedias = List(page, "EncyclopediaList", {}, EncyclopediaListClick);
  // The list is still empty here, so this reserves room for 20 characters; ShowHistoryControls
  // adds the names later.
  encyclopedias->setMinimumContentsLength(20);
  lists->addWidget(encyclopedias);
  // The entries must keep the order of the history kind's values, since ShowHistoryControls casts
  // that value straight to an index.
  lists->addWidget(List(page, "EncyclopediaZlist", {"Real History", "Replay History", "Playoff History"},
                        EncyclopediaZlistClick));
  // Index 1 has to remain "Previous Seasons", because ShowHistoryControls selects it when
  // PreviousSeasonsOnly is true.
  lists->addWidget(List(page, "HistorySeasons", {"All Seasons", "Previous Seasons"}, HistorySeasonsClick));
  auto* found = new QLabel("Replay History", page);
  found->setObjectName("HistoryLabel");
  lists->addWidget(found);
  auto* report = new QPushButton("View/Print History", page);
  report->setObjectName("ViewPrintHistoryCommand");
  QObject::connect(report, &QPushButton::clicked, page, [page] { ViewPrintHistory(page->window()); });
  lists->addWidget(report);
  lists->addStretch();
  column->addLayout(lists);

  auto* tabs = new QTabWidget(page);
  tabs->setObjectName("EncyclopediaTab");
  tabs->addTab(GridPage(tabs, "EncGridBatting"), "Batting");
  tabs->addTab(GridPage(tabs, "EncGridPitching"), "Pitching");
  auto* fielding = new QWidget(tabs);
  auto* fieldingColumn = new QVBoxLayout(fielding);
  auto* positions = new QTabBar(fielding);
  positions->setObjectName("FieldingHistoryTab");
  // The tabs go in before the signal is connected: adding the first one makes it current and emits
  // currentChanged, which would otherwise run the handler during the build.
  for (const char* position : kPositions) positions->addTab(position);
  QObject::connect(positions, &QTabBar::currentChanged, fielding, [positions](int index) {
    FieldingHistoryTabClick(index);
    ShowStatGrids(positions->window());
  });
  fieldingColumn->addWidget(positions, 0, Qt::AlignLeft);
  fieldingColumn->addWidget(NewCardGrid(fielding, "EncGridFielding"));
  fieldingColumn->addStretch();
  tabs->addTab(fielding, "Fielding");
  // Only the index is recorded. Nothing needs painting on a page change, as ShowStatGrids fills
  // the grids of closed pages too.
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int index) {
    CardHistory().EncyclopediaTab = index;
  });
  column->addWidget(tabs);
}

void ShowHistoryControls(QWidget* window) {
  const store::SetupRecord& setup = store::Setup();
  if (auto* list = window->findChild<QComboBox*>("EncyclopediaList")) {
    const QSignalBlocker quiet(list);
    // The names may change on other screens: they are written each time.
    for (int n = 1; n <= 50; ++n) {
      // Names count from 1 and rows from 0, so name 7 goes to row 6. The first call adds the 50
      // rows, and later calls rewrite them in place.
      const QString name = platform::ToQString(std::string(setup.EncyclopediaNames[n].Raw()));
      if (list->count() < n) list->addItem(name);
      else list->setItemText(n - 1, name);
    }
    // The current encyclopedia counts from 1 as well: number 1 selects row 0.
    list->setCurrentIndex(setup.CurrentEncyclopedia - 1);
  }
  const std::pair<const char*, int> choices[] = {{"EncyclopediaZlist", static_cast<int>(CurrentHistoryKind())},
                                                 {"HistorySeasons", PreviousSeasonsOnly() ? 1 : 0}};
  for (const auto& [name, index] : choices) {
    if (auto* list = window->findChild<QComboBox*>(name)) {
      const QSignalBlocker quiet(list);
      list->setCurrentIndex(index);
    }
  }
  const CardHistoryState& history = CardHistory();
  if (auto* tabs = window->findChild<QTabWidget*>("EncyclopediaTab")) {
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(history.EncyclopediaTab);
  }
  if (auto* positions = window->findChild<QTabBar*>("FieldingHistoryTab")) {
    // Without the blocker, a changed index would run FieldingHistoryTabClick and paint the grids a
    // second time.
    const QSignalBlocker quiet(positions);
    positions->setCurrentIndex(history.FieldingTab);
  }
  if (auto* label = window->findChild<QLabel*>("HistoryLabel")) {
    const std::string& text = Label("HistoryLabel").Text;
    // An empty text leaves the label as it was, at first with the caption from BuildHistoryPage.
    if (!text.empty()) label->setText(platform::ToQString(text));
  }
}

}  // namespace zephra::teams

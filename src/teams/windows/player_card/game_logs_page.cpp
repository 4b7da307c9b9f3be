/*
 * Builds the game logs tab and sends each change of its filters through one rebuild path. A check
 * box, the opponent list or the search filter runs its step inside Rebuild, which then repaints
 * the grids by name and realigns the heading strips. ShowGameLogControls goes the other way and
 * copies setup and card state onto the controls, with signals blocked on the filters so that no
 * rebuild starts. Clicks on the heading strips are wired by HeadingStripPage and do not pass
 * through Rebuild.
 */
#include "teams/windows/player_card/game_logs_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "season/windows/openers.h"
#include "store/setup/setup_state.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/game_logs/game_logs.h"
#include "teams/roster/info_row.h"
#include "teams/windows/player_card/card_grid_view.h"
#include "teams/windows/player_card/card_stat_pages.h"

namespace zephra::teams {

namespace {

// Follows from the order of the addTab calls on SSTab2: batting is 0, pitching is 1.
constexpr int kPitchingLogPage = 1;

void AlignStrips(QWidget* window) {
  AlignStripToTable(window, "BatLogHeaderGrid", "BatLogGrid");
  AlignStripToTable(window, "PitchLogHeaderGrid", "PitchLogGrid");
}

// Rebuilding the logs reads every box of the season: the hourglass shows.
template <class Step>
void Rebuild(QWidget* window, Step step) {
  // Qt stacks override cursors, so this call and the restore below must stay paired.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  step();
  QApplication::restoreOverrideCursor();
  ShowStatGrids(window);
  AlignStrips(window);
}

QCheckBox* FilterBox(QWidget* parent, const char* name, const char* caption, void (*click)(bool)) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  // The signal also fires when code changes the box, which is why ShowGameLogControls blocks it.
  // The window is looked up at the time of the toggle, so the page may be put into its window
  // after it is built.
  QObject::connect(box, &QCheckBox::toggled, parent, [box, click](bool checked) {
    Rebuild(box->window(), [click, checked] { click(checked); });
  });
  return box;
}

}  // namespace

void BuildGameLogsPage(QWidget* page, QVBoxLayout* column) {
  auto* filters = new QHBoxLayout;
  filters->addWidget(FilterBox(page, "GameLogRegularCheck", "Regular Season", GameLogRegularCheckClick));
  filters->addWidget(FilterBox(page, "GameLogPlayoffCheck", "Playoffs", GameLogPlayoffCheckClick));
  auto* frame = new QFrame(page);
  frame->setObjectName("GameLogFilterFrame");
  auto* frameRow = new QHBoxLayout(frame);
  frameRow->addWidget(new QLabel("Opponent", frame));
  auto* opponents = new QComboBox(frame);
  opponents->setObjectName("GameLogOpponentList");
  // This signal also fires while the list is cleared and refilled, with -1 once it is empty. The
  // blocker in ShowGameLogControls keeps those changes away from GameLogOpponentListClick.
  QObject::connect(opponents, &QComboBox::currentIndexChanged, frame, [frame](int index) {
    Rebuild(frame->window(), [index] { GameLogOpponentListClick(index); });
  });
  frameRow->addWidget(opponents);
  frameRow->addWidget(FilterBox(frame, "GameLogDNPCheck", "DNP Games", GameLogDNPCheckClick));
  filters->addWidget(frame);
  // The filter's minimums narrow both logs once it closes.
  auto* filter = new QPushButton("Search Filter", page);
  filter->setObjectName("GameLogFilterCommand");
  QObject::connect(filter, &QPushButton::clicked, page, [page] {
    season::OpenBBGAMELOGfilter();
    // No result of the filter is checked, so the logs are rebuilt after each visit, changed or
    // not.
    Rebuild(page->window(), [] { DisplayGameLogs(); });
  });
  filters->addWidget(filter);
  auto* note = new QLabel("Click game to view box score.", page);
  note->setObjectName("GameLogNoteLabel");
  filters->addWidget(note);
  filters->addStretch();
  column->addLayout(filters);

  auto* tabs = new QTabWidget(page);
  tabs->setObjectName("SSTab2");
  tabs->addTab(HeadingStripPage(tabs, "BatLogHeaderGrid", "BatLogGrid", BatLogHeaderGridClick), "Batting");
  tabs->addTab(HeadingStripPage(tabs, "PitchLogHeaderGrid", "PitchLogGrid", PitchLogHeaderGridClick), "Pitching");
  column->addWidget(tabs);
}

void ShowGameLogControls(QWidget* window) {
  const PlayerCardState& card = PlayerCard();
  const store::SetupRecord& setup = store::Setup();
  const std::pair<const char*, bool> checks[] = {{"GameLogRegularCheck", setup.PlayerCardRegularSeason != 0},
                                                 {"GameLogPlayoffCheck", setup.PlayerCardPlayoffs != 0},
                                                 {"GameLogDNPCheck", setup.PlayerCardDnpGames != 0}};
  for (const auto& [name, checked] : checks) {
    if (auto* box = window->findChild<QCheckBox*>(name)) {
      const QSignalBlocker quiet(box);
      box->setChecked(checked);
    }
  }
  if (auto* opponents = window->findChild<QComboBox*>("GameLogOpponentList")) {
    const QSignalBlocker quiet(opponents);
    QStringList entries;
    for (const std::string& entry : card.OpponentList) entries.push_back(platform::ToQString(entry));
    QStringList shown;
    for (int i = 0; i < opponents->count(); ++i) shown.push_back(opponents->itemText(i));
    // The comparison catches a change in text, order or length; an equal list is left in place.
    if (shown != entries) {
      opponents->clear();
      opponents->addItems(entries);
    }
    // An index past the end falls back to the first entry: with 5 entries, a stored 4 is kept and
    // a stored 5 selects 0. On an empty list Qt simply selects nothing.
    opponents->setCurrentIndex(GameLogs().OpponentIndex < opponents->count() ? GameLogs().OpponentIndex : 0);
  }
  AlignStrips(window);
  // A player who fielded mostly as a pitcher sees his pitching log first.
  const bool pitcher = PlayerShown() && PrimaryPosition(ShownPlayer()) == 1;
  // The page is chosen anew on each call, so one the user had opened is not kept. With no player
  // shown, the test above stops before ShownPlayer and the batting log opens.
  if (auto* tabs = window->findChild<QTabWidget*>("SSTab2")) tabs->setCurrentIndex(pitcher ? kPitchingLogPage : 0);
}

}  // namespace zephra::teams

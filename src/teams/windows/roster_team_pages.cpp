/*
 * Fills the Team, Team History and Box tabs with texts built elsewhere. PagesOf makes the widgets
 * at the first call for a window and keeps their pointers in one TeamPages, shared by the Show
 * functions and the click handlers. Beside the shown rows it keeps their record or schedule
 * numbers, so a click can find what a row stands for. Choices on the history tab are stored before
 * it is drawn again. ViewBoxScore borrows the program's current game and sides to open a played
 * game, then restores them and reloads the roster's team.
 */
#include "teams/windows/roster_team_pages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <map>
#include <memory>
#include <optional>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "loading/team_load.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "reports/report_router.h"
#include "reports/windows/encyclopedia/club_season_window.h"
#include "reports/state.h"
#include "season/archive/played_game_box.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/game_scores.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "teams/daily/daily_starters.h"
#include "teams/daily/daily_state.h"
#include "teams/team_page/games_list.h"
#include "teams/team_page/team_history.h"
#include "teams/team_page/team_tab.h"
#include "teams/windows/grid_column_pixels.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_manager/roster_manager_grid.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// The roster's box list holds played-game lines longer than this.
constexpr std::size_t kShortestGameLine = 75;

// The widgets of the three tabs, made at the first use.
struct TeamPages {
  QTableWidget* Batting = nullptr;
  QTableWidget* Pitching = nullptr;
  QTableWidget* Figures = nullptr;
  QTabBar* HistoryTabs = nullptr;
  QComboBox* Seasons = nullptr;
  QComboBox* Encyclopedias = nullptr;
  QComboBox* Kind = nullptr;
  QTableWidget* History = nullptr;
  QLabel* AllTime = nullptr;
  QLabel* Heading = nullptr;
  QListWidget* Games = nullptr;
  // Schedule numbers of the played games, in the order of the list's rows: row r of Games belongs
  // to BoxListGames[r]. The list may hold more lines than this has entries, so a row is checked
  // against its size before use.
  std::vector<int> BoxListGames;
  // Team-season record numbers parallel to the rows of History; the click handler reads a row
  // beyond the end as 0, meaning no record.
  std::vector<int> HistoryRowRecords;
  // A one-time flag: ViewBoxScore sets it, and the next ShowTeamGames clears it and returns
  // without refilling the list.
  bool SkipGamesRefresh = false;
  // While set, ShowTeamHistory and the encyclopedia choice return at once.
  bool Loading = false;
};

QTableWidget* Grid(QWidget* parent, const char* name, int rows, int columns) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}

// The grid takes ownership of the new item and deletes the one that stood in the cell, so a refill
// leaks nothing. A row or column outside the grid's counts is not stored, so the counts must be
// set first.
void Cell(QTableWidget* grid, int row, int column, const std::string& text) {
  grid->setItem(row, column, new QTableWidgetItem(platform::ToQString(text)));
}

// A page that already has a layout keeps it and gets the holder appended, since Qt refuses a
// second layout on the same widget. The tab's own layout therefore sits on the holder, not on the
// page.
void Place(QWidget* page, QLayout* layout) {
  auto* holder = new QWidget(page);
  holder->setLayout(layout);
  auto* pageLayout = page->layout() != nullptr ? page->layout() : new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(holder);
}

// The leader grids have 22 rows, one for the title and 21 for the leaders that FillLeaders writes;
// a change of either number must be made in both places.
void BuildTeamTab(TeamPages& p, QWidget* page) {
  auto* row = new QHBoxLayout();
  p.Batting = Grid(page, "TeamTabBattingLeadersGrid", 22, 3);
  p.Pitching = Grid(page, "TeamTabPitchingLeadersGrid", 22, 3);
  p.Figures = Grid(page, "TeamTabTeamGrid", 16, 2);
  row->addWidget(p.Batting, 3);
  row->addWidget(p.Pitching, 3);
  row->addWidget(p.Figures, 1);
  Place(page, row);
}

// The handlers capture p by reference. That holds because PagesOf keeps the TeamPages on the heap
// under the window's key and drops it when the window is destroyed, which also ends these
// connections.
void BuildHistoryTab(BBROSTER& window, TeamPages& p, QWidget* page) {
  auto* column = new QVBoxLayout();
  auto* choices = new QHBoxLayout();
  p.HistoryTabs = new QTabBar(page);
  p.HistoryTabs->setObjectName("EncyclopediaTab");
  for (const char* caption : {"General", "Batting", "Pitching", "Fielding"}) p.HistoryTabs->addTab(caption);
  p.Seasons = new QComboBox(page);
  p.Seasons->setObjectName("HistorySeasons");
  p.Seasons->addItems({"All Seasons", "Previous Seasons!"});
  p.Encyclopedias = new QComboBox(page);
  p.Encyclopedias->setObjectName("EncyclopediaList");
  p.Kind = new QComboBox(page);
  p.Kind->setObjectName("EncyclopediaZlist");
  p.Kind->addItems({"Replay History", "Playoff History!"});
  p.Loading = true;
  const store::SetupRecord& setup = store::Setup();
  // The seasons shown are the setup's choice, shared with the player card.
  p.Seasons->setCurrentIndex(setup.PlayerCardHistorySeasonsChoice == 1 ? 1 : 0);
  // The names are numbered from 1 and the box's entries from 0, so name k stands at index k - 1:
  // encyclopedia 3 is selected as index 2. A stored number of 0 is raised to index 0 by the max.
  for (int k = 1; k <= 50; ++k) p.Encyclopedias->addItem(platform::ToQString(setup.EncyclopediaNames[k].Str()));
  p.Encyclopedias->setCurrentIndex(std::max(0, setup.CurrentEncyclopedia - 1));
  p.Loading = false;
  choices->addWidget(p.HistoryTabs);
  choices->addWidget(p.Seasons);
  choices->addWidget(p.Encyclopedias);
  choices->addWidget(p.Kind);
  choices->addStretch(1);
  column->addLayout(choices);
  p.AllTime = new QLabel(page);
  p.AllTime->setObjectName("AllTimeRecordLabel");
  p.AllTime->setAutoFillBackground(true);
  p.AllTime->setAlignment(Qt::AlignHCenter);
  column->addWidget(p.AllTime);
  p.History = Grid(page, "HistoryGrid", 1, 17);
  p.History->horizontalHeader()->show();
  column->addWidget(p.History, 1);
  Place(page, column);
  const auto redisplay = [&window] { ShowTeamHistory(window); };
  // A tab bar reports a change when its first tab is added, so it is connected after the captions
  // and after History and AllTime exist; connected earlier, it would call ShowTeamHistory with
  // those pointers still null.
  QObject::connect(p.HistoryTabs, &QTabBar::currentChanged, &window, redisplay);
  QObject::connect(p.Kind, &QComboBox::activated, &window, redisplay);
  // The choice is the program's, shared with the player card's history.
  QObject::connect(p.Seasons, &QComboBox::activated, &window, [redisplay](int index) {
    store::Setup().PlayerCardHistorySeasonsChoice = static_cast<std::uint8_t>(index);
    store::SaveSetupFile();
    redisplay();
  });
  // `HistoryGrid_Click`: a season opens in the encyclopedia's team window,
  // with its team-season record when the row has one.
  QObject::connect(p.History, &QTableWidget::cellClicked, &window, [&p](int row) {
    const auto& records = p.HistoryRowRecords;
    if (row < 0 || row >= p.History->rowCount()) return;
    reports::ClubSeasonRequest request;
    request.Team = store::Cursor().CurrentTeam;
    request.StatSet = store::Cursor().StatSet;
    const QTableWidgetItem* season = p.History->item(row, 0);
    request.SeasonText = season != nullptr ? platform::FromQString(season->text()) : std::string();
    // The row is checked against the records separately from the grid's row count, because the
    // vector may be shorter. The request gets its Record for numbers from 1 to 9998; otherwise the
    // window opens by team and season text alone.
    const int number = row < static_cast<int>(records.size()) ? records[static_cast<std::size_t>(row)] : 0;
    if (number >= 1 && number <= 9998) request.Record = reports::EncyclopediaTeamSeason(number);
    reports::ShowBBEncyclopediaTeam(request);
  });
  QObject::connect(p.Encyclopedias, &QComboBox::activated, &window, [&window, &p](int index) {
    if (p.Loading) return;
    // The league keeps the choice too, or its next opening would bring
    // its own encyclopedia back.
    store::League().LeagueRules.LeagueEncyclopedia = static_cast<std::uint8_t>(index + 1);
    store::SaveLeagueRules();
    store::Setup().CurrentEncyclopedia = static_cast<std::uint8_t>(index + 1);
    store::SaveSetupFile();
    ShowTeamHistory(window);
  });
}

void BuildBoxTab(BBROSTER& window, TeamPages& p, QWidget* page) {
  auto* column = new QVBoxLayout();
  const QFont fixed = platform::FixedPitchFont(9);
  p.Heading = new QLabel(page);
  p.Heading->setObjectName("HeaderLabel");
  p.Heading->setFont(fixed);
  p.Heading->setAutoFillBackground(true);
  p.Games = new QListWidget(page);
  p.Games->setObjectName("BoxList");
  p.Games->setFont(fixed);
  column->addWidget(p.Heading);
  column->addWidget(p.Games, 1);
  Place(page, column);
  QObject::connect(p.Games, &QListWidget::itemDoubleClicked, &window, [&window, &p](QListWidgetItem* item) {
    // `BoxList_DblClick`: only a played game's line, and never during a game.
    const std::string line = platform::FromQString(item->text());
    if (game::Game().GameInProgress || game::Game().IsInternetClient) return;
    // A line of 74 characters is turned away and one of 75 goes on, unless it is a rule of the
    // list. The row check below then turns away lines past the played games, however long they
    // are.
    if (line.size() < kShortestGameLine || IsGamesListRule(line)) return;
    if (p.Games->row(item) >= static_cast<int>(p.BoxListGames.size())) return;
    // The manager's date is set from the league's selected day before the box score opens;
    // ViewBoxScore itself does not touch that record.
    store::ManagerRecord& manager = store::Managers(store::Cursor().CurrentTeam);
    manager.CurrentMonth = static_cast<std::uint8_t>(store::League().SelectedMonth);
    manager.CurrentDay = static_cast<std::uint8_t>(store::League().SelectedDay);
    ViewBoxScore(window);
  });
}

// The slot is filled before the builders run, so a nested call for the same window would get the
// same struct instead of building twice. The struct only points to the widgets, which their Qt
// parents own. The entry is erased with the window, since a later window could be given the same
// address and would otherwise find pointers to deleted widgets.
TeamPages& PagesOf(BBROSTER& window) {
  static std::map<BBROSTER*, std::unique_ptr<TeamPages>> placed;
  std::unique_ptr<TeamPages>& pages = placed[&window];
  if (pages) return *pages;
  pages = std::make_unique<TeamPages>();
  QObject::connect(&window, &QObject::destroyed, [key = &window] { placed.erase(key); });
  BuildTeamTab(*pages, window.TeamPage());
  BuildHistoryTab(window, *pages, window.TeamHistoryPage());
  BuildBoxTab(window, *pages, window.BoxPage());
  return *pages;
}

// Row 0 carries just the title, in the name column. Leader r comes from rows[r - 1], so grid row 1
// shows rows[0] and grid row 21 shows rows[20].
void FillLeaders(QTableWidget* grid, const std::string& title, const std::array<LeaderRow, 21>& rows) {
  grid->clearContents();
  Cell(grid, 0, 2, title);
  for (int r = 1; r <= 21; ++r) {
    const LeaderRow& row = rows[static_cast<std::size_t>(r - 1)];
    Cell(grid, r, 0, row.Label);
    Cell(grid, r, 1, row.Value);
    Cell(grid, r, 2, row.Name);
  }
}

// The planned starters of the listed games, as the "Daily Starters" page
// shows them once repainted; a tab click keeps its last painting. The page
// plans the side's own team only, so another team's list names none.
std::vector<DailyStarterRow> PlannedStarterRows(BBROSTER& window) {
  std::vector<DailyStarterRow> rows;
  auto* page = window.findChild<RosterManagerGrid*>("DailyStartGrid");
  const store::Cursors& cursor = store::Cursor();
  // The side is tested first because it indexes SideTeam; any value but 1 or 2 counts as not the
  // side's own team.
  const bool ownTeam = (cursor.CurrentSide == 1 || cursor.CurrentSide == 2) &&
                       store::Sides().SideTeam[cursor.CurrentSide] == cursor.CurrentTeam;
  if (page == nullptr || !ownTeam) return rows;
  // When no grid comes back, the page is left as it was and its present cells are read.
  if (const std::optional<CellGrid> grid = DisplayDailyStarters()) page->ShowCells(*grid);
  const auto text = [page](int row, int column) {
    const QTableWidgetItem* item = page->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
  };
  const std::vector<ListedGame>& games = Daily().StarterGames;
  // Page row 0 is skipped and row r is paired with game r - 1. The loop stops at the shorter of
  // the two: with 6 page rows and 3 games it reads rows 1 to 3. The fourth column is read when the
  // page has one, else left empty.
  for (int r = 1; r < page->rowCount() && r <= static_cast<int>(games.size()); ++r) {
    rows.push_back({games[static_cast<std::size_t>(r - 1)].Record, text(r, 1),
                    std::string(platform::TrimmedText(text(r, 2))), page->columnCount() > 3 ? text(r, 3) : ""});
  }
  return rows;
}

// The number is checked before the team table is read; for any other number the grid keeps its
// colours.
void SetGridColors(QTableWidget* grid, int team) {
  if (store::IsTeamNumber(team)) SetControlColors(grid, store::Teams(team).HomeForeColor, store::Teams(team).HomeBackColor);
}

}  // namespace

void ShowTeamTab(BBROSTER& window) {
  TeamPages& p = PagesOf(window);
  const TeamTabTexts tab = BuildTeamTab();
  // An empty batting title means there is nothing to show, and the three grids are left untouched.
  if (tab.BattingTitle.empty()) return;
  FillLeaders(p.Batting, tab.BattingTitle, tab.Batting);
  FillLeaders(p.Pitching, tab.PitchingTitle, tab.Pitching);
  // With StatsComplete the 16 rows made in BuildTeamTab are written, without it the first 8.
  const int rows = tab.StatsComplete ? 16 : 8;
  for (int r = 0; r < rows; ++r) {
    Cell(p.Figures, r, 0, tab.TeamStats[static_cast<std::size_t>(r)][0]);
    Cell(p.Figures, r, 1, tab.TeamStats[static_cast<std::size_t>(r)][1]);
  }
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  for (QTableWidget* grid : {p.Batting, p.Pitching, p.Figures}) {
    SetGridColors(grid, team);
    grid->resizeColumnsToContents();
  }
  if (tab.StatsComplete) window.ShowRosterCountLabel(true);
}

void ShowTeamHistory(BBROSTER& window) {
  TeamPages& p = PagesOf(window);
  if (p.Loading) return;
  HistoryRequest request;
  // The tab's index is cast straight to the view, so the captions in BuildHistoryTab must stay in
  // the order of HistoryView's values.
  request.View = static_cast<HistoryView>(p.HistoryTabs->currentIndex());
  request.PreviousSeasonsOnly = p.Seasons->currentIndex() == 1;
  request.Playoffs = p.Kind->currentIndex() == 1;
  const TeamHistory history = BuildTeamHistory(request);
  // The record numbers are replaced together with the rows, so that a click does not look up a
  // number from the former view.
  p.HistoryRowRecords = history.RowRecords;
  // This drops the header labels as well as the cells, which is why the titles are set again
  // below. The counts come before the cells, as items outside them would be lost.
  p.History->clear();
  p.History->setColumnCount(static_cast<int>(history.Titles.size()));
  p.History->setRowCount(static_cast<int>(history.Rows.size()));
  QStringList titles;
  for (const std::string& title : history.Titles) titles << platform::ToQString(title);
  p.History->setHorizontalHeaderLabels(titles);
  for (std::size_t c = 0; c < history.Widths.size(); ++c) {
    const int width = GridColumnPixels(*p.History, history.Widths[c]);
    // Hiding is set both ways, so a column that one view hid with width 0 comes back when the next
    // view gives it a width.
    p.History->setColumnHidden(static_cast<int>(c), width == 0);
    if (width > 0) p.History->setColumnWidth(static_cast<int>(c), width);
  }
  for (std::size_t r = 0; r < history.Rows.size(); ++r) {
    for (std::size_t c = 0; c < history.Rows[r].size(); ++c) {
      Cell(p.History, static_cast<int>(r), static_cast<int>(c), history.Rows[r][c]);
    }
  }
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  const std::string allTime = AllTimeRecordText(history.AllTimeWins, history.AllTimeLosses);
  p.AllTime->setText(platform::ToQString(allTime));
  p.AllTime->setVisible(!allTime.empty());
  if (store::IsTeamNumber(team)) {
    SetControlColors(p.AllTime, store::Teams(team).HomeForeColor, store::Teams(team).HomeBackColor);
  }
}

void ShowTeamGames(BBROSTER& window) {
  TeamPages& p = PagesOf(window);
  // Skipping one refresh after a box score keeps the list and its selected row. Being cleared
  // here, the flag does not hold back the call after that.
  if (p.SkipGamesRefresh) {
    p.SkipGamesRefresh = false;
    return;
  }
  const int team = store::Cursor().CurrentTeam;
  store::LoadGameScores();
  const GamesList list = BuildGamesList(team, PlannedStarterRows(window));
  // The numbers and the lines come from the same GamesList and must be replaced together, or a row
  // would open another game.
  p.BoxListGames = list.BoxListGames;
  p.Heading->setText(platform::ToQString(list.Heading));
  if (store::IsTeamNumber(team)) {
    SetControlColors(p.Heading, store::Teams(team).HomeForeColor, store::Teams(team).HomeBackColor);
  }
  p.Games->clear();
  for (const std::string& line : list.Lines) p.Games->addItem(platform::ToQString(line));
}

// Opening a played game works on the program's current game, so the function saves the schedule
// game, date, sides and runs, opens the box and puts them back. A missing selection, row -1, or a
// line past the played games ends it before anything is changed.
void ViewBoxScore(BBROSTER& window) {
  TeamPages& p = PagesOf(window);
  const int row = p.Games->currentRow();
  if (row < 0 || row >= static_cast<int>(p.BoxListGames.size())) return;
  p.SkipGamesRefresh = true;
  store::Cursors& cursor = store::Cursor();
  store::GameFacts& facts = store::CurrentGameFacts();
  const int boxListTeam = cursor.CurrentTeam;
  const int savedGame = facts.CurrentScheduleGame;
  const int savedMonth = facts.CurrentMonth;
  const int savedDay = facts.CurrentDay;
  // These are copies, not references, so they keep the old sides and runs whatever the box does to
  // the originals.
  const auto savedSides = store::Sides().SideTeam;
  const auto savedRuns = game::Game().Counts.TeamRuns;
  // The roster's team is saved while it still stands on the current side; the load on side 1
  // further down brings it back.
  if (store::Sides().SideTeam[cursor.CurrentSide] == boxListTeam) loading::SaveTeam(cursor.CurrentSide);
  const int number = p.BoxListGames[static_cast<std::size_t>(row)];
  // Schedule numbers start at 1 and GameScores at 0, so game 1 is element 0.
  const store::ScheduleRecord& game = store::League().GameScores[static_cast<std::size_t>(number - 1)].Game;
  facts.CurrentScheduleGame = number;
  season::OpenPlayedGameBox(season::PlayedGameBoxName(number), game.ResultFormatYear);
  // The saved sides go back before the load, because LoadTeam is then asked to put the roster's
  // team on side 1; in the other order the copy would overwrite side 1 with its former team.
  store::Sides().SideTeam = savedSides;
  // The local named game does not get in the way here: before :: the compiler looks for namespaces
  // and types only.
  game::Game().Counts.TeamRuns = savedRuns;
  loading::LoadTeam(boxListTeam, 1);
  store::PointCursorAt(boxListTeam, 1);
  // The schedule game and date are restored last, after the load, so nothing above can leave them
  // changed.
  facts.CurrentScheduleGame = savedGame;
  facts.CurrentMonth = savedMonth;
  facts.CurrentDay = savedDay;
}

// Asking for the count builds the tabs if they do not exist yet; before the first ShowTeamGames
// the answer is 0.
int PlayedGameCount(BBROSTER& window) { return static_cast<int>(PagesOf(window).BoxListGames.size()); }

}  // namespace zephra::teams

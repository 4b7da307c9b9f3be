/*
 * Shows one team at a time, with its heading, logo, game list and batting and pitching tables, and
 * opens player cards, box scores, printed reports and CSV export from them. The data lives in the
 * shared TeamReports() state: a handler changes a choice, calls a function that rebuilds the
 * tables there, then copies the result into the widgets with ShowGrids or ShowTeam. The team on
 * show is the shared cursor's CurrentTeam, so actions that may move the cursor put it back before
 * redrawing. FormActivate runs at each showing and again after a card or box score, and filling_
 * mutes the team list and pitcher batting handlers while code fills the controls.
 */
#include "reports/windows/team_reports/team_reports_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <array>
#include <string>

#include "gamescreen/substitutions/substitution_state.h"
#include "loading/team_load.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/team/batter_grid.h"
#include "reports/team/game_list.h"
#include "reports/team/pitcher_grid.h"
#include "reports/team/team_header.h"
#include "reports/team/team_reports_actions.h"
#include "reports/team/team_reports_state.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/windows/openers.h"
#include "season/archive/played_game_box.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "store/setup/team_report_flags.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"

namespace zephra::reports {

namespace {

constexpr int kDesignWidth = 15360;
constexpr int kDesignHeight = 11520;
constexpr int kGridLeft = 2700;
constexpr int kGridWidth = 12540;
// The grids' column widths were designed for a grid this wide.
constexpr double kWidthBase = 14242;

// Left, top, width and height in twips of the design size, keyed by the object names BuildControls
// gives. A control renamed or added there needs the matching entry here.
constexpr platform::DesignRect kRects[] = {
    {"Frame7", 120, 5640, 2400, 5820},
    {"TeamList", 120, 120, 2400, 5400},
    {"TeamLabel(0)", kGridLeft, 120, 4500, 540},
    {"Image1", 4350, 700, 1200, 1200},
    {"TeamLabel(1)", 7400, 120, 3000, 330},
    {"TeamLabel(3)", 7400, 480, 3000, 330},
    {"TeamLabel(4)", 7400, 840, 3000, 330},
    {"TeamLabel(5)", 7400, 1200, 3000, 330},
    {"CurrentLabel", 10600, 120, 4600, 330},
    {"HeaderLabel", kGridLeft, 1980, kGridWidth, 300},
    {"BoxList", kGridLeft, 2280, kGridWidth, 1900},
    // Under the game list by 0.7 of its heading; each footer 5 twips under
    // its grid; the pitchers 1.3 footer heights under the batters' footer.
    {"BatterGrid", kGridLeft, 4390, kGridWidth, 3000},
    {"BatterFooterGrid", kGridLeft, 7395, kGridWidth, 300},
    {"PitcherGrid", kGridLeft, 7785, kGridWidth, 2900},
    {"PitcherFooterGrid", kGridLeft, 10690, kGridWidth, 300},
    {"DailyStartGrid", 0, 0, 15, 15},
    {"Label1", 240, 5940, 800, 280},
    {"Zlist", 1050, 5900, 1350, 320},
    {"Label5", 240, 6300, 800, 280},
    {"BattingList", 1050, 6260, 1350, 320},
    {"Label4", 240, 6660, 800, 280},
    {"PitchingList", 1050, 6620, 1350, 320},
    {"Label2", 240, 7020, 800, 280},
    {"IncludeList", 1050, 6980, 1350, 320},
    {"Label3", 240, 7380, 2100, 260},
    {"IncludeCheck(0)", 240, 7660, 2200, 250},
    {"IncludeCheck(1)", 240, 7910, 2200, 250},
    {"IncludeCheck(2)", 240, 8160, 2200, 250},
    {"IncludeCheck(3)", 240, 8410, 2200, 250},
    {"IncludeCheck(4)", 240, 8660, 2200, 250},
    {"IncludeCheck(5)", 240, 8910, 2200, 250},
    {"IncludeCheck(6)", 240, 9160, 2200, 250},
    {"IncludeCheck(7)", 240, 9410, 2200, 250},
    {"IncludeCheck(8)", 240, 9660, 2200, 250},
    {"PitcherBattingCheck", 240, 9960, 2200, 250},
    {"BuildCommand", 240, 10260, 1050, 360},
    {"CsvCommand", 1350, 10260, 1050, 360},
    {"ViewPrintGameScoresCommand", 240, 10660, 2160, 360},
    {"Command1", 240, 11060, 2160, 360},
};

// Returns the control so that creating and naming fit in one expression. The name matters: the
// layout table and the findChild calls find controls by it.
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

QTableWidget* Grid(QWidget* parent, const char* name, bool footer) {
  auto* grid = Named(new QTableWidget(parent), name);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Qt's default minimum would widen narrow columns; at 0 they take exactly the width ShowGrid
  // works out.
  grid->horizontalHeader()->setMinimumSectionSize(0);
  // The grids' small print; the canvas scales it with the window.
  QFont font = grid->font();
  font.setPointSizeF(7.5);
  grid->setFont(font);
  grid->horizontalHeader()->setFont(font);
  if (footer) {
    // Team sums are wider than the players' numbers above them.
    grid->setTextElideMode(Qt::ElideNone);
    grid->setStyleSheet("QTableWidget::item { padding: 0px; }");
    grid->horizontalHeader()->hide();
    // The footer has a single row and repeats the column widths of the grid above, so bars would
    // just cover its numbers.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  return grid;
}

// Gives the loader the plain function form that the report functions take as an argument.
void Load(int team, int side) { loading::LoadTeam(team, side); }

// Form_Load's size: 0.9 of the screen's height at the design's shape, or
// the design size when that does not fit.
QSize StartSize() {
  const QSize design(kDesignWidth / platform::kTwipsPerPixel, kDesignHeight / platform::kTwipsPerPixel);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return design;
  const QSize available = screen->availableGeometry().size();
  const int height = static_cast<int>(0.9 * available.height());
  // Multiplies before dividing, so the whole-number ratio is not cut to 1. An available height of
  // 1080 gives 972 and a width of 972 * 15360 / 11520 = 1296.
  const int width = height * kDesignWidth / kDesignHeight;
  // Fails on narrow screens: 1080 by 1920 available would need 2304 pixels of width, so the design
  // size is used.
  if (width > available.width() || height > available.height()) return design;
  return {width, height};
}

QString MainCurrentLabel(const QWidget* self) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // This window has a label of the same name, which would otherwise be found and copied onto
    // itself. When no other window has one, the text is empty.
    if (top == self) continue;
    if (const auto* label = top->findChild<QLabel*>("CurrentLabel")) return label->text();
  }
  return {};
}

}  // namespace

BBTEAMREPORTS::BBTEAMREPORTS(QWidget* parent) : QDialog(parent) {
  setObjectName("BBTEAMREPORTS");
  setWindowTitle("Zephra Baseball");
  TeamReportsState& state = TeamReports();
  state.Loading = true;
  // A missing texture leaves the plain background.
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  // The controls must be built and named before the canvas is made, because its table refers to
  // them by name.
  BuildControls();
  resize(StartSize());
  canvas_ = new platform::ScaledCanvas(this, kDesignWidth, kDesignHeight, kRects);
  const store::SetupRecord& setup = store::Setup();
  // Stored choices up to 3 are taken as they are; a larger one, such as 7, falls back to kind 1.
  state.Batting = static_cast<BattingKind>(setup.TeamReportsBattingChoice <= 3 ? setup.TeamReportsBattingChoice : 1);
  state.Pitching = setup.TeamReportsPitchingChoice == 1 ? PitchingKind::LeftRight : PitchingKind::Standard;
  // The enum values double as list positions here and in the handlers, so the order of the texts
  // and of the enum must stay the same.
  battingList_->setCurrentIndex(static_cast<int>(state.Batting));
  pitchingList_->setCurrentIndex(static_cast<int>(state.Pitching));
  state.Loading = false;
  // Connected last, so the choices set above do not start rebuilding tables before a team is
  // loaded.
  ConnectHandlers();
}

void BBTEAMREPORTS::BuildControls() {
  // Made before the other controls, which are its siblings and not its children, so they are
  // stacked in front of the frame. It is the one group box here, so the search by type on the next
  // line finds it.
  new QGroupBox("Report Preferences", this);
  findChild<QGroupBox*>()->setObjectName("Frame7");
  teamList_ = Named(new QListWidget(this), "TeamList");
  platform::SetFieldBackColor(teamList_, store::kFormBackColor);
  image_ = Named(new QLabel(this), "Image1");
  image_->setScaledContents(true);
  // There is no number 2: ShowTeam fills exactly these five, and the layout table lists the same
  // ones.
  for (const int i : {0, 1, 3, 4, 5}) Named(new QLabel(this), QString("TeamLabel(%1)").arg(i));
  findChild<QLabel*>("TeamLabel(0)")->setAlignment(Qt::AlignCenter);
  Named(new QLabel(this), "CurrentLabel");
  header_ = Named(new QLabel("Date", this), "HeaderLabel");
  header_->setAutoFillBackground(true);
  boxList_ = Named(new QListWidget(this), "BoxList");
  // The game list and its heading are columns made of spaces, so both need the same fixed-pitch
  // font. The style hint asks for another monospaced font where this one is not installed.
  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::Monospace);
  boxList_->setFont(fixed);
  header_->setFont(fixed);
  batters_ = Grid(this, "BatterGrid", false);
  batterFooter_ = Grid(this, "BatterFooterGrid", true);
  pitchers_ = Grid(this, "PitcherGrid", false);
  pitcherFooter_ = Grid(this, "PitcherFooterGrid", true);
  Grid(this, "DailyStartGrid", false)->hide();
  // Makes a caption and its drop-down list together. The texts parameter is generic because the
  // text arrays differ in length.
  const auto list = [this](const char* name, const char* label, const char* caption, auto texts) {
    Named(new QLabel(caption, this), label);
    auto* box = Named(new QComboBox(this), name);
    for (const char* text : texts) box->addItem(text);
    return box;
  };
  zlist_ = list("Zlist", "Label1", "Stats", kStatSetTexts);
  battingList_ = list("BattingList", "Label5", "Batting", kBattingKindTexts);
  pitchingList_ = list("PitchingList", "Label4", "Pitching", kPitchingKindTexts);
  includeList_ = list("IncludeList", "Label2", "Team(s)", std::array{"One Team", "All Teams"});
  Named(new QLabel("View/Print Settings", this), "Label3");
  // The number in the name is also the index into Include and the setup flags, so captions, boxes
  // and flags must keep one order.
  for (int i = 0; i <= 8; ++i) Named(new QCheckBox(kIncludeTexts[static_cast<std::size_t>(i)], this), QString("IncludeCheck(%1)").arg(i));
  pitcherBatting_ = Named(new QCheckBox("Include Pitcher Batting", this), "PitcherBattingCheck");
  // The boxes' captions fit the narrow frame in a smaller print.
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    QFont font = box->font();
    font.setPointSizeF(7.5);
    box->setFont(font);
  }
  // Done before the handlers are connected, so restoring the tick does not rebuild the batting
  // table.
  pitcherBatting_->setChecked(TeamReports().PitcherBatting);
  Named(new QPushButton("View/Print", this), "BuildCommand");
  Named(new QPushButton("View/Print Game Scores", this), "ViewPrintGameScoresCommand");
  auto* csv = Named(new QPushButton("CSV", this), "CsvCommand");
  csv->setToolTip(" Export at left to CSV file. ");
  Named(new QPushButton("E&xit", this), "Command1");
}

void BBTEAMREPORTS::ConnectHandlers() {
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing the list reports row -1, and filling it selects a row; neither is the user's choice
    // of a team.
    if (filling_ || row < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ChooseTeam(row, Load);
    QApplication::restoreOverrideCursor();
    ShowTeam();
  });
  // The activated signal comes from the user, not from setCurrentIndex, so FormActivate can set
  // this list without starting a rebuild.
  connect(zlist_, &QComboBox::activated, this, [this](int position) {
    ChooseStatSet(position);
    DisplayTeam();
    ShowTeam();
  });
  connect(battingList_, &QComboBox::activated, this, [this](int position) {
    TeamReports().Batting = static_cast<BattingKind>(position);
    // Rebuilds the batting table alone; the pitching rows in the shared state remain valid and are
    // just drawn again.
    DisplayBattingReport();
    ShowGrids();
  });
  connect(pitchingList_, &QComboBox::activated, this, [this](int position) {
    TeamReports().Pitching = static_cast<PitchingKind>(position);
    DisplayPitchingReport();
    ShowGrids();
  });
  // Changes nothing on screen: the flag is read later, when a report or CSV file is made.
  connect(includeList_, &QComboBox::currentIndexChanged, this, [](int position) { TeamReports().AllTeams = position == 1; });
  connect(pitcherBatting_, &QCheckBox::toggled, this, [this](bool on) {
    TeamReports().PitcherBatting = on;
    // The state takes the new value even during filling; what is skipped is the rebuild and
    // redraw.
    if (filling_) return;
    DisplayBattingReport();
    ShowGrids();
  });
  for (int i = 0; i <= 8; ++i) {
    auto* box = findChild<QCheckBox*>(QString("IncludeCheck(%1)").arg(i));
    // A tick is written both to the report state and to the setup record in memory. The index is
    // captured by value, so the box keeps its own flag.
    connect(box, &QCheckBox::toggled, this, [i](bool on) {
      TeamReports().Include[static_cast<std::size_t>(i)] = on;
      store::TeamReportIncludeFlag(store::Setup(), i) = on ? 1 : 0;
    });
  }
  connect(batters_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Qt reports the logical column, which hidden columns do not shift, so the number fits the
    // grid data directly.
    SortBattersBy(column);
    ShowGrids();
  });
  connect(pitchers_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    SortPitchersBy(column);
    ShowGrids();
  });
  // Row 0 of the data holds the headings, which the table shows in its header, so table row 0 is
  // data row 1.
  connect(batters_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenCard(TeamReports().Batters, row + 1); });
  connect(pitchers_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenCard(TeamReports().Pitchers, row + 1); });
  connect(boxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenBox(boxList_->row(item)); });
  connect(findChild<QPushButton*>("CsvCommand"), &QPushButton::clicked, this, [this] { ExportCsv(); });
  connect(findChild<QPushButton*>("BuildCommand"), &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(findChild<QPushButton*>("ViewPrintGameScoresCommand"), &QPushButton::clicked, this, [this] { ViewPrintGameScores(); });
  connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] { Exit(); });
}

void BBTEAMREPORTS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBTEAMREPORTS::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Column widths depend on the grid's width in pixels, so a resized window needs its grids filled
  // again. The test covers a resize before the canvas exists.
  if (canvas_ != nullptr) ShowGrids();
}

void BBTEAMREPORTS::FormActivate() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Activation done = ActivateTeamReports(Load);
  QApplication::restoreOverrideCursor();
  // Nothing was prepared for this activation, so the widgets keep what they show.
  if (done == Activation::Skipped) return;
  findChild<QLabel*>("CurrentLabel")->setText(MainCurrentLabel(this));
  // Stays on until the lists are filled; otherwise selecting a row below would load a team that
  // the activation has already dealt with.
  filling_ = true;
  const TeamReportsState& state = TeamReports();
  // The stat set counts from 1, the list's positions from 0.
  zlist_->setCurrentIndex(state.StatSetChoice - 1);
  // Only a rebuild refills the team list and goes back to its first row. Otherwise the selection
  // stays, as after a player card.
  if (done == Activation::Rebuilt) {
    for (int i = 0; i <= 8; ++i) {
      findChild<QCheckBox*>(QString("IncludeCheck(%1)").arg(i))->setChecked(state.Include[static_cast<std::size_t>(i)]);
    }
    teamList_->clear();
    for (const int team : state.TeamListNumbers) teamList_->addItem(platform::ToQString(TeamListText(team)));
    if (teamList_->count() > 0) teamList_->setCurrentRow(0);
  }
  filling_ = false;
  ShowTeam();
}

void BBTEAMREPORTS::ShowTeam() {
  const int team = store::Cursor().CurrentTeam;
  // With no valid team under the cursor the heading, grids and game list are left as they are.
  if (!store::IsTeamNumber(team)) return;
  const TeamHeader header = TeamHeaderOf(team);
  auto* nickname = findChild<QLabel*>("TeamLabel(0)");
  nickname->setText(platform::ToQString(header.Nickname));
  const QString colours = QString("color: %1; background-color: %2;")
                              .arg(platform::ToQColor(header.Fore).name(), platform::ToQColor(header.Back).name());
  nickname->setStyleSheet(colours);
  header_->setStyleSheet(colours);
  if (!header.Font.empty()) {
    QFont font = nickname->font();
    font.setFamily(platform::ToQString(header.Font));
    nickname->setFont(font);
  }
  findChild<QLabel*>("TeamLabel(1)")->setText(platform::ToQString(header.Manager));
  findChild<QLabel*>("TeamLabel(3)")->setText(platform::ToQString(header.Record));
  findChild<QLabel*>("TeamLabel(4)")->setText(platform::ToQString(header.Average));
  findChild<QLabel*>("TeamLabel(5)")->setText(platform::ToQString(header.Era));
  QPixmap logo;
  // When there is no logo or it cannot be loaded, the pixmap stays empty, and setting it removes
  // the logo of the team shown before.
  if (!header.LogoFile.empty()) logo.load(platform::ToQString((store::Folders().LogoFolder / header.LogoFile).string()));
  image_->setPixmap(logo);
  // The column headings take the team's colours too, so this style has to be built anew for each
  // team.
  const QString gridStyle = QString("QHeaderView::section { %1 } QTableWidget::item { padding: 0px; }").arg(colours);
  for (QTableWidget* grid : {batters_, pitchers_}) grid->setStyleSheet(gridStyle);
  ShowGrids();
  ShowGameList();
}

void BBTEAMREPORTS::ShowGrids() {
  ShowGrid(batters_, batterFooter_, TeamReports().Batters);
  ShowGrid(pitchers_, pitcherFooter_, TeamReports().Pitchers);
}

// Copies one table into its grid and footer, column by column, so the two stay aligned. Setting an
// item gives it to the table, which deletes the one it replaces, so refilling leaks nothing.
void BBTEAMREPORTS::ShowGrid(QTableWidget* grid, QTableWidget* footer, const TeamGrid& rows) {
  const int cols = rows.Cols();
  grid->setColumnCount(cols);
  footer->setColumnCount(cols);
  // One row fewer than the data, as the headings are in row 0; an empty table gives 0 instead of
  // -1.
  grid->setRowCount(rows.Rows() > 0 ? rows.Rows() - 1 : 0);
  footer->setRowCount(1);
  const int rowHeight = grid->fontMetrics().height() + 4;
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->horizontalHeader()->setFixedHeight(rowHeight);
  footer->verticalHeader()->setDefaultSectionSize(footer->height());
  // The twips and kGridWidth cancel out, leaving 1.3 * grid width / 14242. In a grid 836 pixels
  // wide a column of 1000 comes to 76.3, so 76 pixels.
  const double scale = kGridWidth / kWidthBase * 1.3 * grid->width() / (kGridWidth / static_cast<double>(platform::kTwipsPerPixel)) /
                       platform::kTwipsPerPixel;
  for (int c = 0; c < cols; ++c) {
    grid->setHorizontalHeaderItem(c, new QTableWidgetItem(platform::ToQString(rows.Cell(0, c))));
    const int width = rows.Widths[static_cast<std::size_t>(c)];
    // Width 0 marks a column that is not shown. It is hidden in both tables, as one alone would
    // put the sums under the wrong columns.
    grid->setColumnHidden(c, width == 0);
    footer->setColumnHidden(c, width == 0);
    const int pixels = static_cast<int>(width * scale + 0.5);
    grid->setColumnWidth(c, pixels);
    footer->setColumnWidth(c, pixels);
    for (int r = 1; r < rows.Rows(); ++r) {
      auto* item = new QTableWidgetItem(platform::ToQString(rows.Cell(r, c)));
      // The first column keeps the default left alignment; the others line up on the right like
      // figures.
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(r - 1, c, item);
    }
    // The footer may hold fewer cells than the grid has columns; the rest stay blank.
    const std::string cell = c < static_cast<int>(rows.Footer.size()) ? rows.Footer[static_cast<std::size_t>(c)] : "";
    auto* item = new QTableWidgetItem(platform::ToQString(cell));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer->setItem(0, c, item);
  }
}

void BBTEAMREPORTS::ShowGameList() {
  const TeamReportsState& state = TeamReports();
  header_->setText(platform::ToQString(state.GameListHeader));
  boxList_->clear();
  // One list row per entry of BoxLines, in the same order, so the row that was double-clicked can
  // be handed to BoxOfLine.
  for (const std::string& line : state.BoxLines) boxList_->addItem(platform::ToQString(line));
}

void BBTEAMREPORTS::OpenCard(const TeamGrid& rows, int row) {
  const int slot = rows.SlotOf(row);
  // Slot 0 means the row has no player behind it, so no card opens and no shared state is touched.
  if (slot == 0) return;
  TeamReportsState& state = TeamReports();
  store::Cursors& cursor = store::Cursor();
  // The card is opened on side 1, so the team on show is put there and the cursor pointed at that
  // side and slot.
  store::Sides().SideTeam[1] = cursor.CurrentTeam;
  cursor.CurrentSide = 1;
  cursor.PlayerSlot = slot;
  state.KeepOnActivate = true;
  // The card steps through the players in the grid's order.
  std::vector<int>& order = teams::RosterScreen().ListSlotMap;
  order.clear();
  // Starts at 1 to leave out the headings. The order is that of the sorted grid, not of the
  // roster.
  for (int r = 1; r < rows.Rows(); ++r) order.push_back(rows.SlotOf(r));
  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  // Starts from a blank request, so nothing left from another opening of the card applies here; it
  // is blanked again afterwards.
  request = gamescreen::PlayerWindowRequest{};
  request.SelectedPlayerSlot = slot;
  // A full copy, because stepping through players can move the shared cursor. Since cursor is a
  // reference, the assignment after the call restores the shared one.
  const store::Cursors kept = cursor;
  teams::ShowBBPLAYER();
  cursor = kept;
  request = gamescreen::PlayerWindowRequest{};
  // This window stays visible behind the card, so no show event comes when the card closes; the
  // refresh has to be asked for.
  FormActivate();
}

void BBTEAMREPORTS::OpenBox(int row) {
  TeamReportsState& state = TeamReports();
  state.KeepOnActivate = true;
  const std::optional<ListedBox> box = BoxOfLine(row);
  // Lines without a box score behind them end here, before the game facts are changed.
  if (!box) return;
  store::Cursors& cursor = store::Cursor();
  // Noted now, since opening the box can load other clubs; afterwards this team is loaded into
  // side 1 again and the cursor pointed at it.
  const int team = cursor.CurrentTeam;
  store::GameFacts& facts = store::CurrentGameFacts();
  // The facts describe a finished game outside the playoffs, and they have to be set before the
  // box opens.
  facts.PlayoffGame = false;
  facts.GameInProgress = false;
  facts.CurrentScheduleGame = box->Game;
  season::OpenPlayedGameBox(box->BoxFile, box->LayoutMarker, {.ShortTextFirst = false, .KeepCurrentTeam = true});
  Load(team, 1);
  store::PointCursorAt(team, 1);
  FormActivate();
}

void BBTEAMREPORTS::ExportCsv() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CsvGrid grid = BatterCsv(Load);
  // The wait cursor covers the building of the grid and is taken off before the CSV window opens
  // for the user.
  QApplication::restoreOverrideCursor();
  TeamReports().KeepOnActivate = true;
  // The grid is moved into the window and must not be used after this call.
  ShowBBCsv(std::move(grid));
  // "All Teams" leaves the last team loaded: the chosen team comes back.
  if (TeamReports().AllTeams) ChooseTeam(teamList_->currentRow(), Load);
  ShowTeam();
}

void BBTEAMREPORTS::ViewPrint() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // While the report is made, a double-click in the batting grid must not open a card on rows that
  // may be changing.
  batters_->setEnabled(false);
  // Noted before the report runs, so the selection below follows the choice it was started with.
  const bool allTeams = TeamReports().AllTeams;
  ViewPrintTeamReport(Load);
  batters_->setEnabled(true);
  QApplication::restoreOverrideCursor();
  filling_ = true;
  // Selects the last team in the list, in contrast to ExportCsv, which loads the chosen one again.
  // With filling_ set, the selection loads nothing.
  if (allTeams) teamList_->setCurrentRow(teamList_->count() - 1);
  // The lists are set again from the state, so they match the kinds of the tables now held there.
  battingList_->setCurrentIndex(static_cast<int>(TeamReports().Batting));
  pitchingList_->setCurrentIndex(static_cast<int>(TeamReports().Pitching));
  filling_ = false;
  ShowTeam();
}

void BBTEAMREPORTS::ViewPrintGameScores() {
  TeamReports().KeepOnActivate = true;
  batters_->setEnabled(false);
  batters_->hide();
  WriteGameScores();
  SetTeamHeadline();
  // The kind picks the one-team header in the report window. Closing that window clears it, so it
  // must be set before each showing.
  Report().ReportKind = "TEAM";
  StatReportXXX();
  // The report may have replaced the shared tables and game list, so both are built again before
  // ShowTeam draws them.
  DisplayTeam();
  BuildBoxList();
  batters_->setEnabled(true);
  batters_->show();
  ShowTeam();
}

void BBTEAMREPORTS::Exit() {
  // The ticks are stored before the window is hidden; the object itself lives on with its lists
  // and selection.
  StoreIncludeFlags();
  hide();
}

void OpenBBTEAMREPORTS() {
  // Exit hides the window; it stays loaded with its choices for the next opening.
  static QPointer<BBTEAMREPORTS> loaded;
  // The pointer turns null when the parent window destroys the dialog, so the next opening makes a
  // new one instead of using a dead object.
  if (loaded == nullptr) loaded = new BBTEAMREPORTS(QApplication::activeWindow());
  // Flags left over from the last visit are cleared, so that an opening from the menu is handled
  // as a full activation.
  TeamReports().SkipActivate = false;
  TeamReports().KeepOnActivate = false;
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

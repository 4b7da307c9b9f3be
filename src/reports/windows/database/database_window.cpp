/*
 * Builds and runs the player database dialog. The constructor makes the controls, wires their
 * signals and fills the fixed lists once; showing the window then runs `FormActivate`, which
 * refills what depends on the setup file and the league. A filter change goes from its signal
 * handler to `DisplayData`, which copies the boxes into `view_`, hands `view_` to the free
 * function that makes the listing, and has `ShowGrids` bring the widgets into line. `filling_` is
 * the shared guard: code that sets the widgets itself raises it, so that the handlers don't start
 * a listing of their own.
 */
#include "reports/windows/database/database_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "exchange/windows/openers.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/text_helpers.h"
#include "platform/twips.h"
#include "reports/csv_save.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_report.h"
#include "reports/database/display_data.h"
#include "reports/database/found_player_tools.h"
#include "reports/database/grid_sort.h"
#include "reports/database/playoff_load.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/windows/database/layout_window.h"
#include "reports/windows/grid_table_view.h"
#include "shell/database_load.h"
#include "shell/news/news_tables.h"
#include "shell/opening/season_switch.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/background_picture.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "teams/card/league_player_card.h"
#include "teams/transactions/transactions_state.h"
#include "teams/windows/player_window.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::reports {

namespace {

// The design size in pixels. `FormLoad` keeps this proportion when it sizes the window to the
// screen, and falls back to these numbers when the result doesn't fit.
constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 680;
// The `StartupScreenChoice` value that goes with a ticked "Opening Screen" box.
constexpr int kStartupDatabase = 3;

QString Q(std::string_view text) { return platform::ToQString(text); }

QComboBox* List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

QLineEdit* Text(QWidget* parent, const char* name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaximumWidth(width);
  return box;
}

// Clearing a list and adding its first entry both move the current index, so `currentIndexChanged`
// fires from here. Callers raise `filling_` first and set the index they want afterwards.
void Fill(QComboBox* list, const std::vector<std::string>& entries) {
  list->clear();
  for (const std::string& e : entries) list->addItem(Q(e));
}

// An index outside the list selects entry 0: with three entries, 2 stays 2, while 3 and -1 both
// become 0.
void SetIndex(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

// A card opened from the database: the home park of the 2010 players the
// files got wrong is corrected on the shown copy first, and a copy without a
// pitch or speed in range gets them worked out.
void ShowDatabaseCard() {
  teams::CorrectShownHomePark(store::Sides().SidePlayers(1, 1));
  teams::WorkOutShownPitches();
  teams::ShowBBPLAYER();
}

// The main window's current-league caption.
std::string MainWindowCaption() {
  // The name test is needed because this dialog has a `CurrentLabel` of its own. Without a main
  // window, the last part of the league folder serves: "leagues/1927" gives "1927".
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "BBMAIN") continue;
    if (auto* label = top->findChild<QLabel*>("CurrentLabel")) return platform::FromQString(label->text());
  }
  return store::Folders().LeagueFolder.filename().string();
}

}  // namespace

// The order matters: `BuildMenus` hangs its bar on the layout made by `BuildControls`, and
// `FormLoad` fills the lists made there.
BBVIEWDATABASE::BBVIEWDATABASE(QWidget* parent) : QDialog(parent) {
  setObjectName("BBVIEWDATABASE");
  setWindowTitle("Zephra Baseball Database ");
  BuildControls();
  BuildMenus();
  FormLoad();
}

// The lists are still empty when their signals are connected at the end, so nothing is listed
// while the window is being built.
void BBVIEWDATABASE::BuildControls() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);
  top->setSpacing(4);

  auto* league = new QHBoxLayout;
  OpeningCheck = Check(this, "OpeningCheck", "Opening Screen");
  RecentList = List(this, "RecentList");
  RecentList->setMinimumContentsLength(30);
  CurrentLabel = new QLabel("Current League", this);
  CurrentLabel->setObjectName("CurrentLabel");
  league->addWidget(OpeningCheck);
  league->addWidget(new QLabel(" Recent", this));
  league->addWidget(RecentList, 1);
  league->addWidget(CurrentLabel, 1);
  top->addLayout(league);

  auto* filter = new QGroupBox("Filter", this);
  auto* f = new QGridLayout(filter);
  f->setVerticalSpacing(2);
  ReportList = List(filter, "ReportList");
  ReportList->setMinimumContentsLength(18);
  Zlist = List(filter, "Zlist");
  TEAMlist = List(filter, "TEAMlist");
  TEAMlist->setMinimumContentsLength(12);
  BATTERPITCHERlist = List(filter, "BATTERPITCHERlist");
  PositionList = List(filter, "PositionList");
  BatsList = List(filter, "BatsList");
  ThrowsList = List(filter, "ThrowsList");
  BatMinList = List(filter, "BatMinList");
  PitchMinList = List(filter, "PitchMinList");
  FieldingMinList = List(filter, "FieldingMinList");
  FirstYearText = Text(filter, "FirstYearText", 60);
  LastYearText = Text(filter, "LastYearText", 60);
  SearchText = Text(filter, "SearchText", 160);
  AbbrevText = Text(filter, "AbbrevText", 60);
  ComboSearchCheck = Check(filter, "ComboSearchCheck", "Combo Search");
  ClearFilterCommand = Button(filter, "ClearFilterCommand", "Clear Filter");
  // A label and its control take two neighbouring grid columns, so the column numbers passed below
  // go up in steps of two.
  const auto labelled = [&](int row, int col, const char* label, QWidget* control) {
    f->addWidget(new QLabel(label, filter), row, col);
    f->addWidget(control, row, col + 1);
  };
  labelled(0, 0, "Report", ReportList);
  labelled(0, 2, "Stats", Zlist);
  labelled(0, 4, "Teams", TEAMlist);
  labelled(0, 6, "View", BATTERPITCHERlist);
  labelled(0, 8, "Positions", PositionList);
  labelled(1, 0, "Bats", BatsList);
  labelled(1, 2, "Throws", ThrowsList);
  labelled(1, 4, "Bat Min PA", BatMinList);
  labelled(1, 6, "Pitching Min", PitchMinList);
  labelled(1, 8, "Fielding Min", FieldingMinList);
  auto* years = new QHBoxLayout;
  years->addWidget(FirstYearText);
  years->addWidget(new QLabel("-", filter));
  years->addWidget(LastYearText);
  years->addStretch(1);
  f->addWidget(new QLabel("Year", filter), 2, 0);
  f->addLayout(years, 2, 1);
  labelled(2, 2, "Name: Last,First", SearchText);
  labelled(2, 4, "Team Abbrev", AbbrevText);
  f->addWidget(ComboSearchCheck, 2, 6, 1, 2);
  f->addWidget(ClearFilterCommand, 2, 8, 1, 2);
  top->addWidget(filter);

  auto* display = new QGroupBox("Display", this);
  auto* d = new QHBoxLayout(display);
  d->setContentsMargins(6, 2, 6, 2);
  PositionCheck = Check(display, "PositionCheck", "Position");
  YearCheck = Check(display, "YearCheck", "Year");
  AgeCheck = Check(display, "AgeCheck", "Age");
  RatingCheck = Check(display, "RatingCheck", "Rating");
  ValueCheck = Check(display, "ValueCheck", "Value");
  WARCheck = Check(display, "WARCheck", "WAR");
  FreeAgentCheck = Check(display, "FreeAgentCheck", "Free Agents");
  for (QCheckBox* box : {PositionCheck, YearCheck, AgeCheck, RatingCheck, ValueCheck, WARCheck, FreeAgentCheck})
    d->addWidget(box);
  d->addStretch(1);
  top->addWidget(display);

  // One table is shown as two views: this one gives the column heads, and `DATAgrid` below hides
  // its own. With its scroll bars off, the header view moves sideways only through the connection
  // to the data grid's scroll bar.
  HeaderDataGrid = new GridTableView(view_.HeaderDataGrid, "HeaderDataGrid", this);
  HeaderDataGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderDataGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderDataGrid->horizontalHeader()->setSectionsClickable(true);
  DATAgrid = new GridTableView(view_.DataGrid, "DATAgrid", this);
  DATAgrid->horizontalHeader()->hide();
  // A scroll bar that is always there leaves the columns the same room for a short listing as for
  // a long one.
  DATAgrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DATAgrid->setStyleSheet("QTableView { background-color: white; } QTableView::item { padding: 0px; }");
  top->addWidget(HeaderDataGrid);
  top->addWidget(DATAgrid, 1);
  NotAllPlayersDisplayedLabel = new QLabel(kNotAllPlayersCaption, this);
  NotAllPlayersDisplayedLabel->setObjectName("NotAllPlayersDisplayedLabel");
  NotAllPlayersDisplayedLabel->hide();
  top->addWidget(NotAllPlayersDisplayedLabel);

  // The stat key floats over the grid, one line a column.
  KeyPicture = new QFrame(this);
  // The frame is put in no layout, so its size and place are set by hand in `ShowGrids` and
  // `eventFilter`.
  KeyPicture->setObjectName("KeyPicture");
  KeyPicture->setFrameShape(QFrame::Box);
  KeyPicture->setAutoFillBackground(true);
  auto* key = new QVBoxLayout(KeyPicture);
  auto* keyTitle = new QHBoxLayout;
  auto* label15 = new QLabel("Stat Key", KeyPicture);
  label15->setObjectName("Label15");
  Label16 = new QLabel("X", KeyPicture);
  Label16->setObjectName("Label16");
  Label16->setCursor(Qt::PointingHandCursor);
  // A `QLabel` has no clicked signal; presses on this label and on `Label17` are caught in
  // `eventFilter`.
  Label16->installEventFilter(this);
  keyTitle->addWidget(label15);
  keyTitle->addStretch(1);
  keyTitle->addWidget(Label16);
  key->addLayout(keyTitle);
  KeyLines = new QLabel(KeyPicture);
  KeyLines->setObjectName("KeyLines");
  KeyLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  KeyLines->setTextFormat(Qt::PlainText);
  key->addWidget(KeyLines);
  KeyPicture->hide();

  auto* bottom = new QHBoxLayout;
  auto* print = new QGroupBox("Print/Disk", this);
  auto* p = new QHBoxLayout(print);
  p->setContentsMargins(6, 2, 6, 2);
  PRINTCommand = Button(print, "PRINTCommand", "&View/Print");
  PrintMaxList = List(print, "PrintMaxList");
  p->addWidget(PRINTCommand);
  p->addWidget(new QLabel("Print Max", print));
  p->addWidget(PrintMaxList);
  bottom->addWidget(print);
  CsvCommand = Button(this, "CsvCommand", "CSV");
  Command1 = Button(this, "Command1", "Refresh");
  PreferencesCommand = Button(this, "PreferencesCommand", "Layout");
  Label17 = new QLabel(" View Stat Key ", this);
  Label17->setObjectName("Label17");
  Label17->setFrameShape(QFrame::Panel);
  Label17->setCursor(Qt::PointingHandCursor);
  Label17->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Label17->installEventFilter(this);
  EXITCommand = Button(this, "EXITCommand", "E&xit");
  bottom->addWidget(CsvCommand);
  bottom->addWidget(Command1);
  bottom->addWidget(PreferencesCommand);
  bottom->addStretch(1);
  bottom->addWidget(Label17);
  bottom->addWidget(EXITCommand);
  top->addLayout(bottom);

  // Keeps the heads above their columns when the data grid is scrolled sideways.
  connect(DATAgrid->horizontalScrollBar(), &QScrollBar::valueChanged, HeaderDataGrid->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(HeaderDataGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    HeaderClick(view_, store::Setup(), col);
    ShowGrids();
  });
  // The view's rows count from 0 and the player rows of `DataGrid` from 1, so a double click on
  // the first line shown opens row 1.
  connect(DATAgrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenCard(index.row() + 1); });

  // Wires a filter list: `store` records the new index, then the players are listed again. An
  // index below 0 comes from a list being emptied and is ignored. With `save` false the choice
  // stays in memory until something else writes the setup file, `Exit` at the latest when the
  // window is left that way.
  const auto onList = [this](QComboBox* list, auto store, bool save) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, store, save](int index) {
      if (filling_ || index < 0) return;
      store(index);
      if (save) store::SaveSetupFile();
      DisplayData();
    });
  };
  // One assignment feeds two places: the view's own index and a byte in the setup, kept separately
  // for each layout. Picking "Switch", entry 3, sets `view_.BatsList` to 3 and the current
  // layout's `DatabaseBatsChoices` to 3.
  onList(BatsList, [this](int i) { store::Setup().DatabaseBatsChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.BatsList = i); }, false);
  onList(ThrowsList, [this](int i) { store::Setup().DatabaseThrowsChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.ThrowsList = i); }, false);
  onList(PositionList, [this](int i) { store::Setup().DatabasePositionChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.PositionList = i); }, false);
  onList(BATTERPITCHERlist, [this](int i) { store::Setup().DatabaseBatterPitcherChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.BatterPitcherList = i); }, false);
  onList(BatMinList, [this](int i) { store::Setup().DatabaseBatMinChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.BatMinList = i); }, false);
  onList(PitchMinList, [this](int i) { store::Setup().DatabasePitchMinChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.PitchMinList = i); }, false);
  onList(FieldingMinList, [this](int i) { store::Setup().DatabaseFieldingMinChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.FieldingMinList = i); }, true);
  // No new listing is needed here: `PrintReport` reads the list's text when it runs.
  connect(PrintMaxList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_ || i < 0) return;
    store::Setup().DatabasePrintMaxChoices[view_.CurrentLayout] = static_cast<std::uint8_t>(view_.PrintMaxList = i);
  });
  // The list counts from 0, the stat sets and the saved choice from 1: "Replay" is entry 1 and
  // stat set 2.
  connect(Zlist, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_ || i < 0) return;
    view_.Zlist = i;
    view_.StatSet = i + 1;
    store::Setup().DatabaseZChoice = static_cast<std::uint8_t>(i + 1);
    store::SaveSetupFile();
    // Under this league rule the pick is overruled and "Replay" put back, whatever was chosen. The
    // blocker keeps that index change from running this handler again inside itself.
    if (store::League().LeagueRules.HideRealStats == 1) {
      view_.StatSet = 2;
      view_.Zlist = 1;
      const QSignalBlocker quiet(Zlist);
      Zlist->setCurrentIndex(1);
    }
    DisplayData();
  });
  connect(TEAMlist, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) ChooseTeams(i);
  });
  connect(ReportList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_ || i < 0) return;
    // `ChooseLayout` works from `view_`, which may still hold the box values of an earlier
    // listing, so the boxes are read first.
    ReadBoxes();
    ChooseLayout(view_, store::Setup(), i);
    ShowGrids();
  });
  // `activated` fires only when the user picks an entry, so filling this list or setting its text
  // from code never opens a league.
  connect(RecentList, &QComboBox::activated, this, [this](int i) { OpenRecentLeague(RecentList->itemText(i)); });
  // These boxes are passed over while the grid has no player row; a row count of 1 means that
  // nothing is listed.
  for (QCheckBox* box : {PositionCheck, YearCheck, AgeCheck, RatingCheck, ValueCheck, WARCheck})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (!filling_ && view_.DataGrid.Rows() > 1) DisplayData();
    });
  // Listed again even when the grid is empty, unlike the boxes above, since this change can bring
  // players into an empty listing.
  connect(FreeAgentCheck, &QCheckBox::toggled, this, [this] {
    if (!filling_) DisplayData();
  });
  // Ticking this doesn't list anything by itself; the choice counts from the next listing on.
  connect(ComboSearchCheck, &QCheckBox::toggled, this, [this](bool on) { view_.Boxes.ComboSearch = on; });
  for (QLineEdit* box : {SearchText, AbbrevText})
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!filling_) DisplayData();
    });
  // A year is acted on only once it is plausible. Typing 1927 passes through 1, 19 and 192 without
  // a listing, and the fourth digit starts one.
  for (QLineEdit* box : {FirstYearText, LastYearText})
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
      const int year = text.trimmed().toInt();
      if (!filling_ && year >= 1880 && year <= 2100) DisplayData();
    });
  connect(ClearFilterCommand, &QPushButton::clicked, this, [this] {
    // One listing for the four boxes emptied.
    filling_ = true;
    for (QLineEdit* box : {SearchText, AbbrevText, FirstYearText, LastYearText}) box->clear();
    filling_ = false;
    DisplayData();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    // The "Stats" list has entries for sets 1 and 2 only, so a higher set goes back to 1, "Real".
    if (view_.StatSet > 2) view_.StatSet = 1;
    view_.RefreshRequested = true;
    DisplayData();
  });
  // Unticking clears the startup choice only if it is this window, so another startup screen stays
  // as chosen. The setup file is written only when the value has really changed.
  connect(OpeningCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    std::uint8_t& choice = store::Setup().StartupScreenChoice;
    const std::uint8_t was = choice;
    if (on) choice = kStartupDatabase;
    else if (choice == kStartupDatabase) choice = 0;
    if (choice != was) store::SaveSetupFile();
  });
  connect(EXITCommand, &QPushButton::clicked, this, [this] { Exit(); });
  connect(PRINTCommand, &QPushButton::clicked, this, [this] { PrintReport(); });
  connect(CsvCommand, &QPushButton::clicked, this, [this] { CopyToCsv(); });
  connect(PreferencesCommand, &QPushButton::clicked, this, [this] { OpenLayoutEditor(); });
  // Enter in a filter box only filters: the first button would be "Clear Filter".
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void BBVIEWDATABASE::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* tools = bar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  // Adds one entry to the Tools menu; the handler may be any callable, and its connection ends
  // with this window.
  const auto entry = [&](const char* name, const char* text, auto handler) {
    QAction* action = tools->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  // `Rows()` counts row 0, which is no player, hence the 1 taken off. The copy is cut to the
  // shorter of the listing and `FoundPlayers`: with 3 grid rows and 10 found entries, the first 2
  // are exported.
  entry("ExportMenu", "Export Found Players", [this] {
    if (const int count = view_.DataGrid.Rows() - 1; count > 0)
      exchange::OpenBbExportDataBasePlayers(std::vector<int>(
          view_.FoundPlayers.begin(), view_.FoundPlayers.begin() + std::min<std::size_t>(view_.FoundPlayers.size(), count)));
    else
      platform::Tell(kNoPlayersFound);
  });
  entry("ReleaseMenu", "Release Found Players", [this] { RunFoundPlayersTool(true); });
  entry("DeleteMenu", "Delete Found Players", [this] { RunFoundPlayersTool(false); });
  entry("ImportPlayersMenu", "Import Players", [this] { ImportPlayers(); });
}

// Runs once for each window made, unlike `FormActivate`, and so fills only the lists whose entries
// don't depend on the league.
void BBVIEWDATABASE::FormLoad() {
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  designWidth_ = kDesignWidth;
  designHeight_ = kDesignHeight;
  int width = kDesignWidth;
  int height = kDesignHeight;
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QSize available = screen->availableSize();
    // The height is 94% of the usable screen, and the width follows in proportion: 1920 by 1040
    // gives 977 high and 977 * 960 / 680 = 1379 wide. Multiplying before dividing matters in whole
    // numbers, as 960 / 680 alone would be 1. On an upright 1080 by 1920 screen the width comes to
    // 2546, too wide, and the design size is used.
    height = static_cast<int>(0.94 * available.height());
    width = height * kDesignWidth / kDesignHeight;
    if (width > available.width() || height > available.height()) {
      width = kDesignWidth;
      height = kDesignHeight;
    }
  }
  resize(width, height);
  store::LoadSetupFile();
  narration::LoadReportNames();
  store::SaveSetupFile();
  narration::LoadStatNames();
  view_.Cells.reset();
  filling_ = true;
  // "All" takes entry 0, so that entries 1 to 9 equal the position numbers.
  std::vector<std::string> positions = {"All"};
  for (int p = 1; p <= 9; ++p) positions.push_back(narration::Names().PositionAbbreviations[p]);
  Fill(PositionList, positions);
  Fill(BATTERPITCHERlist, {"Batters", "Pitchers", "All"});
  Fill(BatsList, {"All", "Left", "Right", "Switch"});
  Fill(ThrowsList, {"All", "Left", "Right"});
  Fill(PrintMaxList, std::vector<std::string>(std::begin(kPrintMaxTexts), std::end(kPrintMaxTexts)));
  filling_ = false;
  if (view_.StatSet > 2) view_.StatSet = 1;
}

// An entry's index is its layout number, which is what `ChooseLayout` is given, so no layout may
// be skipped here. The refill loses the selection, and callers set it again.
void BBVIEWDATABASE::FillReportList() {
  std::vector<std::string> names;
  for (int n = 0; n < kDatabaseLayouts; ++n) names.emplace_back(store::Setup().ReportLayoutNames[n].Raw());
  Fill(ReportList, names);
}

// Takes what the listings need from the league in memory, so after a change of league it must run
// once the new one is loaded.
void BBVIEWDATABASE::LoadLeagueExtras() {
  for (const int team : store::kTeamNumbers) store::LoadManagerRecords(team);
  const auto& tables = shell::News().TestValueTables;
  for (std::size_t group = 1; group <= 2; ++group)
    view_.ReplayRates[group] = {tables[0][group], tables[1][group], tables[2][group], tables[4][group]};
  // Both hold figures worked out for the players of the league shown before; kept, they would be
  // mixed into the new league's listing.
  view_.ParkRunRatios.clear();
  view_.ValuesByPlayer.clear();
  LoadDatabasePlayoffStats(view_);
  CurrentLabel->setText(Q(" " + MainWindowCaption() + " "));
}

// Runs each time the window is opened. The handlers stay silent throughout, so whatever they would
// have stored in `view_` is set here by hand, and one listing is made at the end.
void BBVIEWDATABASE::FormActivate() {
  store::SetupRecord& setup = store::Setup();
  filling_ = true;
  for (QComboBox* list : {ReportList, RecentList}) platform::SetFieldBackColor(list, store::kFormBackColor);
  OpeningCheck->setChecked(setup.StartupScreenChoice == kStartupDatabase);
  RecentList->clear();
  const auto& recent = store::DataTree().RecentLeagues;
  for (int i = 1; i <= 50; ++i)
    if (platform::Trimmed(recent[i]).size() > 3) RecentList->addItem(Q(recent[i]));
  // In a list that can't be edited this selects the matching entry, and changes nothing if there
  // is none.
  RecentList->setCurrentText(Q(store::Folders().LeagueFolder.string()));
  view_.Loading = true;
  store::LoadSetupFile();
  LoadLeagueExtras();
  Fill(Zlist, {"Real", "Replay"});
  // An unset or odd value becomes 1, so the index one line down is either 0 or 1.
  if (setup.DatabaseZChoice != 1 && setup.DatabaseZChoice != 2) setup.DatabaseZChoice = 1;
  Zlist->setCurrentIndex(setup.DatabaseZChoice - 1);
  view_.Zlist = setup.DatabaseZChoice - 1;
  view_.StatSet = setup.DatabaseZChoice;
  teams_ = BuildTeamList(true);
  Fill(TEAMlist, teams_.Texts);
  // The choice may have been saved in a league with more teams; an index past this list falls back
  // to entry 0.
  const int teamChoice = setup.DatabaseTeamChoice < TEAMlist->count() - 1 ? setup.DatabaseTeamChoice : 0;
  TEAMlist->setCurrentIndex(teamChoice);
  // Called directly, because the `TEAMlist` handler does nothing while `filling_` is up.
  SelectTeams(teams_, teamChoice);
  Fill(BatMinList, std::vector<std::string>(kBatMinTexts.begin(), kBatMinTexts.end()));
  Fill(PitchMinList, {"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"});
  std::vector<std::string> fielding = {"None"};
  static constexpr const char* kLevels[] = {"1 Game at ",    "25 Games at ",  "50 Games at ", "75 Games at ",
                                            "100 Games at ", "125 Games at ", "150 Games at "};
  // Seven levels for each position follow "None", 64 entries in all. An entry's index is 1 + 7 *
  // (position - 1) + level, with levels counted from 0: "100 Games at" position 6 is 1 + 35 + 4 =
  // 40. Changing the levels changes what a saved index means.
  for (int p = 1; p <= 9; ++p)
    for (const char* level : kLevels) fielding.push_back(level + narration::Names().PositionAbbreviations[p]);
  Fill(FieldingMinList, fielding);
  FillReportList();
  // The saved byte is used as a layout number, so it is held within the layouts there are.
  const int layout = std::clamp<int>(setup.DatabaseReportChoice, 0, kDatabaseLayouts - 1);
  ReportList->setCurrentIndex(layout);
  filling_ = false;
  if (view_.StatSet > 2) view_.StatSet = 1;
  view_.Loading = false;
  ReadBoxes();
  ChooseLayout(view_, setup, layout);
  ShowGrids();
}

// The boxes are read even when no listing follows, so `view_` is up to date for whoever lists
// next. The `reports::` below is needed, since this member hides the free function of the same
// name.
void BBVIEWDATABASE::DisplayData() {
  ReadBoxes();
  if (filling_ || view_.Loading) return;
  reports::DisplayData(view_, store::Setup());
  ShowGrids();
}

void BBVIEWDATABASE::ReadBoxes() {
  // The values are matched to the fields by position. All of them are bool, so two swapped boxes
  // would still compile and quietly trade meanings.
  view_.Boxes = {PositionCheck->isChecked(), YearCheck->isChecked(), AgeCheck->isChecked(),
                 RatingCheck->isChecked(),   ValueCheck->isChecked(), WARCheck->isChecked(),
                 FreeAgentCheck->isChecked(), ComboSearchCheck->isChecked()};
  view_.FirstYearText = platform::FromQString(FirstYearText->text());
  view_.LastYearText = platform::FromQString(LastYearText->text());
  view_.SearchText = platform::FromQString(SearchText->text());
  view_.AbbrevText = platform::FromQString(AbbrevText->text());
  view_.SalaryScale = store::League().LeagueRules.SalaryScale;
  // The width the columns are laid out for; `ShowGrids` takes it over as the base for later
  // scaling.
  view_.WindowWidth = width();
  view_.DesignWidth = designWidth_;
}

// Brings the lists into line with `view_`, which a change of layout may have altered. Without the
// guard, an index that moves would start another listing from inside `ShowGrids`. `filling_` ends
// up false whatever it was before, so this must not be called in the middle of a fill.
void BBVIEWDATABASE::ShowLayoutChoices() {
  filling_ = true;
  SetIndex(BatsList, view_.BatsList);
  SetIndex(ThrowsList, view_.ThrowsList);
  SetIndex(PositionList, view_.PositionList);
  SetIndex(PrintMaxList, view_.PrintMaxList);
  SetIndex(BATTERPITCHERlist, view_.BatterPitcherList);
  SetIndex(BatMinList, view_.BatMinList);
  SetIndex(PitchMinList, view_.PitchMinList);
  SetIndex(FieldingMinList, view_.FieldingMinList);
  SetIndex(Zlist, view_.Zlist);
  filling_ = false;
}

// The scale is 1 when the boxes were read at the present width. After a resize, a click on a
// column head gets here without reading them: listed at 960 and now 1200 wide, the columns are
// shown at 1.25. The lower bound of 1 prevents a division by zero.
void BBVIEWDATABASE::ShowGrids() {
  ShowLayoutChoices();
  listedWidth_ = view_.WindowWidth;
  HeaderDataGrid->Show(static_cast<double>(width()) / std::max(1, listedWidth_));
  DATAgrid->Show(static_cast<double>(width()) / std::max(1, listedWidth_));
  // Just the height of the heads and the frame, which leaves no room for body rows.
  HeaderDataGrid->setFixedHeight(HeaderDataGrid->horizontalHeader()->sizeHint().height() + 2 * HeaderDataGrid->frameWidth());
  NotAllPlayersDisplayedLabel->setVisible(view_.NotAllPlayersDisplayed);
  QStringList key;
  for (const std::string& line : view_.KeyLines) key << Q(line);
  KeyLines->setText(key.join("\n"));
  // Outside any layout, the frame doesn't grow or shrink with its text by itself.
  KeyPicture->adjustSize();
}

// The choice goes into the setup in memory only; `Exit` writes it to the file.
void BBVIEWDATABASE::ChooseTeams(int index) {
  SelectTeams(teams_, index);
  store::Setup().DatabaseTeamChoice = static_cast<std::uint8_t>(index);
  DisplayData();
}

// If the league isn't chosen, nothing here changes. Otherwise its data is loaded before the extras
// and the team list are built from it, and the selection returns to entry 0, because a team's
// index in the old league means nothing in the new one.
void BBVIEWDATABASE::OpenRecentLeague(const QString& folder) {
  if (!shell::ChooseLeague(platform::FromQString(folder))) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  shell::LoadDataBase();
  LoadLeagueExtras();
  filling_ = true;
  teams_ = BuildTeamList(false);
  Fill(TEAMlist, teams_.Texts);
  TEAMlist->setCurrentIndex(0);
  filling_ = false;
  SelectTeams(teams_, 0);
  DisplayData();
  QApplication::restoreOverrideCursor();
}

void BBVIEWDATABASE::OpenCard(int row) {
  store::GridTable& grid = view_.DataGrid;
  if (row < 1 || row >= grid.Rows()) return;
  // The last column of each row carries the player's number, so the card is right however the rows
  // are sorted.
  const int player = static_cast<int>(store::Val(grid.Cell(row, grid.Cols() - 1)));
  // Combined lines live only in memory: no card of their own.
  if (player <= 0 || player > store::CountLeaguePlayers()) return;
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  if (p.Team >= 1 && p.Team <= 80) store::LoadManagerRecords(p.Team);
  gamescreen::PlayerWindowRequest options;
  options.ViewFromLeaguePlayers = true;
  options.CardForLeaguePlayer = true;
  // The card opens on pitching from the second game pitched on: with `G` at 1 it shows the batting
  // page, with 2 the pitching page.
  options.PitchingPage = p.Pitching[1].G > 1;
  options.BattingPage = !options.PitchingPage;
  teams::ShowLeaguePlayerCard(player, options, ShowDatabaseCard);
}

// The list of players is copied before the tool runs, because the listing made at the end renews
// the found players. The database is loaded again before that listing, so that it shows the
// players as the tool left them. The wait cursor is set only after the question has been answered.
void BBVIEWDATABASE::RunFoundPlayersTool(bool release) {
  const FoundPlayersTool tool = release ? FoundPlayersTool::Release : FoundPlayersTool::Delete;
  const int count = view_.DataGrid.Rows() - 1;
  if (!ConfirmFoundPlayersTool(tool, count)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<int> players(view_.FoundPlayers.begin(),
                                 view_.FoundPlayers.begin() + std::min<std::size_t>(view_.FoundPlayers.size(), count));
  ApplyFoundPlayersTool(tool, players);
  shell::LoadDataBase();
  QApplication::restoreOverrideCursor();
  DisplayData();
}

// Prints the view as last listed; the limit is passed as the list's text, not as its index.
void BBVIEWDATABASE::PrintReport() {
  PrintDatabaseReport(view_, LayoutName(store::Setup(), view_.CurrentLayout),
                      platform::FromQString(PrintMaxList->currentText()));
}

// Copies the whole grid, including row 0 and the last column with the player numbers.
void BBVIEWDATABASE::CopyToCsv() {
  const store::GridTable& grid = view_.DataGrid;
  CsvGrid csv;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.Cell(r, c));
    csv.Cells.push_back(row);
  }
  for (int c = 0; c < grid.Cols(); ++c) csv.Widths.push_back(grid.ColWidth(c));
  ShowBBCsv(csv);
}

// The editor may have renamed layouts or changed the chosen one, so the names are filled in again
// and the layout is taken from the setup, not from `view_`.
void BBVIEWDATABASE::OpenLayoutEditor() {
  ShowBBDATAPREFERENCES(view_.CurrentLayout, this);
  filling_ = true;
  FillReportList();
  const int layout = std::clamp<int>(store::Setup().DatabaseReportChoice, 0, kDatabaseLayouts - 1);
  ReportList->setCurrentIndex(layout);
  filling_ = false;
  ReadBoxes();
  ChooseLayout(view_, store::Setup(), layout);
  ShowGrids();
}

// Imported players are aimed at the free agents. The league folder is handed over through the
// transactions state and read back from there once the import window is done.
void BBVIEWDATABASE::ImportPlayers() {
  teams::TransactionsState& t = teams::Transactions();
  t.ImportTargetTeam = store::kFreeAgentTeam;
  t.SourceLeagueFolder = store::Folders().LeagueFolder;
  teams::OpenBBImportPlayer();
  shell::LoadDataBase();
  store::Folders().LeagueFolder = t.SourceLeagueFolder;
  DisplayData();
}

// The window is hidden, not destroyed, so the next opening finds it with its filter boxes as they
// were. The index checks keep -1, an empty list, from being stored as 255.
void BBVIEWDATABASE::Exit() {
  view_.FoundPlayers.clear();
  view_.ComboPlayers.clear();
  store::SetupRecord& setup = store::Setup();
  if (ReportList->currentIndex() >= 0) setup.DatabaseReportChoice = static_cast<std::uint8_t>(ReportList->currentIndex());
  if (TEAMlist->currentIndex() >= 0) setup.DatabaseTeamChoice = static_cast<std::uint8_t>(TEAMlist->currentIndex());
  store::SaveSetupFile();
  hide();
}

void BBVIEWDATABASE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. They must not reset the lists and the listing.
  if (!event->spontaneous()) FormActivate();
}

void BBVIEWDATABASE::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The columns were sized for the width they were listed at; they follow
  // the window as it is resized.
  if (listedWidth_ > 0) {
    const double scale = static_cast<double>(width()) / listedWidth_;
    HeaderDataGrid->Lay(scale);
    DATAgrid->Lay(scale);
  }
}

// `Label17` opens the stat key and closes it if it is already open, while `Label16`, the X on the
// key, only closes it. Returning true ends the handling of the press here.
bool BBVIEWDATABASE::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || (watched != Label17 && watched != Label16))
    return QDialog::eventFilter(watched, event);
  if (watched == Label16 || KeyPicture->isVisible()) {
    KeyPicture->hide();
    return true;
  }
  // Sized before it is moved, since centring the key over the grid uses its width.
  KeyPicture->adjustSize();
  const QRect grid = DATAgrid->geometry();
  KeyPicture->move(grid.center().x() - KeyPicture->width() / 2, grid.top() + 100 / platform::kTwipsPerPixel);
  KeyPicture->show();
  // Puts the key above the grids, which are its siblings in the same window.
  KeyPicture->raise();
  return true;
  return QDialog::eventFilter(watched, event);
}

// One window is kept and reused. The `QPointer` turns null when the parent destroys the dialog, so
// the next call makes a new one instead of using a dead pointer. The parent counts only at that
// moment: the active window or, if there is none, the main window found by its name.
void OpenBBVIEWDATABASE() {
  static QPointer<BBVIEWDATABASE> loaded;
  // Loaded with the main window, and unloaded with it.
  QWidget* parent = QApplication::activeWindow();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (parent == nullptr && top->objectName() == "BBMAIN") parent = top;
  if (loaded == nullptr) loaded = new BBVIEWDATABASE(parent);
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

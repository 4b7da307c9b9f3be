/*
 * Runs the encyclopedia browser, a dialog whose filter boxes, lists and tabs choose a query and
 * whose grids show the result. A refresh, a tab change or a click on a season collects the
 * controls into one EncyclopediaBoxes value, hands it to the report routine for the tab, writes
 * the value back and redraws. The grid data lives in members that the views are built over, so
 * handlers change the data first and call Show afterwards. Controls must exist before the canvas
 * and FormLoad use them. Leaving only hides the dialog, so its contents last until the next
 * opening, when FormActivate refreshes what other windows may have changed.
 */
#include "reports/windows/encyclopedia/encyclopedia_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/text_helpers.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "reports/encyclopedia/career_build.h"
#include "reports/encyclopedia/grids/career_display.h"
#include "reports/encyclopedia/records/career_leaders.h"
#include "reports/encyclopedia/encyclopedia_frame.h"
#include "reports/encyclopedia/filter_controls.h"
#include "reports/encyclopedia/grids/grid_columns.h"
#include "reports/encyclopedia/tools/maintenance.h"
#include "reports/encyclopedia/records/record_reports.h"
#include "reports/encyclopedia/grids/season_layouts.h"
#include "reports/encyclopedia/tools/seasons_list.h"
#include "reports/encyclopedia/grids/stat_reports.h"
#include "reports/encyclopedia/records/team_records.h"
#include "reports/encyclopedia/grids/team_season_display.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/windows/encyclopedia/encyclopedia_add_window.h"
#include "reports/windows/encyclopedia/delete_year_window.h"
#include "reports/windows/encyclopedia/player_names_window.h"
#include "reports/windows/encyclopedia/team_abbreviations_window.h"
#include "reports/windows/encyclopedia/encyclopedia_names_window.h"
#include "reports/windows/grid_table_view.h"
#include "reports/windows/openers.h"
#include "store/setup/background_picture.h"
#include "store/setup/edition.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// The layout is written in twips on a fixed design area; StartSize and Scale relate the real
// window to this width and height.
constexpr int kDesignWidth = 15360;
constexpr int kDesignHeight = 11400;
constexpr int kTop = 360;  // below the menu bar
constexpr int kFilterTop = kTop + 1320;
constexpr int kRowStep = 340;
constexpr int kMinimumsTop = kFilterTop + 2500;

// The minimum boxes in two columns, batting above pitching: box, its label,
// caption; an empty entry leaves its place free.
constexpr const char* kMinimumBoxes[][3] = {
    {"ABText", "ABLabel", "AB"},         {"Rtext", "RLabel", "R"},
    {"Htext", "HLabel", "H"},            {"DText", "DLabel", "2B"},
    {"TText", "TLabel", "3B"},           {"HRText", "HRLabel", "HR"},
    {"RBItext", "RBILabel", "RBI"},      {"SBtext", "SBLabel", "SB"},
    {"AvgText", "AvgLabel", "Avg"},      {nullptr, nullptr, nullptr},
    {"Gtext", "GLabel", "G"},            {"IPText", "IPLabel", "IP"},
    {"WINText", "WINLabel", "Wins"},     {"LOSSText", "LOSSLabel", "Losses"},
    {"SAVEText", "SAVELabel", "Saves"},  {"CGtext", "CGLabel", "CG"},
    {"KText", "KLabel", "K"},            {"BBtext", "BBLabel", "BB"},
    {"ERAText", "ERALabel", "Max ERA"},
};

// The names repeat the object names given in BuildControls and BuildMenus, so a rename has to be
// made in both places. RecordsFoundLabel and PleaseWaitLabel share one rectangle and are meant to
// be visible in turn.
constexpr platform::DesignRect kRects[] = {
    {"MenuBar", 0, 0, kDesignWidth, 330},
    {"Label1", 120, kTop, 2600, 260},
    {"EncyclopediaList", 120, kTop + 270, 2600, 330},
    {"Label3", 2820, kTop, 1450, 260},
    {"SeasonCareerList", 2820, kTop + 270, 1450, 330},
    {"Label26", 4370, kTop, 1250, 260},
    {"Zlist", 4370, kTop + 270, 1250, 330},
    {"Label5", 5720, kTop, 1900, 260},
    {"ReportList", 5720, kTop + 270, 1900, 330},
    {"Label6", 7720, kTop, 3200, 260},
    {"SeasonsIncludedList", 7720, kTop + 270, 3200, 900},
    {"Label7", 11020, kTop, 1350, 260},
    {"MaxRecordList", 11020, kTop + 270, 800, 330},
    {"Label8", 12420, kTop, 900, 260},
    {"MaxFieldingRecordList", 12420, kTop + 270, 800, 330},
    {"OpeningCheck", 13320, kTop + 270, 1900, 330},
    {"Command2", 120, kTop + 760, 1200, 400},
    {"Command4", 1400, kTop + 760, 1200, 400},
    {"Command3", 2680, kTop + 760, 1200, 400},
    {"CsvCommand", 3960, kTop + 760, 900, 400},
    {"Command1", 4940, kTop + 760, 1000, 400},
    {"RecordsFoundLabel", 11020, kTop + 760, 4220, 400},
    {"PleaseWaitLabel", 11020, kTop + 760, 4220, 400},
    {"Frame1", 120, kFilterTop - 200, 3360, 6800},
    {"Label2", 240, kFilterTop + 100, 1100, 300},
    {"FirstText", 1400, kFilterTop + 100, 1950, 300},
    {"Label4", 240, kFilterTop + 100 + kRowStep, 1100, 300},
    {"LastText", 1400, kFilterTop + 100 + kRowStep, 1950, 300},
    {"Label9", 240, kFilterTop + 100 + 2 * kRowStep, 1100, 300},
    {"AbbrevText(1)", 1400, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"AbbrevText(2)", 1730, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"AbbrevText(3)", 2060, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"AbbrevText(4)", 2390, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"AbbrevText(5)", 2720, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"AbbrevText(6)", 3050, kFilterTop + 100 + 2 * kRowStep, 300, 300},
    {"Label10", 240, kFilterTop + 100 + 3 * kRowStep, 1100, 300},
    {"FirstYearText", 1400, kFilterTop + 100 + 3 * kRowStep, 800, 300},
    {"Label11", 2260, kFilterTop + 100 + 3 * kRowStep, 280, 300},
    {"LastYearText", 2550, kFilterTop + 100 + 3 * kRowStep, 800, 300},
    {"ComboSearchCheck", 240, kFilterTop + 100 + 4 * kRowStep, 3000, 300},
    {"Label12", 240, kFilterTop + 100 + 5 * kRowStep, 1100, 300},
    {"PositionList", 1400, kFilterTop + 100 + 5 * kRowStep, 1950, 320},
    {"FldGLabel", 240, kFilterTop + 100 + 6 * kRowStep, 700, 300},
    {"FldGText", 950, kFilterTop + 100 + 6 * kRowStep, 700, 300},
    {"Label13", 1750, kFilterTop + 100 + 6 * kRowStep, 300, 300},
    {"FldEText", 2100, kFilterTop + 100 + 6 * kRowStep, 700, 300},
    {"Frame2", 180, kMinimumsTop, 3240, 3900},
    {"EncTab", 3600, kTop + 1320, 11640, kDesignHeight - kTop - 1440},
};

// Joins the fixed rectangles with computed ones for the minimum boxes, so adding a pair to
// kMinimumBoxes places it without a new entry in kRects.
std::vector<platform::DesignRect> DesignRects() {
  std::vector<platform::DesignRect> rects(std::begin(kRects), std::end(kRects));
  for (std::size_t i = 0; i < std::size(kMinimumBoxes); ++i) {
    // The skipped entry still uses up an index, which is what makes "G" (index 10) start a new row
    // in the left column.
    if (kMinimumBoxes[i][0] == nullptr) continue;
    // Two entries share a row. "HRText" has index 5, so it lies in row 2 of the right column: top
    // 4180 + 300 + 2 * 340 = 5160, left 1850.
    const int top = kMinimumsTop + 300 + static_cast<int>(i / 2) * kRowStep;
    const int left = i % 2 == 0 ? 300 : 1850;
    // The last entry stands alone in its row, so its wider label and shifted box can reach past
    // 1850 without covering a neighbour.
    const bool wide = i + 1 == std::size(kMinimumBoxes);  // "Max ERA" needs room
    rects.push_back({kMinimumBoxes[i][1], left, top, wide ? 900 : 600, 300});
    rects.push_back({kMinimumBoxes[i][0], left + (wide ? 950 : 620), top, 850, 300});
  }
  return rects;
}

// Returns the control with its own type, so creating, naming and storing it fit in one expression.
// The object name is also what findChild looks for later.
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// Takes 94 % of the usable screen height and derives the width from the design's proportions: 1080
// pixels give a height of 1015 and a width of 1015 * 15360 / 11400 = 1367. Without a screen, or
// where that width does not fit, the design size is used.
QSize StartSize() {
  const QSize design(kDesignWidth / platform::kTwipsPerPixel, kDesignHeight / platform::kTwipsPerPixel);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return design;
  const QSize available = screen->availableGeometry().size();
  const int height = static_cast<int>(0.94 * available.height());
  const int width = height * kDesignWidth / kDesignHeight;
  if (width > available.width() || height > available.height()) return design;
  return {width, height};
}

QString Q(std::string_view text) { return platform::ToQString(text); }
std::string S(const QString& text) { return platform::FromQString(text); }

constexpr int kRecordGridWidth = 5600;
// The width the team list's scaling takes as its grid's: it keeps the
// columns at their design widths, which the window's scale then fits to
// the screen like every other grid of the window.
constexpr int kTeamGridTwips = 16667;

// The record grids on loading: five columns, the heading row only.
void RecordGridHeadings(std::array<store::GridTable, 5>& grids) {
  static constexpr const char* kTitles[] = {"Player Batting", "Player Pitching", "Player Fielding", "Team Batting",
                                            "Team Pitching"};
  // Fractions of kRecordGridWidth; they add up to 0.97, and the second column, which also carries
  // the title, gets about 2912 of the 5600.
  static constexpr double kShares[] = {0.13, 0.52, 0.13, 0.16, 0.03};
  for (std::size_t i = 0; i < grids.size(); ++i) {
    // Assigning into the array element replaces the contents but keeps the object itself, so a
    // view built over it stays attached.
    grids[i] = store::GridTable(1, 5, 1);
    grids[i].Cell(0, 1) = kTitles[i];
    for (int col = 0; col < 5; ++col) grids[i].SetColWidth(col, static_cast<int>(kShares[col] * kRecordGridWidth));
  }
}

// The career leader grids before their first list: 20 % and 80 % of the width.
void CareerLeaderGridHeadings(std::array<store::GridTable, 2>& grids) {
  static constexpr const char* kTitles[] = {"Player Batting", "Player Pitching"};
  for (std::size_t i = 0; i < grids.size(); ++i) {
    grids[i] = store::GridTable(1, 2, 1);
    grids[i].Cell(0, 1) = kTitles[i];
    grids[i].SetColWidth(0, kRecordGridWidth / 5);
    // Taking the rest by subtraction makes both columns add up to the full width exactly: 1120 and
    // 4480.
    grids[i].SetColWidth(1, kRecordGridWidth - kRecordGridWidth / 5);
  }
}

}  // namespace

BBENCYCLOPEDIA::BBENCYCLOPEDIA(QWidget* parent) : QDialog(parent) {
  setObjectName("BBENCYCLOPEDIA");
  setWindowTitle("Baseball Encyclopedia");
  // Setting the current tab in FormLoad may emit currentChanged; while this flag is set, no query
  // runs from it.
  loading_ = true;
  BuildControls();
  BuildMenus();
  resize(StartSize());
  // Static, so the list is built once and outlives every canvas that is given it.
  static const std::vector<platform::DesignRect> rects = DesignRects();
  canvas_ = new platform::ScaledCanvas(this, kDesignWidth, kDesignHeight, rects);
  // Comes after the canvas and the menus because it fills the lists and draws the grids, which
  // need all controls in place.
  FormLoad();
  loading_ = false;
}

// The lookup uses at(), so a misspelt name throws instead of quietly adding a null entry to the
// map.
QLineEdit* BBENCYCLOPEDIA::Box(const char* name) const { return boxes_.at(name); }

// Creates the controls with their object names and fills boxes_, then builds the tabs with their
// views, and connects the signals last. Items added here to SeasonCareerList therefore trigger no
// handler.
void BBENCYCLOPEDIA::BuildControls() {
  Named(new QGroupBox("Filter", this), "Frame1");
  Named(new QGroupBox("Minimums", this), "Frame2");
  const auto label = [this](const char* name, const char* caption) { return Named(new QLabel(caption, this), name); };
  const auto combo = [this](const char* name) { return Named(new QComboBox(this), name); };
  // Registers each edit box under its name; Box, ReadBoxes and WriteBoxes find the boxes only
  // through this map.
  const auto box = [this](const std::string& name) {
    auto* edit = Named(new QLineEdit(this), QString::fromStdString(name));
    boxes_[name] = edit;
    return edit;
  };
  label("Label1", "Encyclopedia");
  EncyclopediaList = combo("EncyclopediaList");
  label("Label3", "Season/Career");
  SeasonCareerList = combo("SeasonCareerList");
  SeasonCareerList->addItems({"Season", "Career"});
  label("Label26", "Statistics");
  Zlist = combo("Zlist");
  label("Label5", "Report");
  ReportList = combo("ReportList");
  label("Label6", "Seasons In Encyclopedia");
  SeasonsIncludedList = Named(new QListWidget(this), "SeasonsIncludedList");
  label("Label7", "Records Max");
  MaxRecordList = combo("MaxRecordList");
  label("Label8", "Fielding");
  MaxFieldingRecordList = combo("MaxFieldingRecordList");
  OpeningCheck = Named(new QCheckBox("Opening Screen", this), "OpeningCheck");
  Command2 = Named(new QPushButton("&Refresh", this), "Command2");
  Command4 = Named(new QPushButton("Clear Filter", this), "Command4");
  Command3 = Named(new QPushButton("View/Print", this), "Command3");
  CsvCommand = Named(new QPushButton("CSV", this), "CsvCommand");
  Command1 = Named(new QPushButton("E&xit", this), "Command1");
  RecordsFoundLabel = label("RecordsFoundLabel", "");
  // Without this the label would not paint the red or white background that ShowRecordsFound puts
  // in its palette.
  RecordsFoundLabel->setAutoFillBackground(true);
  PleaseWaitLabel = label("PleaseWaitLabel", "Building career database, please wait..");
  PleaseWaitLabel->hide();

  label("Label2", "First Name");
  box("FirstText");
  label("Label4", "Last Name");
  box("LastText");
  label("Label9", "Abbrev");
  for (int i = 1; i <= 6; ++i) box("AbbrevText(" + std::to_string(i) + ")");
  label("Label10", "Year");
  box("FirstYearText");
  label("Label11", "to");
  box("LastYearText");
  ComboSearchCheck = Named(new QCheckBox("Combo Search", this), "ComboSearchCheck");
  label("Label12", "Position");
  PositionList = combo("PositionList");
  FldGLabel = label("FldGLabel", "Fld G");
  box("FldGText");
  label("Label13", "E");
  box("FldEText");
  for (const auto& [name, caption, text] : kMinimumBoxes) {
    if (name == nullptr) continue;
    label(caption, text);
    box(name);
  }

  EncTab = Named(new QTabWidget(this), "EncTab");
  // Tab numbers follow the order of these calls, from 0 for Player-Stats to 4 for Career-Leaders,
  // and the handlers compare against those numbers. Command3_Click compares the captions instead.
  const auto page = [this](const char* caption) {
    auto* widget = new QWidget(EncTab);
    widget->setLayout(new QVBoxLayout);
    EncTab->addTab(widget, caption);
    return widget;
  };
  QWidget* players = page("Player-Stats");
  Grid = new GridTableView(search_.Grid, "Grid", players);
  players->layout()->addWidget(Grid);
  QWidget* teams = page("Team-Stats");
  auto* teamGrid = new GridTableView(teamGrid_, "TeamGrid", teams);
  teamGridView_ = teamGrid;
  teams->layout()->addWidget(teamGrid);
  QWidget* playerRecords = page("Player-Records");
  QWidget* teamRecords = page("Team-Records");
  // The order in views_ is relied on: 0 is the player grid, 1 the team grid, 2 to 6 the record
  // grids and 7 to 8 the career leaders. ResetRecordGrids addresses its views by these positions.
  views_ = {Grid, teamGrid};
  RecordGridHeadings(recordGrids_);
  for (int i = 0; i < 5; ++i) {
    // The first three record grids are the player ones and the other two the team ones, in the
    // order of the titles in RecordGridHeadings.
    QWidget* tab = i < 3 ? playerRecords : teamRecords;
    auto* view = new GridTableView(recordGrids_[i], QString("RecordGrid(%1)").arg(i), tab);
    tab->layout()->addWidget(view);
    views_.push_back(view);
  }
  QWidget* leaders = page("Career-Leaders");
  CareerLeaderGridHeadings(careerLeaderGrids_);
  for (int i = 0; i < 2; ++i) {
    auto* view = new GridTableView(careerLeaderGrids_[i], QString("CareerLeaderGrid(%1)").arg(i + 1), leaders);
    leaders->layout()->addWidget(view);
    views_.push_back(view);
  }
  const std::vector<std::string> kNoItems;
  const std::pair<const char*, const std::vector<std::string>&> hidden[] = {
      {"HiddenBattingList", BattingRecordCategories()},
      {"HiddenPitchingList", PitchingRecordCategories()},
      {"HiddenFieldingList", FieldingRecordCategories()},
      {"HiddenTeamBatting", kNoItems},
      {"HiddenTeamPitchingList", kNoItems}};
  for (const auto& [name, items] : hidden) {
    auto* list = Named(new QListWidget(this), name);
    for (const std::string& item : items) list->addItem(Q(item));
    list->hide();
  }

  // The activated signal comes from a choice by the user, not from setCurrentIndex, so
  // FormActivate can refill this list without running the handler and then calls it itself.
  connect(EncyclopediaList, &QComboBox::activated, this, [this](int index) { EncyclopediaList_Click(index); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(CsvCommand, &QPushButton::clicked, this, [this] { CsvCommand_Click(); });
  connect(OpeningCheck, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!activating_) SetOpeningScreen(ticked);
  });
  // currentChanged also fires when code selects a tab, which is why loading_ is checked here.
  connect(EncTab, &QTabWidget::currentChanged, this, [this](int tab) {
    if (!loading_) EncTab_Click(tab);
  });
  connect(SeasonsIncludedList, &QListWidget::itemClicked, this, [this] { SeasonsIncludedList_Click(); });
  // These two use currentIndexChanged, so they also run when FormLoad, WriteBoxes or another
  // handler sets the index, but not when the index stays the same.
  connect(SeasonCareerList, &QComboBox::currentIndexChanged, this, [this](int index) { SeasonCareerList_Click(index); });
  connect(PositionList, &QComboBox::currentIndexChanged, this, [this](int index) { PositionList_Click(index); });
  // Setup holds the number itself, one above the list index: the third entry has index 2 and is
  // stored as 3. It is saved at once and does not wait for the window to close.
  connect(MaxRecordList, &QComboBox::activated, this, [](int index) {
    store::Setup().EncyclopediaMaxRecordChoice = static_cast<std::uint8_t>(index + 1);
    store::SaveSetupFile();
  });
  connect(MaxFieldingRecordList, &QComboBox::activated, this, [](int index) {
    store::Setup().EncyclopediaMaxRecordChoice2 = static_cast<std::uint8_t>(index + 1);
    store::SaveSetupFile();
  });
  // Table row 0 is the heading row, which the view shows as its header. A header click is
  // therefore passed as row 0, and view row 4 becomes table row 5.
  connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { Grid_Click(0, col); });
  connect(Grid, &QTableView::clicked, this, [this](const QModelIndex& index) { Grid_Click(index.row() + 1, index.column()); });
  connect(teamGridView_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { TeamGrid_Click(0, col); });
  connect(teamGridView_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { TeamGrid_Click(index.row() + 1, index.column()); });
}

// Fills the Tools and Edit menus. Tools entries that remove seasons call SeasonsRemoved when their
// routine returns true; Edit entries go through ShowModalChild.
void BBENCYCLOPEDIA::BuildMenus() {
  auto* bar = Named(new QMenuBar(this), "MenuBar");
  QMenu* tools = bar->addMenu("&Tools");
  const auto entry = [this, tools](const char* caption, auto handler) {
    QAction* action = tools->addAction(caption);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  entry("Add League Folders To Encyclopedia", [this] {
    // The found seasons name records of the emptied file.
    if (ShowBBENCYCLOPEDIAADD([this](const std::string& text) { ShowProgress(text); })) SeasonsRemoved();
    FormActivate();
  });
  entry("Delete Current Encyclopedia", [this] {
    if (EraseEncyclopedia()) SeasonsRemoved();
  });
  entry("Delete Found Records", [this] {
    if (DeleteFoundRecords(search_.FoundRecords, search_.FoundPlayerSeasons)) SeasonsRemoved();
  });
  // The action is kept in a member because EncyclopediaList_Click rewrites its caption for the
  // chosen encyclopedia.
  DeleteYearMenu = entry("Delete Entire Year", [this] {
    if (ShowBBEncyclopediaDeleteYear()) SeasonsRemoved();
    FormActivate();
  });
  entry("Delete Partial Seasons", [this] {
    platform::ShownBusyPointer pointer;
    DeletePartialSeasons(
        [this](const std::string& text) {
          // Progress text replaces the whole player grid by a single row. The lower limit of one
          // column guarantees that cell (0, 0) exists even if the grid had none.
          search_.Grid = store::GridTable(1, std::max(1, search_.Grid.Cols()), 1);
          search_.Grid.Cell(0, 0) = text;
          Grid->Show(Scale());
          // The deletion runs on the GUI thread, so the new text is painted only if pending events
          // are handled here.
          QApplication::processEvents();
        },
        pointer.Switch());
  });
  entry("&Compress Encyclopedia", [] {
    platform::ShownBusyPointer pointer;
    CompressEncyclopedia(pointer.Switch());
  });
  RebuildCareerMenu = entry("Rebuild Career Encyclopedia", [this] {
    platform::ShownBusyPointer busy;
    RebuildCareerFromMenu([this](const std::string& text) { ShowProgress(text); }, busy.Switch());
    // Hides the label whatever text the rebuild reported last.
    PleaseWaitLabel->hide();
  });
  entry("Clean Encyclopedia", [this] {
    platform::ShownBusyPointer pointer;
    CleanEncyclopedia(
        [this](const std::string& text) {
          // This progress goes to the label that otherwise shows the search result, and its last
          // text stays there until something else writes to it.
          RecordsFoundLabel->setText(Q(text));
          RecordsFoundLabel->show();
          QApplication::processEvents();
        },
        pointer.Switch());
  });
  QMenu* edit = bar->addMenu("Edit");
  connect(edit->addAction("Encyclopedia Names"), &QAction::triggered, this,
          [this] { ShowModalChild(ShowBBEncEditNames); });
  connect(edit->addAction("Encyclopedia Team Abbreviations"), &QAction::triggered, this,
          [this] { ShowModalChild(ShowBBEditEncyclopediaTeamAbbreviations); });
  connect(edit->addAction("Encyclopedia Player Names"), &QAction::triggered, this,
          [this] { ShowModalChild(ShowBBEditEncyclopediaPlayerNames); });
}

// The entries depend on the Season/Career choice, where index 1 means Career. The list also says
// whether it may be clicked.
void BBENCYCLOPEDIA::RefreshSeasonsList() {
  const SeasonsList list = BuildSeasonsIncludedList(SeasonCareerList->currentIndex() == 1);
  SeasonsIncludedList->clear();
  for (const std::string& entry : list.Entries) SeasonsIncludedList->addItem(Q(entry));
  SeasonsIncludedList->setEnabled(list.Enabled);
}

// Brings the window in line after seasons have gone: the list is rebuilt, and the player grid and
// the found records are emptied so that no later action works from the old result.
void BBENCYCLOPEDIA::SeasonsRemoved() {
  RefreshSeasonsList();
  search_.Grid = store::GridTable(1, 1, 1);
  search_.FoundRecords.clear();
  Grid->Show(Scale());
}

void BBENCYCLOPEDIA::ShowProgress(const std::string& text) {
  PleaseWaitLabel->setText(Q(text));
  // An empty text is the signal to hide the label, so a progress source can end its own display.
  PleaseWaitLabel->setVisible(!text.empty());
  QApplication::processEvents();
}

// Refreshes after the child closes, because it may have changed names that this window shows.
void BBENCYCLOPEDIA::ShowModalChild(void (*show)()) {
  show();
  FormActivate();
}

// First-time setup, run once per window object: it fills the lists, restores the stored filter and
// draws the empty grids. Work needed at each showing belongs in FormActivate.
void BBENCYCLOPEDIA::FormLoad() {
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  EncTab->setCurrentIndex(0);
  for (int i = 1; i <= 20; ++i) {
    MaxRecordList->addItem(QString::number(i));
    MaxFieldingRecordList->addItem(QString::number(i));
  }
  const store::SetupRecord& setup = store::Setup();
  // Accepts 1 to 20 and replaces anything else by the fallback. A stored 0 thus becomes 3 for the
  // records list and 1 for fielding, and subtracting one gives the list index.
  const auto choice = [](int stored, int fallback) { return stored >= 1 && stored <= 20 ? stored : fallback; };
  MaxRecordList->setCurrentIndex(choice(setup.EncyclopediaMaxRecordChoice, 3) - 1);
  MaxFieldingRecordList->setCurrentIndex(choice(setup.EncyclopediaMaxRecordChoice2, 1) - 1);
  store::LoadSetupFile();
  PositionList->addItem("All");
  // With "All" at index 0, the list index of a position equals its number, which
  // PositionList_Click uses to look up the abbreviation.
  for (int position = 1; position <= 9; ++position) PositionList->addItem(Q(narration::Names().PositionAbbreviations[position]));
  PositionList->setCurrentIndex(0);
  // Called directly because setting index 0 emits nothing when it is already current; this makes
  // sure the fielding boxes start disabled.
  PositionList_Click(0);
  search_.LoadedNameAlignment = search_.Grid.ColAlignment(0);
  RecordsFoundLabel->clear();
  RecordsFoundLabel->hide();
  // Entries are added in the numeric order of EncReport, so the list index can be cast to the enum
  // and back.
  for (int report = 0; report <= 6; ++report) ReportList->addItem(ReportText(static_cast<EncReport>(report)));
  Zlist->addItems({"Real", "Replay", "Playoffs"});
  Zlist->setCurrentIndex(kReplayStatistics);
  SeasonCareerList->setCurrentIndex(0);
  // Reading first gives RestoreFilter a complete value to work on, with the present state of the
  // controls as its starting point.
  EncyclopediaBoxes boxes = ReadBoxes();
  int seasonCareer = 0;
  RestoreFilter(boxes, seasonCareer);
  WriteBoxes(boxes);
  // Has to follow WriteBoxes: a change to Career runs SeasonCareerList_Click, which clears the
  // years. In the reverse order, restored years would reappear in the disabled boxes.
  SeasonCareerList->setCurrentIndex(seasonCareer);
  ShowGrids();
}

void BBENCYCLOPEDIA::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBENCYCLOPEDIA::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The grids keep their contents on a resize; only their layout is redone for the new scale.
  for (GridTableView* view : views_) view->Lay(Scale());
}

// Ratio of the present width to the design width: 1.0 at design size, 0.5 at half of it. Height
// plays no part.
double BBENCYCLOPEDIA::Scale() const {
  return static_cast<double>(width()) * platform::kTwipsPerPixel / kDesignWidth;
}

void BBENCYCLOPEDIA::ResetRecordGrids() {
  RecordGridHeadings(recordGrids_);
  // Positions 2 to 6 are the five record grids; the size check keeps the loop within views_ if
  // fewer views exist.
  for (std::size_t i = 2; i < 7 && i < views_.size(); ++i) views_[i]->Show(Scale());
}

// Runs at each showing and after child windows close. It reloads setup, resets the record grids
// and refills the encyclopedia list, so record results do not survive it.
void BBENCYCLOPEDIA::FormActivate() {
  // Keeps the OpeningCheck handler from storing a choice while the box is being set here.
  activating_ = true;
  store::Screen().RefreshBlocked = false;
  if (store::Setup().StartupScreenChoice == kEncyclopediaStartupScreen) OpeningCheck->setChecked(true);
  store::LoadSetupFile();
  store::SetupRecord& setup = store::Setup();
  // Slots count from 1, so 0 means that none has been chosen yet and the first one is taken.
  if (setup.CurrentEncyclopedia == 0) setup.CurrentEncyclopedia = 1;
  ResetRecordGrids();
  // Rebuilt from setup each time because the names can be edited in a child window. The names are
  // indexed from 1, the list from 0.
  EncyclopediaList->clear();
  for (int k = 1; k <= store::kEncyclopediaSlots; ++k) {
    EncyclopediaList->addItem(Q(setup.EncyclopediaNames[k].Raw()));
  }
  activating_ = false;
  const int current = store::CurrentEncyclopediaNumber();
  EncyclopediaList->setCurrentIndex(current - 1);
  // setCurrentIndex does not emit activated, so the handler is called here to refresh the seasons
  // list and the menu captions.
  EncyclopediaList_Click(current - 1);
  // The messages come last, when the window already shows its refreshed state.
  for (const EncyclopediaNote& note : DueActivationNotes(store::EditionYear)) platform::Tell(note.Text, note.Title, note.Icon);
}

void BBENCYCLOPEDIA::EncyclopediaList_Click(int index) {
  // A combo box reports -1 when nothing is selected, and there is no slot for that.
  if (index < 0) return;
  const int k = index + 1;
  // The choice is made first because RefreshSeasonsList passes no encyclopedia number and so
  // depends on the current one.
  ChooseEncyclopedia(k);
  RefreshSeasonsList();
  const EncyclopediaToolCaptions captions = ToolCaptions(store::EncyclopediaName(k));
  RebuildCareerMenu->setText(Q(captions.RebuildCareer));
  DeleteYearMenu->setText(Q(captions.DeleteYear));
}

// Collects the filter into a plain value that the report code can use without touching the
// controls. WriteBoxes is its counterpart, so a new filter field has to be added to both.
EncyclopediaBoxes BBENCYCLOPEDIA::ReadBoxes() const {
  EncyclopediaBoxes b;
  const auto text = [this](const char* name) { return S(Box(name)->text()); };
  b.FirstText = text("FirstText");
  b.LastText = text("LastText");
  for (int i = 0; i < 6; ++i) b.AbbrevText[i] = S(boxes_.at("AbbrevText(" + std::to_string(i + 1) + ")")->text());
  b.FirstYearText = text("FirstYearText");
  b.LastYearText = text("LastYearText");
  b.ComboSearch = ComboSearchCheck->isChecked();
  // No selection (-1) is read as 0, the "All" entry.
  b.Position = std::max(0, PositionList->currentIndex());
  b.FldGText = text("FldGText"), b.FldEText = text("FldEText");
  b.ABText = text("ABText"), b.Rtext = text("Rtext"), b.Htext = text("Htext"), b.DText = text("DText");
  b.TText = text("TText"), b.HRText = text("HRText"), b.RBItext = text("RBItext"), b.SBtext = text("SBtext");
  b.AvgText = text("AvgText"), b.Gtext = text("Gtext"), b.IPText = text("IPText"), b.WINText = text("WINText");
  b.LOSSText = text("LOSSText"), b.SAVEText = text("SAVEText"), b.CGtext = text("CGtext"), b.KText = text("KText");
  b.BBtext = text("BBtext"), b.ERAText = text("ERAText");
  // Limits the index to 0 to 6, so that -1 from an empty selection does not become an invalid enum
  // value.
  b.Report = static_cast<EncReport>(std::clamp(ReportList->currentIndex(), 0, 6));
  b.Statistics = Zlist->currentIndex();
  return b;
}

void BBENCYCLOPEDIA::WriteBoxes(const EncyclopediaBoxes& b) {
  const auto set = [this](const char* name, const std::string& text) { Box(name)->setText(Q(text)); };
  set("FirstText", b.FirstText);
  set("LastText", b.LastText);
  for (int i = 0; i < 6; ++i) boxes_.at("AbbrevText(" + std::to_string(i + 1) + ")")->setText(Q(b.AbbrevText[i]));
  set("FirstYearText", b.FirstYearText), set("LastYearText", b.LastYearText);
  set("FldGText", b.FldGText), set("FldEText", b.FldEText);
  set("ABText", b.ABText), set("Rtext", b.Rtext), set("Htext", b.Htext), set("DText", b.DText);
  set("TText", b.TText), set("HRText", b.HRText), set("RBItext", b.RBItext), set("SBtext", b.SBtext);
  set("AvgText", b.AvgText), set("Gtext", b.Gtext), set("IPText", b.IPText), set("WINText", b.WINText);
  set("LOSSText", b.LOSSText), set("SAVEText", b.SAVEText), set("CGtext", b.CGtext), set("KText", b.KText);
  set("BBtext", b.BBtext), set("ERAText", b.ERAText);
  // Follows the text boxes on purpose: if the index changes, PositionList_Click runs at once.
  // Index 0 then clears and disables the fielding boxes, while 1 to 9 enables them and keeps the
  // text just written.
  PositionList->setCurrentIndex(b.Position);
  ReportList->setCurrentIndex(static_cast<int>(b.Report));
  Zlist->setCurrentIndex(b.Statistics);
}

void BBENCYCLOPEDIA::ShowGrids() {
  // Redraws the views on hidden tabs too, so switching tabs finds them up to date.
  for (GridTableView* view : views_) view->Show(Scale());
}

void BBENCYCLOPEDIA::SeasonDisplayPlayer() {
  EncyclopediaBoxes boxes = ReadBoxes();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The qualifier is needed: inside this class the plain name finds the member function, which
  // takes no arguments.
  reports::SeasonDisplayPlayer(search_, boxes);
  QApplication::restoreOverrideCursor();
  // Puts back whatever the search adjusted in the filter, so the boxes show the values that were
  // used.
  WriteBoxes(boxes);
  Grid->Show(Scale());
  ShowRecordsFound();
}

void BBENCYCLOPEDIA::ShowRecordsFound() {
  // Without a caption the label keeps its present text and colour.
  if (search_.RecordsFoundCaption.empty()) return;
  RecordsFoundLabel->setText(Q(search_.RecordsFoundCaption));
  QPalette palette = RecordsFoundLabel->palette();
  palette.setColor(QPalette::Window, search_.RecordsFoundRed ? Qt::red : Qt::white);
  RecordsFoundLabel->setPalette(palette);
  RecordsFoundLabel->show();
}

// Applies the settings ControlsForTab returns for a tab. Some fields are optional: where one is
// empty the control keeps the state the previous tab gave it.
void BBENCYCLOPEDIA::SetTabControls(int tab) {
  const TabControls c = ControlsForTab(tab);
  CsvCommand->setEnabled(c.CsvEnabled);
  if (c.FirstNameCaption) findChild<QLabel*>("Label2")->setText(Q(*c.FirstNameCaption));
  // The labels have no member of their own and are found by object name; findChild returns null
  // for an unknown one, so these names must match BuildControls.
  findChild<QLabel*>("Label4")->setVisible(c.LastNameVisible);
  Box("LastText")->setVisible(c.LastNameVisible);
  if (c.FirstTextVisible) Box("FirstText")->setVisible(*c.FirstTextVisible);
  if (c.StatisticsEnabled) {
    Zlist->setEnabled(*c.StatisticsEnabled);
    findChild<QLabel*>("Label26")->setVisible(*c.StatisticsEnabled);
  }
  SeasonCareerList->setEnabled(c.SeasonCareerEnabled);
}

void BBENCYCLOPEDIA::SetAbbreviationBoxes(bool enabled) {
  for (int i = 1; i <= 6; ++i) {
    QLineEdit* box = boxes_.at("AbbrevText(" + std::to_string(i) + ")");
    // Disabling also empties the boxes, because ReadBoxes reads disabled boxes as well and their
    // text would still reach the query.
    if (!enabled) box->clear();
    box->setEnabled(enabled);
  }
}

// Maps the tab and the Season/Career choice to a display and passes it to one of two paths: season
// and career grids, or records and leaders. A value outside both groups runs nothing.
void BBENCYCLOPEDIA::RunDisplay(int tab) {
  const EncDisplay display = DisplayForTab(tab, SeasonCareerList->currentIndex() == 1);
  if (display == EncDisplay::PlayerSeasons || display == EncDisplay::Careers || display == EncDisplay::TeamSeasons) {
    SeasonDisplay(display);
  }
  if (display == EncDisplay::PlayerRecords || display == EncDisplay::TeamRecords ||
      display == EncDisplay::CareerLeaders) {
    BuildRecords(display);
  }
}

void BBENCYCLOPEDIA::SeasonDisplay(EncDisplay display) {
  // Player seasons have their own routine, which redraws just the player grid; the other displays
  // redraw all views.
  if (display == EncDisplay::PlayerSeasons) {
    SeasonDisplayPlayer();
    return;
  }
  EncyclopediaBoxes boxes = ReadBoxes();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (display == EncDisplay::Careers) {
    CareerDisplay(search_, boxes);
  } else {
    // The rows go to teamGrid_, while search_ is still passed along and supplies the caption that
    // ShowRecordsFound reads.
    SeasonDisplayTeam(search_, teamGrid_, boxes, kTeamGridTwips);
  }
  QApplication::restoreOverrideCursor();
  WriteBoxes(boxes);
  ShowGrids();
  ShowRecordsFound();
}

void BBENCYCLOPEDIA::RecordsProgress(const std::string& text) {
  RecordsFoundLabel->setText(Q(text));
  RecordsFoundLabel->setVisible(!text.empty());
  // Paints at once, without running the event loop, so no click is handled in the middle of a
  // record build.
  RecordsFoundLabel->repaint();
}

// Runs one of the three record reports. They share book_ and differ in the grids they fill: player
// and team records use recordGrids_, career leaders their own pair.
void BBENCYCLOPEDIA::BuildRecords(EncDisplay display) {
  EncyclopediaBoxes boxes = ReadBoxes();
  // The lists start at 1, so index 2 asks for 3 records. Fielding has its own, separate limit.
  const int n = MaxRecordList->currentIndex() + 1;
  const int nf = MaxFieldingRecordList->currentIndex() + 1;
  const EncyclopediaProgress progress = [this](const std::string& text) { RecordsProgress(text); };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (display == EncDisplay::PlayerRecords) PlayerRecords(book_, boxes, n, nf, recordGrids_, progress);
  if (display == EncDisplay::TeamRecords) TeamRecords(book_, boxes, n, nf, recordGrids_, progress);
  if (display == EncDisplay::CareerLeaders) DisplayCareerLeaders(book_, boxes, n, nf, careerLeaderGrids_, progress);
  QApplication::restoreOverrideCursor();
  WriteBoxes(boxes);
  ShowGrids();
}

void BBENCYCLOPEDIA::Command3_Click() {
  // The tab is chosen by its caption, so these texts must match the ones given to page() in
  // BuildControls; with a caption that matches none, nothing is printed.
  const QString caption = EncTab->tabText(EncTab->currentIndex());
  const GridReportChoices choices{Zlist->currentIndex(), static_cast<EncReport>(std::clamp(ReportList->currentIndex(), 0, 6)),
                                  SeasonCareerList->currentIndex() == 1, search_.TotalsAllowed};
  platform::ShownBusyPointer pointer;
  pointer.Set(true);
  if (caption == "Player-Stats") ViewPrintPlayerStats(search_.Grid, choices, pointer.Switch());
  if (caption == "Team-Stats") ViewPrintTeamStats(teamGrid_, choices, pointer.Switch());
  if (caption == "Player-Records") ViewPrintPlayerRecords(recordGrids_, Zlist->currentIndex(), pointer.Switch());
  if (caption == "Team-Records") ViewPrintTeamRecords(recordGrids_, pointer.Switch());
  if (caption == "Career-Leaders") ViewPrintCareerRecords(careerLeaderGrids_, Zlist->currentIndex(), pointer.Switch());
}

void BBENCYCLOPEDIA::Command2_Click() {
  // Set before the query so that the search code can tell a refresh from a display started by a
  // tab or season click, which leave this flag alone.
  search_.RefreshPressed = true;
  store::SetupRecord& setup = store::Setup();
  if (setup.CurrentEncyclopedia == 0) setup.CurrentEncyclopedia = 1;
  // The career file is rebuilt only when Career is chosen and the file does not carry the current
  // mark; otherwise the existing file is used.
  if (SeasonCareerList->currentIndex() == 1 &&
      store::CareerFileCurrent(store::CurrentEncyclopediaNumber()) != store::kCareerFileCurrentMark) {
    platform::ShownBusyPointer busy;
    BuildCareerEnc([this](const std::string& text) { ShowProgress(text); }, busy.Switch());
  }
  // The wait label lies in the same rectangle as the search label, so it has to go before the
  // other one is shown.
  PleaseWaitLabel->hide();
  RecordsFoundLabel->setText(" Searching Encyclopedia.. ");
  RecordsFoundLabel->show();
  // The search below blocks the event loop; without an immediate repaint the text would not appear
  // until it is over.
  RecordsFoundLabel->repaint();
  CsvCommand->setEnabled(false);
  const int tab = EncTab->currentIndex();
  SetTabControls(tab);
  // The team tabs take only reports 0 to 3 and 6. With report 4 or 5 selected, the list is moved
  // to 3 before the boxes are read.
  if ((tab == 1 || tab == 3) && !platform::OneOf(ReportList->currentIndex(), {0, 1, 2, 3, 6})) {
    ReportList->setCurrentIndex(3);
  }
  // A refresh enables the abbreviation boxes on the record tabs as well, and clears them only on
  // Career-Leaders. EncTab_Click clears them on the record tabs too.
  SetAbbreviationBoxes(tab <= 3);
  RunDisplay(tab);
  // A grid font above the design's widens the columns so the figures fit.
  if (tab == 0 || tab == 1) {
    GridTableView* view = tab == 0 ? Grid : teamGridView_;
    WidenForFont(tab == 0 ? search_.Grid : teamGrid_, view->font().pointSizeF());
    view->Lay(Scale());
  }
}

// Opening a tab drops the found records of the previous display and runs the new tab's query
// straight away, without a press of Refresh.
void BBENCYCLOPEDIA::EncTab_Click(int tab) {
  search_.FoundRecords.clear();
  search_.PreviousFoundRecords.clear();
  CsvCommand->setEnabled(false);
  SetTabControls(tab);
  SetAbbreviationBoxes(tab <= 1);
  RunDisplay(tab);
}

void BBENCYCLOPEDIA::SeasonsIncludedList_Click() {
  // A single "None" entry stands for an empty list, so there is no season to show.
  if (SeasonsIncludedList->count() == 1 && SeasonsIncludedList->item(0)->text() == "None") return;
  const QListWidgetItem* item = SeasonsIncludedList->currentItem();
  const QString entry = item != nullptr ? item->text() : QString();
  // An entry that begins with "Seasons" is not a year and empties both year boxes. Any other entry
  // goes into both, so "1998" would search from 1998 to 1998.
  const QString years = entry.startsWith("Seasons") ? QString() : entry;
  Box("FirstYearText")->setText(years);
  Box("LastYearText")->setText(years);
  // If Career was selected, this runs SeasonCareerList_Click, which enables the year boxes again
  // and leaves the text just set in them.
  SeasonCareerList->setCurrentIndex(0);
  CsvCommand->setEnabled(false);
  const int tab = EncTab->currentIndex();
  SetTabControls(tab);
  if (tab == 1 || tab == 3) Zlist->setCurrentIndex(kReplayStatistics);
  SetAbbreviationBoxes(tab <= 1);
  RunDisplay(tab);
}

void BBENCYCLOPEDIA::SeasonCareerList_Click(int index) {
  const bool career = index == 1;
  // Career figures are not limited by year, so the years are cleared as well as disabled; text
  // left in them would still be read by ReadBoxes.
  if (career) {
    Zlist->setCurrentIndex(kReplayStatistics);
    Box("FirstYearText")->clear();
    Box("LastYearText")->clear();
  } else {
    Zlist->setEnabled(true);
    for (int i = 1; i <= 4; ++i) boxes_.at("AbbrevText(" + std::to_string(i) + ")")->clear();
  }
  Box("FirstYearText")->setEnabled(!career);
  Box("LastYearText")->setEnabled(!career);
}

void BBENCYCLOPEDIA::PositionList_Click(int index) {
  // Index 0 ("All") and -1 (no selection) both count as no position. The fielding minimums are
  // then emptied, since they apply only to one chosen position.
  const bool position = index >= 1 && index <= 9;
  FldGLabel->setText(position ? Q(narration::Names().PositionAbbreviations[index] + " G") : QString("Fld G"));
  if (!position) {
    Box("FldGText")->clear();
    Box("FldEText")->clear();
  }
  Box("FldGText")->setEnabled(position);
  Box("FldEText")->setEnabled(position);
}

void BBENCYCLOPEDIA::Command4_Click() {
  EncyclopediaBoxes boxes = ReadBoxes();
  ClearFilter(boxes);
  WriteBoxes(boxes);
  // WriteBoxes triggers this handler only when the position changes, so it is called here to reset
  // the label and the fielding boxes in any case.
  PositionList_Click(0);
  // Stored at once, so the next FormLoad restores the cleared filter and not the earlier one.
  StoreFilter(boxes, SeasonCareerList->currentIndex());
  store::SaveSetupFile();
}

void BBENCYCLOPEDIA::Grid_Click(int row, int col) {
  // GridClick works on the table, with row 0 as the heading; the view shows the outcome only after
  // Show.
  GridClick(search_, search_.Grid, row, col);
  Grid->Show(Scale());
}

void BBENCYCLOPEDIA::TeamGrid_Click(int row, int col) {
  // Shares search_ with the player grid, but acts on the team table.
  GridClick(search_, teamGrid_, row, col);
  teamGridView_->Show(Scale());
}

void BBENCYCLOPEDIA::CsvCommand_Click() {
  const int tab = EncTab->currentIndex();
  // Only the player and team statistics tabs have a grid that is exported; elsewhere the call
  // beeps and returns.
  if (tab != 0 && tab != 1) {
    QApplication::beep();
    return;
  }
  const store::GridTable& grid = tab == 0 ? search_.Grid : teamGrid_;
  CsvGrid csv;
  // Starts at row 0, so the headings become the first line of the export. The cells are copied,
  // which leaves the grid untouched by the CSV window.
  for (int row = 0; row < grid.Rows(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.Cell(row, col));
    csv.Cells.push_back(std::move(cells));
  }
  for (int col = 0; col < grid.Cols(); ++col) csv.Widths.push_back(grid.ColWidth(col));
  ShowBBCsv(std::move(csv));
  FormActivate();
}

void BBENCYCLOPEDIA::Command1_Click() {
  // The window object lives on after hiding, so the record book is reset explicitly and not left
  // to a destructor.
  book_.Reset(0, 0);
  // Keeps the filter and the Season/Career choice in setup, from where RestoreFilter takes them
  // when a new window object is loaded.
  StoreFilter(ReadBoxes(), SeasonCareerList->currentIndex());
  store::SaveSetupFile();
  hide();
}

void ShowBBENCYCLOPEDIA() {
  // The same window serves later calls. If its parent has been destroyed along with it, the
  // guarded pointer is null and a new one is built.
  static QPointer<BBENCYCLOPEDIA> loaded;
  if (loaded == nullptr) loaded = new BBENCYCLOPEDIA(QApplication::activeWindow());
  platform::RunModal(loaded);
}

void OpenBBENCYCLOPEDIA() { ShowBBENCYCLOPEDIA(); }

}  // namespace zephra::reports

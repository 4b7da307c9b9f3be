/*
 * Builds the leader board window, connects its controls to the shared board and switches between
 * its views. List and tab handlers pass a choice to the board; MainLeaderDisplay hides the panels
 * and lets the view of Board().Tab fill and show itself. In the other direction ShowLists copies
 * the board into the controls, with syncing_ set so that those handlers ignore the changes.
 * Showing the window runs FormActivate, which reloads the setup and lists before it draws; while
 * LoadingFlag is set, MainLeaderDisplay returns without drawing. Exit hides the window, and
 * OpenBBleaderboard uses it again.
 */
#include "reports/windows/leaders/leader_board_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>

#include "narration/startup_tables.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_text_fit.h"
#include "platform/qt/qt_window_background.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_print.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leader_boards/boards/fielding_categories.h"
#include "reports/windows/leaders/leader_board_layout.h"
#include "reports/windows/leaders/leader_grid_model.h"
#include "reports/windows/leaders/leader_panel.h"
#include "reports/windows/openers.h"
#include "store/state/cursors.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

constexpr int kStartWithLeaderBoard = 4;

// A caption's place is its tab index, which is matched with the board's Tab, so the order has to
// follow the view numbers that MainLeaderDisplay switches on.
constexpr const char* kTabCaptions[kLeaderViews] = {"Batting",  "Batting +", "Pitching", "Pitching +",
                                                    "Fielding", "MVP",       "Custom"};

// The "View/Print" boxes, in the order of the print choices they set.
struct PrintCheck {
  const char* Name;
  const char* Caption;
};
constexpr PrintCheck kPrintChecks[] = {{"BattingCheck", "Batting"},   {"BattingPlusCheck", "Batting +"},
                                       {"PitchingCheck", "Pitching"}, {"PitchingPlusCheck", "Pitching +"},
                                       {"FieldingCheck", "Fielding"}, {"MvpQuillonCheck", "MVP/Quillon"}};
constexpr double kSmallestCheckPoints = 6;

// The print choice each box sets, in the boxes' order.
std::array<bool*, 6> PrintBoxes(PrintChoices& print) {
  // The pointers lead into `print` itself: writing through one changes the caller's choices, and
  // none may be kept longer than that object.
  return {&print.Batting, &print.BattingPlus, &print.Pitching, &print.PitchingPlus, &print.Fielding, &print.MvpQuillon};
}

// `Frame1` and the window's own controls; the filters inside `Frame1` and
// `Frame4` in their frame's twips.
constexpr platform::DesignRect kRects[] = {
    {"Frame1", 60, 60, 2760, 10080},
    {"TEAMList", 120, 300, 2520, 2640},
    {"ZlistLabel", 120, 3000, 2520, 240},
    {"Zlist", 120, 3240, 2520, 330},
    {"PrimaryPositionLabel", 120, 3660, 2520, 240},
    {"PrimaryPositionList", 120, 3900, 2520, 330},
    {"BatListLabel", 120, 4320, 2520, 240},
    {"BatList", 120, 4560, 2520, 330},
    {"PitchListLabel", 120, 4980, 2520, 240},
    {"PitchList", 120, 5220, 2520, 330},
    {"FieldListLabel", 120, 5640, 2520, 240},
    {"FieldList", 120, 5880, 2520, 330},
    {"SubListLabel", 120, 6300, 2520, 240},
    {"SubList", 120, 6540, 2520, 330},
    {"Command3", 120, 7020, 2520, 420},
    {"Frame4", 120, 7560, 2520, 2040},
    {"BattingCheck", 120, 240, 1200, 300},
    {"BattingPlusCheck", 1320, 240, 1140, 300},
    {"PitchingCheck", 120, 600, 1200, 300},
    {"PitchingPlusCheck", 1320, 600, 1140, 300},
    {"FieldingCheck", 120, 960, 1200, 300},
    {"MvpQuillonCheck", 1320, 960, 1140, 300},
    {"BuildViewCommand", 120, 1440, 2280, 420},
    {"OpeningCheck", 120, 9660, 2520, 300},
    {"Command2", 60, 10260, 2760, 600},
    {"SSTab1", kTabLeft, kTabTop, kTabWidth, kTabHeight},
    {"BattingPicture", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight},
    {"PitchingPicture", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight},
    {"FieldingPicture", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight},
    {"MvpPicture", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight},
    {"Frame2", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight},
};

template <class W>
W* Named(W* control, const char* name) {
  control->setObjectName(name);
  return control;
}

QLabel* ListLabel(QWidget* parent, const char* name, const char* caption) {
  return Named(new QLabel(caption, parent), name);
}

QComboBox* List(QWidget* parent, const char* name) { return Named(new QComboBox(parent), name); }

// Clearing and selecting both emit currentIndexChanged, so ShowLists calls this with syncing_ set.
// An Index of -1 leaves the list with nothing selected.
void Fill(QComboBox* list, const LeaderList& entries) {
  list->clear();
  for (const std::string& entry : entries.Entries) list->addItem(platform::ToQString(entry));
  list->setCurrentIndex(entries.Index);
}

// Form_Load's size: 95.5 % of the screen's height at the design's shape, or
// the design size when that does not fit.
QSize StartSize() {
  const QSize design(kDesignWidth / platform::kTwipsPerPixel, kDesignHeight / platform::kTwipsPerPixel);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return design;
  const QSize available = screen->availableGeometry().size();
  const int height = static_cast<int>(0.955 * available.height());
  // Multiplying before dividing keeps the shape in whole numbers: 1080 available pixels give a
  // height of 1031 and a width of 1434.
  const int width = height * kDesignWidth / kDesignHeight;
  if (width > available.width() || height > available.height()) return design;
  return {width, height};
}

}  // namespace

BBleaderboard::BBleaderboard(QWidget* parent) : QDialog(parent) {
  setObjectName("BBleaderboard");
  setWindowTitle("Zephra Baseball Leader Boards");
  BuildControls();
  resize(StartSize());
  canvas_ = new platform::ScaledCanvas(this, kDesignWidth, kDesignHeight, kRects);
  LoadLeaderBoard();
  syncing_ = true;
  SSTab1->setCurrentIndex(Board().Tab);
  syncing_ = false;
  // Connected after the tab is set, so the first selection runs no handler and draws nothing.
  ConnectHandlers();
  ConnectGridClicks();
  // Until this is set resizeEvent stops after the base class's work, so no refill or layout runs
  // on a half-built window.
  layoutReady_ = true;
}

// Defined here, where LeaderPanel is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete it.
BBleaderboard::~BBleaderboard() = default;

void BBleaderboard::BuildControls() {
  BuildFilters();
  SSTab1 = Named(new QTabBar(this), "SSTab1");
  for (const char* caption : kTabCaptions) SSTab1->addTab(caption);
  SSTab1->setExpanding(false);
  BuildPanels();
}

void BBleaderboard::BuildFilters() {
  Frame1 = Named(new QGroupBox("Leader Filter", this), "Frame1");
  TEAMList = Named(new QListWidget(Frame1), "TEAMList");
  ListLabel(Frame1, "ZlistLabel", "Statistics");
  Zlist = List(Frame1, "Zlist");
  // Editable so that it can show a text that is none of its entries; ShowLists writes ZlistText
  // there when no entry is selected.
  Zlist->setEditable(true);
  ListLabel(Frame1, "PrimaryPositionLabel", "Primary Position");
  PrimaryPositionList = List(Frame1, "PrimaryPositionList");
  ListLabel(Frame1, "BatListLabel", "Primary Batting");
  BatList = List(Frame1, "BatList");
  ListLabel(Frame1, "PitchListLabel", "Primary Pitching");
  PitchList = List(Frame1, "PitchList");
  ListLabel(Frame1, "FieldListLabel", "Primary Fielding");
  FieldList = List(Frame1, "FieldList");
  ListLabel(Frame1, "SubListLabel", "Secondary Leaders");
  SubList = List(Frame1, "SubList");
  Command3 = Named(new QPushButton("Refresh", Frame1), "Command3");
  Frame4 = Named(new QGroupBox("View/Print", Frame1), "Frame4");
  // The loop uses one index for both arrays, so a box added to one must be added to the other, and
  // to PrintBoxes as well.
  static_assert(std::size(kPrintChecks) == std::tuple_size_v<decltype(printChecks_)>);
  for (std::size_t i = 0; i < printChecks_.size(); ++i) {
    printChecks_[i] = Named(new QCheckBox(kPrintChecks[i].Caption, Frame4), kPrintChecks[i].Name);
  }
  BuildViewCommand = Named(new QPushButton("View/Print", Frame4), "BuildViewCommand");
  OpeningCheck = Named(new QCheckBox("Opening Screen", Frame1), "OpeningCheck");
  OpeningCheck->setToolTip(
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  Command2 = Named(new QPushButton("E&xit", this), "Command2");
}

// The boxes are narrow beside each other: a caption too wide for its box
// takes a smaller size of the frame's font.
void BBleaderboard::FitPrintChecks() {
  // Each fit starts from the frame's font, not from the box's present one, so a caption made
  // smaller in a narrow window can grow again when the window does.
  for (std::size_t i = 0; i < printChecks_.size(); ++i) {
    platform::ShowFitted(*printChecks_[i], kPrintChecks[i].Caption, Frame4->font(), kSmallestCheckPoints);
  }
}

void BBleaderboard::BuildPanels() {
  batting_ = std::make_unique<LeaderPanel>(
      this, PanelNames{"BattingPicture", "BattingGrid", "BatSubGrid", kBattingCategories, "BatterLeaderImage", "BatterLeaderLabel"},
      CategoryGridPlace);
  pitching_ = std::make_unique<LeaderPanel>(
      this, PanelNames{"PitchingPicture", "PitchingGrid", "PitchSubGrid", kPitchingCategories, "PitcherLeaderImage",
                       "PitcherLeaderLabel"},
      CategoryGridPlace);
  // The panels differ in their names, category counts and place function; fielding passes its own,
  // which lets categories 9 and 11 share a place.
  fielding_ = std::make_unique<LeaderPanel>(
      this, PanelNames{"FieldingPicture", "FieldingGrid", "FieldSubGrid", kFieldingCategories, "FielderLeaderImage",
                       "FielderLeaderLabel"},
      FieldingGridPlace);
  // A child of the fielding picture, so it appears and disappears with that panel. Tab index plus
  // one is the position number: "C" is index 1 and position 2, the catcher.
  FieldingTab = Named(new QTabBar(fielding_->Picture), "FieldingTab");
  for (const char* caption : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) FieldingTab->addTab(caption);
  FieldingTab->setExpanding(false);
  BuildAwardPanel();
  BuildCustomPanel();
  const std::filesystem::path background = store::BackgroundPicture();
  // Runs after the builders above, because MvpPicture is null until its panel has been built.
  for (QWidget* panel : {batting_->Picture, pitching_->Picture, fielding_->Picture, MvpPicture}) {
    platform::SetBackgroundPicture(panel, background);
  }
}

template <class Handler>
void BBleaderboard::OnChoice(QComboBox* list, Handler handler) {
  // Clearing a list reports index -1, which is no choice and is dropped, as are the changes made
  // while syncing_ is set. The handler is copied into the connection, so it may be a temporary.
  connect(list, &QComboBox::currentIndexChanged, this, [this, handler](int index) {
    if (!syncing_ && index >= 0) handler(index);
  });
}

void BBleaderboard::ConnectHandlers() {
  OnChoice(Zlist, [this](int index) {
    ZlistClick(index);
    if (isVisible()) store::SaveSetupFile();
    // The board may hold different lists and selections after this click, so the controls are
    // rewritten from it before the view is drawn.
    ShowLists();
    MainLeaderDisplay();
  });
  connect(TEAMList, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 is what the list reports when it has no current row, as after being cleared.
    if (syncing_ || row < 0) return;
    for (LeaderPanel* panel : {batting_.get(), pitching_.get(), fielding_.get()}) panel->HidePhotos(1, kLastBatterPhoto);
    HideAwardPhotos(1);
    TeamListClick(row);
    Board().TEAMList.Index = row;
    MainLeaderDisplay();
  });
  OnChoice(PrimaryPositionList, [this](int index) {
    Board().PrimaryPositionList.Index = index;
    MainLeaderDisplay();
  });
  // This handler and the next three hand the choice to the board and do not call MainLeaderDisplay
  // themselves; the Refresh button, Command3, does.
  OnChoice(BatList, [](int index) {
    Board().BatList.Index = index;
    BatListClick(index);
  });
  OnChoice(PitchList, [](int index) {
    Board().PitchList.Index = index;
    PitchListClick(index);
  });
  OnChoice(FieldList, [](int index) {
    Board().FieldList.Index = index;
    FieldListClick(index);
  });
  OnChoice(SubList, [](int index) {
    Board().SubList.Index = index;
    SubListClick(index);
  });
  connect(SSTab1, &QTabBar::currentChanged, this, [this](int tab) {
    if (syncing_ || tab < 0) return;
    // MainLeaderDisplay takes the view from the board and not from the tab strip, so the board
    // must hear of the new tab first.
    TabClick(tab);
    MainLeaderDisplay();
  });
  connect(FieldingTab, &QTabBar::currentChanged, this, [this](int tab) {
    if (syncing_ || tab < 0) return;
    Board().FieldingTab = tab;
    MainLeaderDisplay();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { MainLeaderDisplay(); });
  for (std::size_t i = 0; i < printChecks_.size(); ++i) {
    // There is no syncing_ test here: when ShowLists sets a box from its flag, this writes the
    // same value back. The index is captured by value, since the loop variable is gone when the
    // signal comes.
    connect(printChecks_[i], &QCheckBox::toggled, this, [i](bool checked) { *PrintBoxes(Board().Print)[i] = checked; });
  }
  connect(BuildViewCommand, &QPushButton::clicked, this, [this] { BuildView(); });
  // `clicked` answers a person's click but not setChecked, so the tick that FormActivate sets does
  // not save the setup file.
  connect(OpeningCheck, &QCheckBox::clicked, this, [](bool checked) {
    store::SetupRecord& setup = store::Setup();
    // Nothing to do when the setup already agrees. If the choice has meanwhile become 2, unticking
    // the box leaves it at 2; it goes back to 0 only from the leader board's own value.
    if (checked == (setup.StartupScreenChoice == kStartWithLeaderBoard)) return;
    setup.StartupScreenChoice = checked ? kStartWithLeaderBoard : 0;
    store::SaveSetupFile();
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Exit(); });
}

void BBleaderboard::ShowLists() {
  const LeaderBoardState& board = Board();
  syncing_ = true;
  Fill(Zlist, board.Zlist);
  // Comes after Fill, because selecting index -1 empties the edit field.
  if (board.Zlist.Index < 0) Zlist->setEditText(platform::ToQString(board.ZlistText));
  TEAMList->clear();
  for (const std::string& entry : board.TEAMList.Entries) TEAMList->addItem(platform::ToQString(entry));
  TEAMList->setCurrentRow(board.TEAMList.Index);
  Fill(PrimaryPositionList, board.PrimaryPositionList);
  Fill(BatList, board.BatList);
  Fill(PitchList, board.PitchList);
  Fill(FieldList, board.FieldList);
  Fill(SubList, board.SubList);
  SSTab1->setCurrentIndex(board.Tab);
  FieldingTab->setCurrentIndex(board.FieldingTab);
  // The web site and the quick league report choose the boards they print;
  // the boxes show what View/Print will write next.
  const std::array<bool*, 6> print = PrintBoxes(Board().Print);
  for (std::size_t i = 0; i < printChecks_.size(); ++i) printChecks_[i]->setChecked(*print[i]);
  syncing_ = false;
}

void BBleaderboard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBleaderboard::FormActivate() {
  // Choice 2 selects set 2; any other value, 0 included, falls back to set 1.
  store::Cursor().StatSet = store::Setup().LeadersZChoice == 2 ? 2 : 1;
  ReplayFallback();
  OpeningCheck->setChecked(store::Setup().StartupScreenChoice == kStartWithLeaderBoard);
  store::LoadSetupFile();
  WorkOutLeagueFieldingRates();
  store::SaveSetupFile();
  narration::LoadStatNames();
  CustomBoard().SelectedKeyStatistic = 0;
  KEYCOLLabel->setText("Key Statistic:");
  // A stored report number past the end becomes the last report, kCustomReports - 1.
  CustomBoard().CurrentCustomReport = std::min<int>(store::Setup().LeadersLastReport, kCustomReports - 1);
  FillCustomLists();
  SetGridColours();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LeaderBoardSetup();
  ShowLists();
  // Cleared before the call below, which would otherwise return at once and leave the window
  // without a view.
  Board().LoadingFlag = false;
  // This sets and restores a wait cursor of its own. Qt stacks override cursors, so each set needs
  // its own restore and the outer one stays until the end.
  MainLeaderDisplay();
  QApplication::restoreOverrideCursor();
}

void BBleaderboard::SetGridColours() {
  const store::SetupRecord& setup = store::Setup();
  // The two-argument form of arg fills both places in one pass.
  const QString style = QString("QHeaderView::section { background-color: %1; color: %2; border: none; }")
                            .arg(platform::ToQColor(setup.GridFixedBackColor).name(),
                                 platform::ToQColor(setup.GridFixedTextColor).name());
  for (LeaderPanel* panel : {batting_.get(), pitching_.get(), fielding_.get()}) {
    panel->Grid->setStyleSheet(style);
    for (const auto& [k, grid] : panel->Sub) grid->setStyleSheet(style);
  }
  MVPGrid->setStyleSheet(style);
  QuillonGrid->setStyleSheet(style);
}

void BBleaderboard::MainLeaderDisplay() {
  ReplayFallback();
  // Returns before the cursor is overridden, so there is nothing to restore on this path.
  if (Board().LoadingFlag) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Everything is hidden first, and the chosen view then shows just what it needs; no view has to
  // know which one was open before it.
  for (LeaderPanel* panel : {batting_.get(), pitching_.get(), fielding_.get()}) {
    panel->Picture->hide();
    panel->Grid->hide();
    panel->HidePhotos(0, kLastBatterPhoto);
  }
  MvpPicture->hide();
  Frame2->hide();
  for (LeaderPanel* panel : {batting_.get(), pitching_.get()}) {
    for (const auto& [k, grid] : panel->Sub) grid->hide();
  }
  // Fielding starts from all its grids shown, and ShowFieldingView then hides those that do not
  // belong to the position. They stay unseen while their picture is hidden.
  for (const auto& [k, grid] : fielding_->Sub) grid->show();
  HideAwardPhotos(0);
  switch (Board().Tab) {
    case kBattingView:
    case kBattingPlusView:
      ShowBattingView(Board().Tab == kBattingPlusView);
      break;
    case kPitchingView:
    case kPitchingPlusView:
      ShowPitchingView(Board().Tab == kPitchingPlusView);
      break;
    case kFieldingView:
      ShowFieldingView();
      break;
    case kMvpView:
      ShowAwardView();
      break;
    case kCustomView:
      ShowCustomView();
      break;
    default:
      break;
  }
  QApplication::restoreOverrideCursor();
}

void BBleaderboard::BuildView() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BuildLeaderReport();
  QApplication::restoreOverrideCursor();
  // The grids hold what the boards' refills left, but the main list a click
  // reads must be the one of the view on show, not the last board printed.
  syncing_ = true;
  FieldingTab->setCurrentIndex(Board().FieldingTab);
  syncing_ = false;
  // The refill has to come before ShowAllRows, which merely copies the board's rows into the
  // grids.
  RefillWithViewLast();
  ShowAllRows();
}

void BBleaderboard::Exit() {
  store::SaveSetupFile();
  hide();
}

void OpenBBleaderboard() {
  // Exit hides the board; it stays loaded with its choices for the next opening.
  static QPointer<BBleaderboard> loaded;
  // QPointer turns null when the window is destroyed, for instance together with its parent, so
  // the next opening builds a new one instead of using a dead pointer. The parent is the window
  // active at that first opening.
  if (loaded == nullptr) loaded = new BBleaderboard(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports

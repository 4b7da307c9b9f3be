/*
 * Builds the roster window and passes its events on to the click and display methods. One instance
 * is kept behind Instance and Existing. The constructor makes the menus, top row, tabs, lineup
 * card and bottom row, connects the commands, and ends with Form_Load, which needs those widgets
 * to set size, stats choice and starting tab. Later input arrives by signals or, for the grid, its
 * header and the photo strip, through eventFilter. The filling_ flag tells the tab and row
 * handlers that the program, not the user, is making the change.
 */
#include "teams/windows/roster_window.h"
#include "teams/windows/roster_menus/roster_commands.h"
#include "teams/windows/roster_lineups/roster_lineup_card.h"
#include "teams/windows/roster_manager/roster_display_filters.h"
#include "teams/windows/roster_page_scroller.h"
#include "teams/windows/roster_menus/roster_window_usage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "store/league/league_tables.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_team_header.h"
#include "teams/windows/roster_menus/roster_report_menus.h"

namespace zephra::teams {

namespace {

// The designed client size in pixels (twips / 15).
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 860;

// Returns a reference to the pointer, so Instance and the destructor can assign to it.
BBROSTER*& Window() {
  static BBROSTER* window = nullptr;
  return window;
}

QLabel* NamedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// The pointer is stored after the constructor has returned. Code run during construction therefore
// gets null from Existing, and must not call Instance, which would start a second window.
BBROSTER& BBROSTER::Instance() {
  if (Window() == nullptr) Window() = new BBROSTER();
  return *Window();
}

// Gives null until Instance has made the window and again after its destruction, so callers must
// check; unlike Instance, it creates nothing.
BBROSTER* BBROSTER::Existing() { return Window(); }

// The pointer is cleared if it names this window, so the next Instance builds a new one instead of
// returning a deleted one.
BBROSTER::~BBROSTER() {
  if (Window() == this) Window() = nullptr;
  RosterScreen().WindowVisible = false;
}

// The order matters. The vertical layout comes first because BuildTopRow appends to it, the
// widgets come before the calls that connect to them, and Form_Load is last since it reads the
// list, the tabs and the player label.
BBROSTER::BBROSTER() : QWidget(nullptr, Qt::Window) {
  setObjectName("BBROSTER");
  setWindowTitle("Team Roster");
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);
  BuildMenus();
  AddRosterReportMenus(*this);
  layout->setMenuBar(menuBar_);
  BuildTopRow(this);
  auto* body = new QHBoxLayout();
  auto* left = new QWidget(this);
  BuildTabs(left);
  auto* right = new QWidget(this);
  BuildCard(right);
  body->addWidget(left, 3);
  body->addWidget(right, 1);
  layout->addLayout(body, 1);
  auto* bottom = new QHBoxLayout();
  playerLabel_ = NamedLabel("PlayerLabel", this);
  playerLabel_->setAutoFillBackground(true);
  // The count line stands beside Ok, clear of "Baseball Cards".
  bottom->addStretch(1);
  bottom->addWidget(playerLabel_);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  bottom->addWidget(ok);
  layout->addLayout(bottom);
  okButton_ = ok;
  // "Baseball Cards" stands in the bottom row, centred under the tabs and
  // level with Ok; it runs the Reports menu's entry of that name.
  cardsButton_ = new QPushButton("Baseball Cards", this);
  cardsButton_->setObjectName("CommandCards");
  // The search asks for a QAction, so the button of the same name made just above is not found
  // instead. The action must exist by now, or the button stays without a click handler.
  if (QAction* cards = findChild<QAction*>("CommandCards")) {
    connect(cardsButton_, &QPushButton::clicked, cards, &QAction::trigger);
  }
  ConnectLineupCard(*this);
  InstallUsageCommands(*this);
  ConnectRosterCommands(*this);
  ConnectDisplayFilters(*this);
  Form_Load();
}

void BBROSTER::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("RosterMenuBar");
  QMenu* roster = menuBar_->addMenu("&Roster");
  roster->setObjectName("RosterMenu");
  QAction* exit = roster->addAction("Exit Roster");
  exit->setObjectName("EXITROSTER");
  connect(exit, &QAction::triggered, this, [this] { EXITROSTER_Click(); });
  playerMenu_ = menuBar_->addMenu("Player");
  playerMenu_->setObjectName("PlayerMenu");
  // The menu is kept as an object but its title is taken out of the menu bar.
  playerMenu_->menuAction()->setVisible(false);
}

void BBROSTER::BuildTopRow(QWidget* parent) {
  auto* row = new QHBoxLayout();
  row->addWidget(NamedLabel("TEAMLabel", parent));
  row->addWidget(NamedLabel("TeamLabel2", parent));
  teamList_ = new QComboBox(parent);
  teamList_->setObjectName("TeamList");
  platform::SetFieldBackColor(teamList_, store::kFormBackColor);
  // The activated signal comes from a user's choice and not from setCurrentIndex, so refilling or
  // preselecting a list in code does not run its handler. The clicked signal of the check boxes
  // below likewise ignores setChecked.
  connect(teamList_, &QComboBox::activated, this, [this](int index) { TEAMList_Click(index); });
  row->addWidget(teamList_);
  zlist_ = new QComboBox(parent);
  zlist_->setObjectName("Zlist");
  zlist_->addItems({"Real Stats", "Replay Stats"});
  connect(zlist_, &QComboBox::activated, this, [this](int index) { Zlist_Click(index); });
  row->addWidget(zlist_);
  auto* positions = new QComboBox(parent);
  positions->setObjectName("PositionDisplayList");
  positions->addItems({"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"});
  connect(positions, &QComboBox::activated, this, [this](int index) {
    // The filter is the entry's index, 0 for All, 1 for P, 2 for C and so on, so the order of the
    // captions is part of its meaning.
    RosterScreen().PositionFilter = index;
    DisplayRosterGrid();
  });
  row->addWidget(positions);
  photosCheck_ = new QCheckBox("Photos", parent);
  photosCheck_->setObjectName("PhotosCheck");
  connect(photosCheck_, &QCheckBox::clicked, this, [this] { PhotosCheck_Click(); });
  row->addWidget(photosCheck_);
  displayCheck_ = new QCheckBox("Display All Players", parent);
  displayCheck_->setObjectName("DisplayCheck");
  connect(displayCheck_, &QCheckBox::clicked, this, [this] { DisplayCheck_Click(); });
  row->addWidget(displayCheck_);
  row->addStretch(1);
  dateLabel_ = NamedLabel("TodaysDateLabel", parent);
  dateLabel_->setAutoFillBackground(true);
  row->addWidget(dateLabel_);
  // The cast relies on the constructor having given the window a QVBoxLayout before this call.
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void BBROSTER::BuildTabs(QWidget* parent) {
  auto* column = new QVBoxLayout(parent);
  column->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabBar(parent);
  tabs_->setObjectName("SSTab1");
  for (std::string_view caption : kRosterTabCaptions) tabs_->addTab(platform::ToQString(caption));
  // Connected after the tabs are added, because adding the first one already reports a change.
  // Form_Load sets filling_ while it selects the stored tab, which keeps the click handler from
  // running then.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!filling_) SSTab1_Click(tab);
  });
  column->addWidget(tabs_);
  pages_ = new QStackedWidget(parent);
  pages_->setObjectName("SSTab1Pages");
  gridPage_ = new QWidget(pages_);
  gridPage_->setObjectName("RosterGridPage");
  auto* gridColumn = new QVBoxLayout(gridPage_);
  gridColumn->setContentsMargins(0, 0, 0, 0);
  grid_ = new QTableView(gridPage_);
  grid_->setObjectName("RosterGrid");
  model_ = new RosterGridModel(grid_);
  // The model must be set before the currentRowChanged connection below, as setModel gives the
  // view a new selection model and a connection to the former one would go quiet.
  grid_->setModel(model_);
  grid_->setMouseTracking(true);
  // In a scrolling view the viewport gets the mouse events. It needs tracking to report moves
  // without a pressed button, and the event filter sits on it for the same reason.
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A cell too narrow for its text cuts it, as a ruled line of dashes is meant to be cut.
  grid_->setWordWrap(false);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setObjectName("RosterGridHeader");
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->viewport()->installEventFilter(this);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { RosterGridHeader_Click(column); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { RosterGrid_Click(index.row()); });
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { RosterGrid_DblClick(index.row()); });
  // This also catches row changes made with the keyboard, which clicked does not report. An
  // invalid index, as when the current row is lost, is passed over, and so are changes made while
  // filling_ is set.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!filling_ && current.isValid()) RosterGrid_EnterCell(current.row());
          });
  // The club's accent: a band over the grid in its colours.
  auto* accent = new QFrame(gridPage_);
  accent->setObjectName("AccentShape");
  accent->setFixedHeight(6);
  gridColumn->addWidget(accent);
  gridColumn->addWidget(grid_, 1);
  photoBox_ = new QWidget(gridPage_);
  photoBox_->setObjectName("PlayerPhotoBox");
  // The strip shows as many places as fit, so its places never hold the
  // window wider; a new width lays them out again.
  photoBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  photoBox_->installEventFilter(this);
  photoBox_->hide();
  gridColumn->addWidget(photoBox_);
  pages_->addWidget(gridPage_);
  // Pages wider or taller than the grid scroll, so none holds the window
  // larger than a laptop screen.
  const auto page = [this](const char* name) {
    // The name and the returned pointer belong to the inner widget, while the stack holds the
    // scroller around it. To switch pages, code must use the stack's index or the scroller; the
    // inner widget is not a page of the stack.
    auto* widget = new QWidget();
    widget->setObjectName(name);
    pages_->addWidget(new RosterPageScroller(widget, false, pages_));
    return widget;
  };
  // The order of these calls fixes the stack's indexes: the grid page is 0, then come 1 for the
  // manager page, 2 for the team, 3 for the history and 4 for the box.
  managerPage_ = page("ManagerPage");
  teamPage_ = page("TeamPage");
  historyPage_ = page("TeamHistoryPage");
  boxPage_ = page("BoxPage");
  column->addWidget(pages_, 1);
}

void BBROSTER::BuildCard(QWidget* parent) {
  auto* column = new QVBoxLayout(parent);
  column->setContentsMargins(0, 0, 0, 0);
  auto* lists = new QHBoxLayout();
  lineupList_ = new QListWidget(parent);
  lineupList_->setObjectName("LineupList");
  lineupList_->setFont(QFont("Monospace"));
  positionList_ = new QListWidget(parent);
  positionList_->setObjectName("PositionList");
  positionList_->setMaximumWidth(60);
  lists->addWidget(lineupList_, 1);
  lists->addWidget(positionList_);
  column->addLayout(lists);
  valueLabel_ = NamedLabel("LineupValueLabel", parent);
  valueLabel_->setText("RC/27");
  valueLabel_->setAutoFillBackground(true);
  column->addWidget(valueLabel_);
  oppLabel_ = NamedLabel("OppPitcherLabel", parent);
  oppLabel_->setAutoFillBackground(true);
  column->addWidget(oppLabel_);
  auto* doubleSwitch = new QLabel("Possible Double Switch", parent);
  doubleSwitch->setObjectName("DoubleSwitchPicture");
  doubleSwitch->hide();
  column->addWidget(doubleSwitch);
  managerTabs_ = new QTabWidget(parent);
  managerTabs_->setObjectName("SSTab2");
  for (std::size_t i = 0; i < kManagerTabCaptions.size(); ++i) {
    auto* page = new QWidget();
    // The pages are named SSTab2Page(0), SSTab2Page(1) and so on, by their place in the captions.
    page->setObjectName(QString("SSTab2Page(%1)").arg(i));
    managerTabs_->addTab(new RosterPageScroller(page, true, managerTabs_), platform::ToQString(kManagerTabCaptions[i]));
  }
  connect(managerTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    RosterScreen().ManagerTabCaption = platform::FromQString(managerTabs_->tabText(tab));
  });
  // The signal is connected after the tabs exist, so the first tab's caption has to be stored by
  // hand; later changes go through the handler above.
  RosterScreen().ManagerTabCaption = std::string(kManagerTabCaptions[0]);
  column->addWidget(managerTabs_, 1);
  // The card is a child of the window and in no layout, so it can be moved over the grid as well
  // as the lineup side.
  dragPicture_ = new QFrame(this);
  dragPicture_->setObjectName("DragPicture");
  dragPicture_->setAutoFillBackground(true);
  // Without this the card would take the mouse events when it lies under the pointer, and the grid
  // would stop getting moves and clicks there.
  dragPicture_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* card = new QHBoxLayout(dragPicture_);
  card->setContentsMargins(2, 2, 2, 2);
  dragImage_ = NamedLabel("DragImage", dragPicture_);
  dragLabel_ = NamedLabel("DragLabel", dragPicture_);
  card->addWidget(dragImage_);
  card->addWidget(dragLabel_);
  dragPicture_->hide();
}

// Compares the caption exactly and returns the page inside the scroller, not the scroller. The
// cast relies on the tabs being added as BuildCard adds them, wrapped in a RosterPageScroller. An
// unknown caption gives null.
QWidget* BBROSTER::ManagerTabPage(std::string_view caption) const {
  for (int i = 0; i < managerTabs_->count(); ++i) {
    if (platform::FromQString(managerTabs_->tabText(i)) == caption) {
      return static_cast<RosterPageScroller*>(managerTabs_->widget(i))->widget();
    }
  }
  return nullptr;
}

void BBROSTER::Form_Load() {
  // A wide screen gets a lower window in the designed shape; a screen too
  // narrow for that shape gets its whole width, never more.
  QSize size(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize available = screen->availableSize();
    // On a 1920 by 1080 screen 1920 is below 2.1 * 1080 = 2268, so the height is 0.95 * 1080 =
    // 1026 and the width 1026 * 1280 / 860 = 1527. On 3440 by 1440 the limit is 3024, so the
    // height is 0.8 * 1440 = 1152 and the width 1714. Multiplying before dividing matters, because
    // 1280 / 860 in whole numbers is 1.
    const double factor = available.width() > 2.1 * available.height() ? 0.8 : 0.95;
    const int height = static_cast<int>(available.height() * factor);
    size = platform::SizeWithin({height * kDesignWidth / kDesignHeight, height}, available);
  }
  resize(size);
  playerLabel_->hide();
  store::SetupRecord& setup = store::Setup();
  // The stored choice is 1 or 2, matching the list's entries 0 and 1. Anything else becomes 1 and
  // is saved at once, so the subtraction below yields a valid index.
  if (setup.RosterZChoice != 1 && setup.RosterZChoice != 2) {
    setup.RosterZChoice = 1;
    store::SaveSetupFile();
  }
  zlist_->setCurrentIndex(setup.RosterZChoice - 1);
  // The selected date goes back to month 4, day 1 whenever the window is built, not when it is
  // merely shown again.
  store::League().SelectedMonth = 4;
  store::League().SelectedDay = 1;
  // A stored tab at or past the tab count falls back to the first tab.
  const int tab = setup.RosterTab < kRosterTabCount ? setup.RosterTab : 0;
  RosterScreen().CurrentTab = tab;
  filling_ = true;
  tabs_->setCurrentIndex(tab);
  filling_ = false;
  // The panel is shown directly because filling_ silenced the tab's signal; besides, selecting tab
  // 0 when it is already current sends no signal at all.
  ShowPanelOfTab(tab);
}

// Runs at each showing, not just the first. The visible flag is set before Form_Activate, so code
// called from there already sees it.
void BBROSTER::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RosterScreen().WindowVisible = true;
  Form_Activate();
}

void BBROSTER::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceCardsButton();
}

// The cards button stands in no layout, so its place is computed here at each resize. The tab
// bar's left edge is mapped to window coordinates because its parent is the left pane. With the
// bar at x 10, 900 wide, and a button 120 wide, the button starts at 10 + 450 - 60 = 400. The
// height and top are taken from Ok.
void BBROSTER::PlaceCardsButton() {
  const QPoint tabsLeft = tabs_->mapTo(this, QPoint(0, 0));
  const int width = cardsButton_->sizeHint().width();
  cardsButton_->setGeometry(tabsLeft.x() + tabs_->width() / 2 - width / 2, okButton_->y(), width, okButton_->height());
  cardsButton_->raise();
}

void BBROSTER::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  RosterScreen().WindowVisible = false;
}

// When Form_QueryUnload returns false the event is ignored, and Qt then keeps the window open.
void BBROSTER::closeEvent(QCloseEvent* event) {
  if (Form_QueryUnload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// The window tracks the mouse, so moves over its bare parts arrive here without a pressed button
// and take the card away once the pointer has left the grid.
void BBROSTER::mouseMoveEvent(QMouseEvent* event) {
  HideCard();
  QWidget::mouseMoveEvent(event);
}

// The card follows the pointer over the grid; while another window (a
// message, a question, the player card) has the user, it does not stand
// over the roster. The pointer back over the grid shows it again.
void BBROSTER::changeEvent(QEvent* event) {
  // Activation changes are reported for gaining focus too; the second test limits the hiding to
  // losing it.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) dragPicture_->hide();
  QWidget::changeEvent(event);
}

// Returning true ends the event here, returning false lets the watched widget handle it. Just the
// right button presses on the header and the grid are stopped; the rest is looked at and passed
// on.
bool BBROSTER::eventFilter(QObject* watched, QEvent* event) {
  // A hidden strip is not laid out on a resize.
  if (watched == photoBox_ && event->type() == QEvent::Resize && photoBox_->isVisible()) ArrangePhotoStrip(*this);
  if (watched == grid_->horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      const int column = grid_->horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
      // Past the last column the index is -1 and no click is passed on, though the press is still
      // swallowed. Left presses go on to the header, which reports them through sectionClicked.
      if (column >= 0) RosterGridHeader_Click(column, true);
      return true;
    }
  }
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Below the last row rowAt gives -1, which is handed on as it is, so RosterGrid_MouseMove
      // and RosterGrid_MouseDown must accept it. The move passes viewport coordinates, the press
      // passes global ones.
      RosterGrid_MouseMove(grid_->rowAt(mouse->position().toPoint().y()), mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      RosterGrid_MouseDown(grid_->rowAt(mouse->position().toPoint().y()), mouse->button(),
                           mouse->globalPosition().toPoint());
      // The view does not see the right press, so it neither selects the row nor reports a click
      // for it. A left press goes on to the view after RosterGrid_MouseDown has run.
      if (mouse->button() == Qt::RightButton) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zephra::teams

/*
 * Shows a player's card as a modal window and draws its grids from measurements kept in twips.
 * Handlers pass a click to the core, which updates the shared `PlayerCard()` state, and `Refresh`
 * then writes that state to the title, list, labels, picture and tables. `ShowGrid` turns a card
 * grid into a table of exactly the same size in pixels, with the font fitted to the rows first.
 * Tables are reached through members and labels through their object names, so those names must
 * match the keys in `card.Labels`. The window is created on first use, hidden by "Ok" and filled
 * again each time it is shown.
 */
#include "teams/windows/player_card_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/web_pages.h"
#include "store/cursors.h"
#include "teams/card/card_activation.h"
#include "teams/card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

// Fifteen twips to a pixel corresponds to 96 pixels per inch, with 1440 twips to the inch. The
// integer divisions below round down, so anything under 15 twips becomes 0 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kPictureWidth = 120;
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 700;
constexpr char kInternetFailure[] = "Unable To Find Find Page!";

// The position in this list is the tab's index. `BuildTabs` tests for 0 and 1 directly, so
// reordering the captions means changing those tests too.
constexpr std::array<const char*, 8> kTabCaptions{"Batting", "Pitching", "Fielding", "vs Team",
                                                  "Game Logs", "Manager", "Usage", "History"};

// The header's labels, in the rows the header shows them.
constexpr std::array<std::array<const char*, 3>, 9> kHeaderRows{{
    {"PLAYERLABEL", nullptr, nullptr},
    {"LeagueRankLabel", nullptr, nullptr},
    {"PositionLabel", "OriginalTeamLabel", "DraftLabel"},
    {"BatsLabel", "ThrowsLabel", "HeightWeightLabel"},
    {"PlayerNicknameLabel", "ContractLabel", "AvailableLabel"},
    {"PARKlabel", "ParkLabel2", nullptr},
    {"NotesLabel", "AcquiredFromLabel", nullptr},
    {"HighlightLabel", "InjuryOutLabel", "CatcherLabel"},
    {"UsageConsecutiveLabel", nullptr, nullptr},
}};

// Makes a table for display only, without editing or selection. It needs no scroll bars or
// stretching of its own, because `ShowGrid` fixes its size to its contents and the tab's scroll
// area moves the whole page.
QTableWidget* NewGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setWordWrap(false);
  return grid;
}

// The rows keep their twips heights: a font taller than the lowest shown
// row shrinks until it fits, rather than the rows growing past the grid.
void FitFontToRows(QTableWidget* table, const CardGrid& grid) {
  // Zero means that no visible row has been found yet. Rows of 0 pixels are hidden later, so they
  // must not set the limit for the font.
  int lowest = 0;
  for (int twips : grid.Heights) {
    const int pixels = twips / kTwipsPerPixel;
    if (pixels > 0 && (lowest == 0 || pixels < lowest)) lowest = pixels;
  }
  // Qt keeps a section from becoming lower than this minimum. It has to be lowered before
  // `ShowGrid` sets the row heights, or low rows would come out taller than the height added up
  // for the table.
  table->verticalHeader()->setMinimumSectionSize(1);
  // Starts from the parent's font rather than the table's own, so a font shrunk for one grid can
  // grow back when the next one has taller rows.
  QFont font = table->parentWidget()->font();
  constexpr int kCellPadding = 3;
  // A row of 210 twips is 14 pixels and leaves 11 for the text, so a taller font is set to 11
  // pixels. The size stops at 6: a row of 8 pixels would leave 5, but still gets 6.
  if (lowest > 0 && QFontMetrics(font).height() > lowest - kCellPadding) {
    font.setPixelSize(std::max(6, lowest - kCellPadding));
  }
  table->setFont(font);
}

// A card grid onto its table: row 0 and column 0 are its fixed cells in the
// team's colours; a row of height 0 is hidden; the grid is as big as its cells.
void ShowGrid(QTableWidget* table, const CardGrid& grid, const CardColors& colors) {
  // Clearing deletes the items of the previous fill, so no old text or colour carries over when
  // the table is reused for another player.
  table->clear();
  table->setRowCount(grid.Rows());
  table->setColumnCount(grid.Cols());
  // The 2 pixels allow for the table's frame, one on each side. The ratings' widths of 1210 and
  // 1034 twips become 80 and 68 pixels, 150 in total.
  int width = 2;
  for (int col = 0; col < grid.Cols(); ++col) {
    const int pixels = grid.Widths[static_cast<std::size_t>(col)] / kTwipsPerPixel;
    table->setColumnWidth(col, pixels);
    width += pixels;
  }
  // Must come before the row loop, since it also lowers the minimum height the rows are held to.
  FitFontToRows(table, grid);
  int height = 2;
  for (int row = 0; row < grid.Rows(); ++row) {
    const int pixels = grid.Heights[static_cast<std::size_t>(row)] / kTwipsPerPixel;
    // Set either way on each fill, so a row hidden for the last grid shows again when it now has a
    // height.
    table->setRowHidden(row, pixels == 0);
    // A hidden row is given 1 pixel here but adds 0 to the total, so it takes no room in the
    // table's fixed height.
    table->setRowHeight(row, std::max(pixels, 1));
    height += pixels;
    for (int col = 0; col < grid.Cols(); ++col) {
      // The headings' leading blanks only aligned them; the cells align themselves.
      auto* item = new QTableWidgetItem(platform::ToQString(grid.Cell(row, col)).trimmed());
      // Only the fixed cells get colours of their own; the others take the table's.
      if (row == 0 || col == 0) {
        item->setBackground(ColorFromBgr(colors.GridFixedBack));
        item->setForeground(ColorFromBgr(colors.GridFixedFore));
      }
      // Right alignment lines up the figures, and the headings in row 0 above them. Column 0 keeps
      // the default alignment on the left.
      if (col > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item from here on and deletes it at the next clear.
      table->setItem(row, col, item);
    }
  }
  table->setFixedSize(width, height);
}

// Puts the names and values of the ratings side by side as a grid, so `ShowGrid` can draw them
// like any other. The loop's last row, 24, fits the 25 rows made by `Clear`, and both source lists
// must reach that far.
CardGrid RatingsAsGrid(const PlayerCardState& card) {
  CardGrid grid;
  constexpr int kWidth = 2200;
  grid.Clear(25, 2, 210);
  grid.Widths = {static_cast<int>(kWidth * 0.55), static_cast<int>(kWidth * 0.47)};
  for (int row = 0; row <= 24; ++row) {
    grid.Cell(row, 0) = card.RatingNames[row];
    grid.Cell(row, 1) = card.RatingValues[row];
  }
  return grid;
}

// The static sits inside a function and is handed out by reference, so the same variable is read,
// set and reset by `Instance`, `Existing` and the destructor.
BBPLAYER*& InstancePointer() {
  static BBPLAYER* window = nullptr;
  return window;
}

}  // namespace

// Creates the controls and connects them, but reads nothing from the card's state. The window has
// no parent, so its lifetime is not tied to another window.
BBPLAYER::BBPLAYER() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBPLAYER");
  setWindowTitle("Player");
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  image_ = new QLabel(this);
  image_->setObjectName("PlayerImage");
  image_->setFixedWidth(kPictureWidth);
  image_->setAlignment(Qt::AlignCenter);
  left->addWidget(image_);
  auto* players = new QLabel("Players", this);
  players->setObjectName("PlayersLabel");
  left->addWidget(players);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setFixedWidth(kPictureWidth);
  // The core works with row numbers, so the clicked item is translated to its row first.
  connect(playerList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!filling_) PlayerList_Click(playerList_->row(item));
  });
  left->addWidget(playerList_, 1);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  left->addWidget(ok);
  internet_ = new QPushButton("Internet", this);
  internet_->setObjectName("InternetCommand");
  connect(internet_, &QPushButton::clicked, this, [this] { InternetCommand_Click(); });
  left->addWidget(internet_);
  layout->addLayout(left);

  auto* centre = new QVBoxLayout;
  auto* top = new QHBoxLayout;
  top->addWidget(BuildHeader(), 1);
  top->addWidget(BuildRatings());
  centre->addLayout(top);
  thirdColorLine_ = new QFrame(this);
  thirdColorLine_->setObjectName("ThirdColorLine");
  thirdColorLine_->setFixedHeight(4);
  thirdColorLine_->setAutoFillBackground(true);
  centre->addWidget(thirdColorLine_);
  centre->addWidget(BuildTabs(), 1);
  layout->addLayout(centre, 1);
  resize(kDesignWidth, kDesignHeight);
}

// Turns the table of names into centred lines of labels. They stay blank until `ShowLabels` finds
// them by these names.
QWidget* BBPLAYER::BuildHeader() {
  auto* header = new QWidget(this);
  auto* rows = new QVBoxLayout(header);
  rows->setSpacing(2);
  for (const auto& row : kHeaderRows) {
    auto* line = new QHBoxLayout;
    line->addStretch();
    for (const char* name : row) {
      // The rows have a fixed length of three, and null marks a place with no label.
      if (name == nullptr) continue;
      auto* label = new QLabel(header);
      label->setObjectName(name);
      line->addWidget(label);
    }
    line->addStretch();
    rows->addLayout(line);
  }
  QLabel* name = header->findChild<QLabel*>("PLAYERLABEL");
  QFont font = name->font();
  // Enlarged relative to the default font, so the name stays the biggest text whatever size the
  // system uses.
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  name->setFont(font);
  rows->addStretch();
  return header;
}

QWidget* BBPLAYER::BuildRatings() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  ratings_ = NewGrid(panel, "RatingsGrid");
  column->addWidget(ratings_);
  for (const char* name : {"RatingLabel", "WARLabel", "SalaryLabel"}) {
    // These three are filled through `card.Labels` like the header's, since `ShowLabels` searches
    // the whole window.
    auto* label = new QLabel(panel);
    label->setObjectName(name);
    column->addWidget(label);
  }
  column->addStretch();
  return panel;
}

QWidget* BBPLAYER::BuildTabs() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  for (std::size_t i = 0; i < kTabCaptions.size(); ++i) {
    // Wide season grids scroll inside their tab rather than widen the card.
    auto* scroll = new QScrollArea(tabs_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    page->setObjectName(QString("SSTab1Page(%1)").arg(i));
    scroll->setWidget(page);
    auto* column = new QVBoxLayout(page);
    // The three batting tables are kept in members, which `Refresh` uses directly. The overall
    // grid stands above the two `BATLR` grids, which share a line.
    if (i == 0) {
      batGrid_ = NewGrid(page, "BATgrid");
      batLeft_ = NewGrid(page, "BATLR(1)");
      batRight_ = NewGrid(page, "BATLR(2)");
      column->addWidget(batGrid_);
      auto* hands = new QHBoxLayout;
      hands->addWidget(batLeft_);
      hands->addWidget(batRight_);
      hands->addStretch();
      column->addLayout(hands);
    }
    // No member is needed for this label: `ShowLabels` reaches it by name when the state has an
    // entry for it.
    if (i == 1) {
      auto* noHitters = new QLabel(page);
      noHitters->setObjectName("NoHitterLabel");
      column->addWidget(noHitters);
    }
    column->addStretch();
    tabs_->addTab(scroll, kTabCaptions[i]);
  }
  // Comes after the loop because the first `addTab` selects that tab and emits the signal, which
  // must not start a refresh while the window is still being built.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (!filling_) SSTab1_Click(tab);
  });
  return tabs_;
}

// The comparison lets a card that is not the shared one be destroyed without clearing the pointer
// to the shared one.
BBPLAYER::~BBPLAYER() {
  if (InstancePointer() == this) InstancePointer() = nullptr;
}

// Later calls return the window already built, so a reference stays valid until that window is
// destroyed.
BBPLAYER& BBPLAYER::Instance() {
  if (InstancePointer() == nullptr) InstancePointer() = new BBPLAYER();
  return *InstancePointer();
}

BBPLAYER* BBPLAYER::Existing() { return InstancePointer(); }

// Every showing activates the card again, which is how a window kept from last time comes to show
// the present player.
void BBPLAYER::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// Hints are shown after the refresh, one message at a time, and then removed from the shared state
// so that each is seen once.
void BBPLAYER::Form_Activate() {
  ActivatePlayerCard();
  Refresh();
  PlayerCardState& card = PlayerCard();
  for (const std::string& hint : card.CareerHints) platform::CurrentDialogs().ShowMessage(hint, "Did You Know?");
  card.CareerHints.clear();
}

void BBPLAYER::PlayerList_Click(int row) {
  PlayerListClick(row);
  Refresh();
}

// The tab finally shown is the `CurrentTab` the core leaves, not necessarily the one clicked.
void BBPLAYER::SSTab1_Click(int tab) {
  PlayerCardTabClick(tab);
  Refresh();
}

// Hiding keeps the window and its controls for the next opening.
void BBPLAYER::Command1_Click() { hide(); }

void BBPLAYER::InternetCommand_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = platform::CurrentWebBrowser().OpenPage(PlayerSearchAddress());
  QApplication::restoreOverrideCursor();
  if (!opened) platform::CurrentDialogs().ShowMessage(kInternetFailure, kInternetFailure);
}

void BBPLAYER::Refresh() {
  // Held until the last line so that the `setCurrentIndex` call does not count as a user's tab
  // click and start a second refresh. Every path through the method has to reach the reset.
  filling_ = true;
  const PlayerCardState& card = PlayerCard();
  setWindowTitle(platform::ToQString(card.Caption));
  // A list of the same length keeps its items and only has their texts replaced.
  if (playerList_->count() != static_cast<int>(card.PlayerList.size())) {
    playerList_->clear();
    for (const std::string& entry : card.PlayerList) playerList_->addItem(platform::ToQString(entry));
  } else {
    for (int row = 0; row < playerList_->count(); ++row) {
      playerList_->item(row)->setText(platform::ToQString(card.PlayerList[static_cast<std::size_t>(row)]));
    }
  }
  // The shown player's row is the marked one, also when the card opens again
  // on a list of the same length.
  const std::vector<int>& listed = RosterScreen().ListSlotMap;
  // Looks up which list row stands for the cursor's slot: slot 7 in a map of {3, 7} is row 1. Not
  // found gives -1, meaning no marked row, and the test below does the same for a row the list
  // does not have.
  const auto shown = std::find(listed.begin(), listed.end(), store::Cursor().PlayerSlot);
  const int row = shown == listed.end() ? -1 : static_cast<int>(shown - listed.begin());
  playerList_->setCurrentRow(row < playerList_->count() ? row : -1);
  tabs_->setCurrentIndex(card.CurrentTab);
  ShowLabels();
  ShowPicture();
  ShowGrid(ratings_, RatingsAsGrid(card), card.Colors);
  // Each grid is drawn only when it has cells; otherwise the table is left as it was.
  if (!card.BATgrid.Cells.empty()) ShowGrid(batGrid_, card.BATgrid, card.Colors);
  if (!card.BATLR[1].Cells.empty()) ShowGrid(batLeft_, card.BATLR[1], card.Colors);
  if (!card.BATLR[2].Cells.empty()) ShowGrid(batRight_, card.BATLR[2], card.Colors);
  QPalette line = thirdColorLine_->palette();
  line.setColor(QPalette::Window, ColorFromBgr(card.Colors.ThirdColorLine));
  thirdColorLine_->setPalette(line);
  filling_ = false;
}

void BBPLAYER::ShowLabels() {
  const PlayerCardState& card = PlayerCard();
  for (const auto& [name, state] : card.Labels) {
    // The button shares the labels' state but is not a `QLabel`, so it is handled before the
    // search.
    if (name == "InternetCommand") {
      internet_->setText(platform::ToQString(state.Text));
      continue;
    }
    auto* label = findChild<QLabel*>(QString::fromStdString(name));
    if (label == nullptr) continue;
    label->setText(platform::ToQString(state.Text));
    label->setToolTip(platform::ToQString(state.ToolTip));
    // Hiding blank labels lets the layout close the gap they would leave in their line.
    label->setVisible(state.Visible && !state.Text.empty());
    if (state.Fore != kNoColor && state.Back != kNoColor) SetControlColors(label, state.Fore, state.Back);
    else if (state.Fore != kNoColor) SetControlColors(label, state.Fore, kBlack);
  }
  auto* name = findChild<QLabel*>("PLAYERLABEL");
  // The font is read back and only its family replaced, which preserves the larger bold style from
  // `BuildHeader`.
  QFont font = name->font();
  font.setFamily(platform::ToQString(card.Colors.PlayerLabelFont));
  name->setFont(font);
}

void BBPLAYER::ShowPicture() {
  const CardPicture& picture = PlayerCard().Picture;
  QPixmap pixmap(platform::ToQString(picture.PhotoPath));
  // With no loadable picture the space is still reserved: a ratio of 1.25 makes the empty label
  // 150 high.
  if (pixmap.isNull()) {
    image_->clear();
    image_->setFixedHeight(static_cast<int>(kPictureWidth * picture.HeightRatio));
    return;
  }
  // A photo keeps its own proportions; a drawn picture the card's.
  const double ratio = picture.OwnPhoto ? static_cast<double>(pixmap.height()) / pixmap.width() : picture.HeightRatio;
  // A photo of 200 by 300 gives 1.5 and a height of 180 for the width of 120. Both sides are then
  // known, which is why the scaling ignores the aspect ratio.
  const int height = static_cast<int>(kPictureWidth * ratio);
  image_->setFixedHeight(height);
  image_->setPixmap(pixmap.scaled(kPictureWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ShowBBPLAYER() {
  BBPLAYER& window = BBPLAYER::Instance();
  // Openers reached while the card is open do not show it twice.
  if (window.isVisible()) return;
  platform::RunModal(&window);
}

}  // namespace zephra::teams

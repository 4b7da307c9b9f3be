/*
 * Builds the player card window once, then refills its controls from the shared `PlayerCard()`
 * state. A show, a list click or a tab click first calls a core function that changes that state,
 * and `Refresh` then copies the state onto the controls, so no handler edits the labels or grids
 * itself. Most controls are found again by object name, which ties the names given while building
 * to the keys used while showing. `filling_` is set during a refresh to keep the tab change that
 * the refresh causes from coming back as a user's click. One instance is shared through `Instance`
 * and outlives each showing, because "Ok" merely hides it.
 */
#include "teams/windows/player_card/player_card_window.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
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
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "platform/desktop/web_pages.h"
#include "store/state/cursors.h"
#include "store/setup/background_picture.h"
#include "teams/card/card_activation.h"
#include "teams/card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_card/card_box_report.h"
#include "teams/windows/player_card/card_grid_view.h"
#include "teams/windows/player_card/card_manager_page.h"
#include "teams/windows/player_card/card_stat_pages.h"
#include "teams/windows/player_card/fielding_page.h"
#include "teams/windows/player_card/card_header_clicks.h"
#include "teams/windows/player_card/game_logs_page.h"
#include "teams/windows/player_card/history_page.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

constexpr int kPictureWidth = 120;
constexpr int kPhotoFrame = 1;
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 700;
constexpr char kInternetFailure[] = "Unable To Find Find Page!";
constexpr int kPositionFrameTwips = 100;

// These indexes must follow the order of `kTabCaptions`: `BuildTabs` compares its loop counter
// with them to choose the page's builder, while the caption comes from the same counter. A caption
// moved without its index would head another page's content.
constexpr int kBattingTab = 0;
constexpr int kPitchingTab = 1;
constexpr int kFieldingTab = 2;
constexpr int kVsTeamTab = 3;
constexpr int kGameLogsTab = 4;
constexpr int kManagerTab = 5;
constexpr int kUsageTab = 6;
constexpr int kHistoryTab = 7;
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

// The panel's two lists are turned into a card grid so that `ShowCardGrid` can draw them like the
// season grids. The widths come to 1210 and 1034, together slightly more than `kWidth`. Both
// rating lists need at least 25 entries, rows 0 to 24.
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

// Returns a reference to the pointer itself, so `Instance` can fill it and the destructor can
// empty it through the same function.
BBPLAYER*& InstancePointer() {
  static BBPLAYER* window = nullptr;
  return window;
}

}  // namespace

// The left column, header, ratings and tabs are built before the click handlers are connected, so
// every control made here exists by then. No player is shown yet; the first fill comes from
// `showEvent`.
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
  // The cast holds only if the callback is handed the card window itself, not one of its child
  // controls. The same goes for the header callback below.
  const auto refresh = [](QWidget* card) { static_cast<BBPLAYER*>(card)->Refresh(); };
  centre->addWidget(BuildProjectionControls(this, refresh));
  layout->addLayout(centre, 1);
  ConnectBoxClicks(this);
  // A header click runs the whole activation rather than `Refresh` alone, so the core works on the
  // card again and waiting hints are shown.
  ConnectHeaderClicks(this, [](QWidget* card) { static_cast<BBPLAYER*>(card)->Form_Activate(); });
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  resize(kDesignWidth, kDesignHeight);
}

// Each name in `kHeaderRows` becomes a label's object name, which is the key `ShowLabels` searches
// by. The stretches at both ends of a line keep its labels centred, however many of them are
// visible.
QWidget* BBPLAYER::BuildHeader() {
  auto* header = new QWidget(this);
  auto* rows = new QVBoxLayout(header);
  rows->setSpacing(2);
  for (const auto& row : kHeaderRows) {
    auto* line = new QHBoxLayout;
    line->addStretch();
    for (const char* name : row) {
      if (name == nullptr) continue;
      auto* label = new QLabel(header);
      label->setObjectName(name);
      line->addWidget(label);
    }
    line->addStretch();
    rows->addLayout(line);
  }
  // The result is used without a null test, so "PLAYERLABEL" has to stay in `kHeaderRows`.
  // `ShowLabels` depends on it in the same way.
  QLabel* name = header->findChild<QLabel*>("PLAYERLABEL");
  QFont font = name->font();
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  name->setFont(font);
  rows->addStretch();
  return header;
}

QWidget* BBPLAYER::BuildRatings() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  ratings_ = NewCardGrid(panel, "RatingsGrid");
  column->addWidget(ratings_);
  for (const char* name : {"RatingLabel", "WARLabel", "SalaryLabel"}) {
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
    // The page fills the tab when there is room, and keeps its minimum size when there is not,
    // which is when the scroll bars appear.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    page->setObjectName(QString("SSTab1Page(%1)").arg(i));
    scroll->setWidget(page);
    auto* column = new QVBoxLayout(page);
    const int tab = static_cast<int>(i);
    if (tab == kBattingTab) BuildBattingPage(page, column);
    if (tab == kPitchingTab) BuildPitchingPage(page, column);
    if (tab == kFieldingTab) BuildFieldingPage(page, column);
    if (tab == kVsTeamTab) BuildVsTeamPage(page, column);
    if (tab == kGameLogsTab) BuildGameLogsPage(page, column);
    if (tab == kManagerTab) BuildManagerPage(page, column);
    if (tab == kUsageTab) BuildUsagePage(page, column);
    if (tab == kHistoryTab) BuildHistoryPage(page, column);
    column->addStretch();
    tabs_->addTab(scroll, kTabCaptions[i]);
  }
  // Connected after the pages are added, since adding the first tab already makes it current and
  // emits this signal. Connected earlier, it would run `SSTab1_Click` and a refresh on a
  // half-built window.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (!filling_) SSTab1_Click(tab);
  });
  return tabs_;
}

// The shared pointer is emptied only by the instance it points to, so destroying a second card
// would not make `Instance` forget the first.
BBPLAYER::~BBPLAYER() {
  if (InstancePointer() == this) InstancePointer() = nullptr;
}

// Builds the window on the first call and returns the same one until it is destroyed.
BBPLAYER& BBPLAYER::Instance() {
  if (InstancePointer() == nullptr) InstancePointer() = new BBPLAYER();
  return *InstancePointer();
}

// Null until `Instance` has run. Callers use this to ask about the card without creating it.
BBPLAYER* BBPLAYER::Existing() { return InstancePointer(); }

void BBPLAYER::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// The order matters: the core fills the state, the refresh shows it, and only then do the hints
// appear, over a card that is already up to date. Clearing them afterwards keeps the next
// activation from repeating them.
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

// `Refresh` sets the tab from `CurrentTab`, so the core has the last word: if it leaves another
// tab there, the widget moves to that one.
void BBPLAYER::SSTab1_Click(int tab) {
  PlayerCardTabClick(tab);
  Refresh();
}

void BBPLAYER::Command1_Click() { hide(); }

void BBPLAYER::InternetCommand_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = platform::CurrentWebBrowser().OpenPage(PlayerSearchAddress());
  // The cursor is restored before the result is tested, so a failure message does not appear under
  // the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!opened) platform::CurrentDialogs().ShowMessage(kInternetFailure, kInternetFailure);
}

void BBPLAYER::Refresh() {
  // `setCurrentIndex` below emits `currentChanged`, which would otherwise enter `SSTab1_Click` and
  // refresh again from inside this refresh. A return added before the flag is reset would leave
  // the list and the tabs deaf to clicks.
  filling_ = true;
  const PlayerCardState& card = PlayerCard();
  setWindowTitle(platform::ToQString(card.Caption));
  // The rows are rebuilt only when their number changes. Otherwise just the texts are replaced,
  // and the items stay in place.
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
  // The position of the player's slot in the map is the list row. With a map of {4, 9, 2} and slot
  // 9 the row is 1; a slot that is not listed gives -1, which leaves no row marked.
  const auto shown = std::find(listed.begin(), listed.end(), store::Cursor().PlayerSlot);
  const int row = shown == listed.end() ? -1 : static_cast<int>(shown - listed.begin());
  // The map and the list have separate sources, so a row past the list's end also becomes -1.
  playerList_->setCurrentRow(row < playerList_->count() ? row : -1);
  tabs_->setCurrentIndex(card.CurrentTab);
  ShowLabels();
  ShowPicture();
  ShowCardGrid(ratings_, RatingsAsGrid(card), card.Colors);
  // The names must match the object names on the batting page. A grid without cells is skipped,
  // and its table keeps what it last showed.
  const std::array<std::pair<const char*, const CardGrid*>, 3> batting{
      {{"BATgrid", &card.BATgrid}, {"BATLR(1)", &card.BATLR[1]}, {"BATLR(2)", &card.BATLR[2]}}};
  for (const auto& [name, grid] : batting) {
    if (!grid->Cells.empty()) ShowCardGrid(findChild<QTableWidget*>(name), *grid, card.Colors);
  }
  ShowStatGrids(this);
  ShowFieldingControls(this);
  ShowGameLogControls(this);
  ShowManagerPage(this);
  ShowHistoryControls(this);
  // The colour shows because the constructor turned on `autoFillBackground`; a plain frame would
  // not paint its window colour.
  QPalette line = thirdColorLine_->palette();
  line.setColor(QPalette::Window, ColorFromBgr(card.Colors.ThirdColorLine));
  thirdColorLine_->setPalette(line);
  filling_ = false;
}

// The state's entries drive the loop, so a label with no entry in `Labels` keeps its earlier text
// and colours. Entries whose name matches no label are passed over.
void BBPLAYER::ShowLabels() {
  const PlayerCardState& card = PlayerCard();
  for (const auto& [name, state] : card.Labels) {
    // This entry belongs to a push button, which the `QLabel` search below would not find.
    if (name == "InternetCommand") {
      internet_->setText(platform::ToQString(state.Text));
      continue;
    }
    auto* label = findChild<QLabel*>(QString::fromStdString(name));
    if (label == nullptr) continue;
    label->setText(platform::ToQString(state.Text));
    label->setToolTip(platform::ToQString(state.ToolTip));
    // An empty label is hidden as well, so it takes no space and the rest of its row closes up
    // around the centre.
    label->setVisible(state.Visible && !state.Text.empty());
    // A text colour without a background gets black behind it. Without a text colour, nothing is
    // changed.
    if (state.Fore != kNoColor && state.Back != kNoColor) SetControlColors(label, state.Fore, state.Back);
    else if (state.Fore != kNoColor) SetControlColors(label, state.Fore, kBlack);
  }
  // Follows the loop so that its style sheet is the last colouring applied to this label.
  FramePositionLabel();
  auto* name = findChild<QLabel*>("PLAYERLABEL");
  // Working on a copy of the present font changes the family alone and keeps the size and bold
  // weight set in `BuildHeader`.
  QFont font = name->font();
  font.setFamily(platform::ToQString(card.Colors.PlayerLabelFont));
  name->setFont(font);
}

// `PositionLabelShape`: a frame in the label's text colour, 100 twips clear of
// the text on each side.
void BBPLAYER::FramePositionLabel() {
  const auto& labels = PlayerCard().Labels;
  const auto state = labels.find("PositionLabel");
  auto* label = findChild<QLabel*>("PositionLabel");
  if (state == labels.end() || label == nullptr || state->second.Fore == kNoColor || state->second.Back == kNoColor) {
    return;
  }
  // The two-argument `arg` fills both uses of %1 together with %2, and the second call fills %3.
  // The padding is whole pixels, as the division drops the remainder.
  label->setStyleSheet(QString("QLabel { color: %1; background-color: %2; border: 1px solid %1; padding: 0px %3px; }")
                           .arg(ColorFromBgr(state->second.Fore).name(), ColorFromBgr(state->second.Back).name())
                           .arg(kPositionFrameTwips / platform::kTwipsPerPixel));
}

void BBPLAYER::ShowPicture() {
  const PlayerCardState& card = PlayerCard();
  const CardPicture& picture = card.Picture;
  // `PlayerPhotoShape`: the picture's frame, in the team's background colour.
  image_->setStyleSheet(QString("QLabel { border: %1px solid %2; }")
                            .arg(kPhotoFrame)
                            .arg(ColorFromBgr(card.Colors.AccentFill).name()));
  // The frame is drawn inside the label's fixed width, so 120 less one pixel on each side leaves
  // 118 for the picture.
  constexpr int kInside = kPictureWidth - 2 * kPhotoFrame;
  QPixmap pixmap(platform::ToQString(picture.PhotoPath));
  // Covers an empty path and a file that cannot be loaded. The frame stays at the card's
  // proportions: a ratio of 1.25 gives 147 inside and 149 with the border.
  if (pixmap.isNull()) {
    image_->clear();
    image_->setFixedHeight(static_cast<int>(kInside * picture.HeightRatio) + 2 * kPhotoFrame);
    return;
  }
  // A photo keeps its own proportions; a drawn picture the card's.
  const double ratio = picture.OwnPhoto ? static_cast<double>(pixmap.height()) / pixmap.width() : picture.HeightRatio;
  // A photo of 200 by 300 has the ratio 1.5, so it is drawn 118 by 177 in a label 179 high.
  const int height = static_cast<int>(kInside * ratio);
  image_->setFixedHeight(height + 2 * kPhotoFrame);
  // The proportions are already worked into `height`, so the scaling may fill the rectangle
  // exactly.
  image_->setPixmap(pixmap.scaled(kInside, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ShowBBPLAYER() {
  BBPLAYER& window = BBPLAYER::Instance();
  // Openers reached while the card is open do not show it twice.
  if (window.isVisible()) return;
  platform::RunModal(&window);
}

}  // namespace zephra::teams

/*
 * Lets one side's manager compare his relievers against a chosen batter of the other side, warm
 * them, visit the mound and change pitchers. Open sets the side and runs the one shared window
 * modally; its show event leads to Activate, which picks the batter due up and calls
 * DisplayKeyBatter, which in turn refills the reliever grids through DisplayBullpen. The row texts
 * and the game changes come from the dialogs functions, while the code here keeps the selection
 * and the layout. Sides are 1 and 2, so 3 - side_ is the opponent. Work run through Child leaves
 * the selection as it was.
 */
#include "manager/windows/quick_bullpen_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/pitcher_entry.h"
#include "manager/dialogs/warm_ups.h"
#include "manager/windows/decision_window_parts.h"
#include "manager/windows/double_switch_window.h"
#include "manager/windows/quick_fielder_window.h"
#include "manager/windows/relief_question_window.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"

namespace zephra::manager {

namespace {

using platform::ToQString;

// Grid columns count from 0, with the player's slot hidden in column 0. A double-click acts on the
// warm and name columns alone, so both constants must follow any change in the order of the cells
// and of the widths in ColumnTwips, where index 16 is 900 twips and index 2 is 1950.
constexpr int kWarmColumn = 16;
constexpr int kNameColumn = 2;
constexpr double kDesignGridWidth = 19500;

// Twips of each column for a grid 19500 twips wide, by display type.
std::vector<int> ColumnTwips(int analysisType) {
  // The 25 fixed widths start with a 0 for the hidden slot column. Type 0 adds six columns of 525
  // and one of 550, which makes 32 columns and 19205 twips; any other type adds four of 650 and
  // the 550, which makes 30 columns and 18655 twips. Both sums stay under the grid's 19500, which
  // matters because the grids have no horizontal scroll bar.
  std::vector<int> w = {0, 600, 1950, 350, 375, 600, 600, 350, 590, 550, 550, 550, 550, 550, 550, 550, 900,
                        570, 570, 570, 570, 1500, 520, 520, 520};
  for (int i = 0; i < (analysisType == 0 ? 6 : 4); ++i) w.push_back(analysisType == 0 ? 525 : 650);
  w.push_back(550);
  return w;
}

// The card of `slot` of `side`; the card shows the player its request
// names, and the cursors stand as before once it is closed.
void ShowCard(int side, int slot, bool pitchingPage) {
  store::Cursors& cursor = store::Cursor();
  // Copied by value before side, team and player slot are overwritten, so one assignment puts them
  // all back. The roster screen's selected slot is not among the cursors and stays on the viewed
  // player.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = side;
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  cursor.PlayerSlot = slot;
  teams::RosterScreen().SelectedPlayerSlot = slot;
  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  request = gamescreen::PlayerWindowRequest{};
  request.SelectedPlayerSlot = slot;
  request.PitchingPage = pitchingPage;
  teams::ShowBBPLAYER();
  // Cleared again after the card, so that the next card opened does not inherit this slot or page.
  request = gamescreen::PlayerWindowRequest{};
  cursor = kept;
}

}  // namespace

BBQUICKBULLPEN::BBQUICKBULLPEN(QWidget* parent) : QDialog(parent) {
  setObjectName("BBQUICKBULLPEN");
  setWindowTitle("Quick Bullpen");
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout();
  bullpenLabel_ = Named<QLabel>(this, "BULLPENlabel", "Bullpen");
  bullpenLabel_->setAlignment(Qt::AlignCenter);
  bullpenLabel_->setMinimumWidth(120);
  QFont big = bullpenLabel_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  bullpenLabel_->setFont(big);
  top->addWidget(bullpenLabel_);
  pitcherImage_ = Named<QLabel>(this, "PitcherImage");
  pitcherImage_->setFixedWidth(60);
  top->addWidget(pitcherImage_);
  auto* pitcherBox = new QVBoxLayout();
  pitcherLabel_ = Named<QLabel>(this, "PITCHERLabel", "PITCHER");
  fatigue_ = Named<QLabel>(this, "FatigueStatusLabel");
  pitcherSpot_ = Named<QLabel>(this, "PitcherSpotLabel");
  pitcherBox->addWidget(pitcherLabel_);
  pitcherBox->addWidget(fatigue_);
  pitcherBox->addWidget(pitcherSpot_);
  top->addLayout(pitcherBox, 1);
  auto* options = new QVBoxLayout();
  gameDate_ = Named<QLabel>(this, "GameDateLabel", "Game Date");
  starters_ = Named<QCheckBox>(this, "StarterCheck", "Display Starters (sp)");
  displayType_ = Named<QComboBox>(this, "AnalysisDisplayTypeList");
  displayType_->addItems({"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"});
  displayType_->setToolTip(" Matchup Display ");
  options->addWidget(gameDate_);
  options->addWidget(starters_);
  options->addWidget(displayType_);
  top->addLayout(options);
  layout->addLayout(top);

  auto* frame = Named<QGroupBox>(this, "Frame1", "In The Bullpen:");
  auto* frameLayout = new QVBoxLayout(frame);
  // The two grids use indices 1 and 2 of three-element arrays and index 0 stays null, so loops
  // over them start at 1. The handlers capture hand by value because they run long after this loop
  // has ended.
  for (int hand = 1; hand <= 2; ++hand) {
    auto* heading = new QHBoxLayout();
    vsBatter_[hand] = Named<QLabel>(frame, QString("VsBatterLabel(%1)").arg(hand));
    heading->addWidget(vsBatter_[hand]);
    heading->addStretch();
    heading->addWidget(Named<QLabel>(frame, hand == 1 ? "Label1" : "Label2", "Recent Games"));
    heading->addWidget(Named<QLabel>(frame, hand == 1 ? "Label4" : "Label5", "Usage"));
    frameLayout->addLayout(heading);
    grid_[hand] = Grid(frame, QString("BullpenList(%1)").arg(hand));
    grid_[hand]->setMinimumHeight(120);
    grid_[hand]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frameLayout->addWidget(grid_[hand], 1);
    connect(grid_[hand], &QTableWidget::cellDoubleClicked, this,
            [this, hand](int row, int column) { GridDoubleClicked(hand, row, column); });
    connect(grid_[hand], &QTableWidget::cellPressed, this, [this, hand](int row, int) { GridPressed(hand, row); });
    // Once sorted, a row need not stand where it does in grids_. The handlers above therefore take
    // the player's slot from the hidden column 0 of the row and do not index grids_ by row number.
    SortOnHeadings(grid_[hand]);
  }
  frameLayout->addWidget(
      Named<QLabel>(frame, "Label6", "Note: Outcome percentages may change based on base situation and pitcher clutch rating."));
  layout->addWidget(frame, 3);

  auto* bottom = new QHBoxLayout();
  for (int side = 1; side <= 2; ++side) {
    auto* column = new QVBoxLayout();
    lineupLabel_[side] = Named<QLabel>(this, QString("LineupLabel(%1)").arg(side), "Lineup");
    lineup_[side] = Named<QListWidget>(this, QString("LineupList(%1)").arg(side));
    lineup_[side]->setFont(QFont("Courier New", 8));
    column->addWidget(lineupLabel_[side]);
    column->addWidget(lineup_[side]);
    bottom->addLayout(column, 1);
    // The window serves both sides, so side_ is compared when the click comes, not when the
    // handler is made. A click in the bullpen's own lineup only hides the view button. In the
    // other lineup row 0 is batting spot 1, so a click on row 3 makes the fourth batter the key
    // batter.
    connect(lineup_[side], &QListWidget::itemClicked, this, [this, side](QListWidgetItem* item) {
      viewPlayer_->hide();
      if (side == side_) return;
      keyBatter_ = game::Game().Counts.BattingOrder(side, lineup_[side]->row(item) + 1);
      DisplayKeyBatter();
    });
    connect(lineup_[side], &QListWidget::itemDoubleClicked, this, [this, side](QListWidgetItem* item) {
      ViewBatter(side, game::Game().Counts.BattingOrder(side, lineup_[side]->row(item) + 1));
    });
  }
  auto* benchColumn = new QVBoxLayout();
  benchLabel_ = Named<QLabel>(this, "BenchLabel", "Bench");
  bench_List_ = Named<QListWidget>(this, "BenchList");
  bench_List_->setFont(QFont("Courier New", 8));
  benchColumn->addWidget(benchLabel_);
  benchColumn->addWidget(bench_List_);
  bottom->addLayout(benchColumn, 1);
  // bench_ and the list are filled in the same order, so the row number finds the entry and its
  // slot. The check keeps out -1 and rows past the last entry.
  connect(bench_List_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    viewPlayer_->hide();
    const int row = bench_List_->row(item);
    if (row < 0 || row >= static_cast<int>(bench_.size())) return;
    keyBatter_ = bench_[static_cast<std::size_t>(row)].Slot;
    DisplayKeyBatter();
  });
  batterFrame_ = Named<QGroupBox>(this, "BatterFrame");
  auto* batterLayout = new QGridLayout(batterFrame_);
  batterImage_ = Named<QLabel>(batterFrame_, "BatterImage");
  batterImage_->setFixedWidth(60);
  vsPitcher_ = Named<QLabel>(batterFrame_, "VsPitcherLabel");
  batterGrid_ = Grid(batterFrame_, "BatterGrid");
  batterGrid2_ = Grid(batterFrame_, "BatterGrid2");
  batterGrid_->horizontalHeader()->hide();
  for (QTableWidget* grid : {batterGrid_, batterGrid2_}) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // With both scroll bars off, the heights must fit the content: four lines of 18 pixels plus 4
  // make 76, and a header with one line takes 2 * 18 + 8 = 44. Another line in DisplayKeyBatter
  // needs more height here too.
  batterGrid_->setFixedHeight(4 * 18 + 4);
  batterGrid2_->setFixedHeight(2 * 18 + 8);
  batterLayout->addWidget(batterImage_, 0, 0, 3, 1);
  batterLayout->addWidget(batterGrid_, 0, 1);
  batterLayout->addWidget(vsPitcher_, 1, 1);
  batterLayout->addWidget(batterGrid2_, 2, 1);
  bottom->addWidget(batterFrame_, 2);
  layout->addLayout(bottom, 2);

  // The two hints stand one above the other, so the row fits a small screen.
  auto* commands = new QHBoxLayout();
  auto* hints = new QVBoxLayout();
  hints->addWidget(Named<QLabel>(this, "ShortRestLabel", "S = Short rest, may be less effective."));
  hints->addWidget(
      Named<QLabel>(this, "Label3", "Double-click name to enter into game. Double-click ''warm' to warm a pitcher. "));
  commands->addLayout(hints);
  commands->addStretch();
  viewPlayer_ = Named<QPushButton>(this, "ViewPlayerCommand", "View Highlighted Player");
  moundTrip_ = Named<QPushButton>(this, "MoundTripCommand", "Mound Trip");
  sitAll_ = Named<QPushButton>(this, "SitAllCommand", "Sit All");
  auto* ok = Named<QPushButton>(this, "Command1", "&Ok");
  for (QPushButton* b : {viewPlayer_, moundTrip_, sitAll_, ok}) commands->addWidget(b);
  layout->addLayout(commands);

  connect(starters_, &QCheckBox::toggled, this, [this] { DisplayBullpen(); });
  // activated fires for a user's choice only, so the setCurrentIndex call in Activate does not
  // write the setup file. The setting is shared with the quick pinch hitter window, and the number
  // of matchup columns depends on it, so grids and batter panel are both drawn anew.
  connect(displayType_, &QComboBox::activated, this, [this](int index) {
    store::Setup().AnalysisDisplayType = static_cast<std::uint8_t>(index);
    store::SaveSetupFile();
    DisplayBullpen();
    DisplayKeyBatter();
  });
  connect(viewPlayer_, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  connect(sitAll_, &QPushButton::clicked, this, [this] {
    if (dialogs::SitAll(side_)) DisplayBullpen();
  });
  connect(moundTrip_, &QPushButton::clicked, this, [this] { MoundTrip(); });
  // Ok hides the window and does not destroy it, since Instance hands the same one out again. In
  // an Internet game the lineup goes out before the window disappears.
  connect(ok, &QPushButton::clicked, this, [this] {
    game::Game().Outcome.PitcherUsagePenalized = 0;
    if (dialogs::InternetGame()) gamescreen::SubstitutionServiceTable().SendLineup();
    hide();
  });
}

// One window serves all openings, so the state of its starters checkbox lasts from one to the
// next. The QPointer turns null if the window is destroyed, and the next call then builds a new
// one instead of returning a dangling pointer.
BBQUICKBULLPEN* BBQUICKBULLPEN::Instance() {
  static QPointer<BBQUICKBULLPEN> window;
  if (window.isNull()) window = new BBQUICKBULLPEN();
  return window;
}

// side_ must be set before RunModal, because the show event reads it in Activate. emptied_ is
// cleared because the shared window may still hold positions from an earlier change.
void BBQUICKBULLPEN::Open(int side) {
  BBQUICKBULLPEN* window = Instance();
  window->side_ = side;
  window->emptied_.clear();
  gamescreen::Drawing().BullpenBoxClosed = false;
  // The game window's proportions: 0.95 of its width, or of its height.
  if (QWidget* opener = QApplication::activeWindow(); opener != nullptr && opener != window) {
    // An opener of 1200 x 700 first gives 1140 x 706. That is more than 0.95 of the opener's
    // height, so the height becomes 665 and the width follows from the ratio as 1072. The result
    // never goes below 800 x 500, even if the opener is smaller. Without an opener the window's
    // size is left alone.
    const double ratio = 0.62;
    int width = static_cast<int>(0.95 * opener->width());
    int height = static_cast<int>(width * ratio);
    if (height > 0.95 * opener->height()) {
      height = static_cast<int>(0.95 * opener->height());
      width = static_cast<int>(height / ratio);
    }
    window->resize(std::max(width, 800), std::max(height, 500));
  }
  platform::RunModal(window);
  // Taken as a copy, so the loop does not depend on the window's own list while the fielder
  // windows run. The positions are filled in the order they became empty.
  const std::vector<int> emptied = window->emptied_;
  for (int position : emptied) BBQUICKFIELDER::Replace(side, position);
}

// Runs something that may open another window and passes its result back. If this window is shown
// again meanwhile, showEvent uses up the mark and skips Activate, so the key batter and the lists
// survive. The mark is also cleared afterwards, because without such a show event it would
// suppress the next real opening.
bool BBQUICKBULLPEN::Child(const std::function<bool()>& run) {
  skipNextActivation_ = true;
  const bool result = run();
  skipNextActivation_ = false;
  return result;
}

void BBQUICKBULLPEN::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (skipNextActivation_) {
    skipNextActivation_ = false;
    return;
  }
  Activate();
}

// Rebuilds the whole window from the game state, and resets the key batter to the man due up. It
// also writes to the game: the designated hitter mark, the current pitcher and the flags for a
// game under way.
void BBQUICKBULLPEN::Activate() {
  game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::string city = dialogs::City(side_);
  setWindowTitle(ToQString(city + " Bullpen"));
  displayType_->setCurrentIndex(store::Setup().AnalysisDisplayType == 1 ? 1 : 0);
  sitAll_->setEnabled(rules.BullpenWarmUp != 0);
  store::Cursor().CurrentSide = side_;
  const std::string spotText = dialogs::PitcherSpotText(side_);
  pitcherSpot_->setText(ToQString(spotText));
  pitcherSpot_->setVisible(!spotText.empty());
  ShowMoundTripCaption();
  // A spot of 0 counts as not set yet. With the designated hitter in use it is replaced by the
  // mark that the pitcher does not bat; a spot already chosen is kept.
  if (g.Rules.SideUsesDH[side_] && g.Lineup.DesignatedHitterSpot[side_] == 0) {
    g.Lineup.DesignatedHitterSpot[side_] = dialogs::kPitcherBatsNot;
  }
  // Fielding position 1 is the mound. The slot found there may be invalid, so ValidSlot is tested
  // before Man looks the player up, and the picture then falls back to the right-handed kind.
  const int pitcher = g.Counts.Fielders(side_, 1);
  g.Counts.CurrentPitcher = pitcher;
  const bool left = dialogs::ValidSlot(pitcher) && dialogs::Man(side_, pitcher).Throws.Str() == "L";
  ShowPicture(pitcherImage_, dialogs::PlayerPicture(side_, pitcher, left ? gamescreen::GenericPicture::PitcherLeft
                                                                          : gamescreen::GenericPicture::PitcherRight)
                                 .string());
  fatigue_->setText(ToQString(dialogs::FatigueRemark(side_)));
  fatigue_->setVisible(dialogs::FatigueRemarkShown(side_));
  const int month = g.CurrentMonth;
  // Months run from 1 to 12 and the name list from 0, so month 4 reads entry 3. Any other month
  // leaves the name blank and shows the day alone.
  const std::string monthName = month >= 1 && month <= 12 ? std::string(narration::kMonthNames[month - 1]) : "";
  gameDate_->setText(ToQString(monthName + " " + std::to_string(g.CurrentDay)));
  dialogs::RemotePitcherBattingSpot(side_);
  g.RestoringGame = false;
  g.GameUnderWay = true;
  pitcherLabel_->setText(ToQString("Current Pitcher: " +
                                   (dialogs::ValidSlot(pitcher) ? dialogs::FirstAndLast(side_, pitcher) : "")));
  bullpenLabel_->setText(ToQString(city + "\nBullpen"));
  PaintTeamColors(bullpenLabel_, side_);
  // Called directly, because the refill at the end of DisplayKeyBatter runs with keyBatterRefresh_
  // set and leaves the bench out. Without this call the bench would keep the rows of the previous
  // opening.
  DisplayBenchList();
  for (int side = 1; side <= 2; ++side) {
    lineup_[side]->clear();
    for (const std::string& row : dialogs::LineupRows(side)) lineup_[side]->addItem(ToQString(row));
    lineupLabel_[side]->setText(ToQString(" " + dialogs::City(side)));
    PaintTeamColors(lineupLabel_[side], side);
  }
  // The opposing batter due up is the first key batter.
  const int other = 3 - side_;
  const int due = g.Counts.BattingSpot[other];
  // Only spots 1 to 9 exist in the batting order; for anything else the key batter is slot 0 and
  // no lineup row is highlighted.
  keyBatter_ = due >= 1 && due <= 9 ? g.Counts.BattingOrder(other, due) : 0;
  if (due >= 1 && due <= 9) lineup_[other]->setCurrentRow(due - 1);
  // Selecting the row above does not emit itemClicked, so the panel has to be drawn here. This
  // call also fills both reliever grids.
  DisplayKeyBatter();
  // The tip comes once per edition; the setup file keeps that it came.
  store::SetupRecord& setup = store::Setup();
  // The edition is saved before the tip appears, so the tip counts as seen however it is closed.
  // Child needs a bool, hence the plain true.
  if (rules.BullpenWarmUp != 0 && setup.QuickBullpenEditionSeen != store::EditionYear) {
    setup.QuickBullpenEditionSeen = static_cast<std::int16_t>(store::EditionYear);
    store::SaveSetupFile();
    Child([] {
      dialogs::Tell("You can click the box under WARM to start warming a pitcher or sit him down.", "Did You Know?");
      return true;
    });
  }
}

// A limit of 0 means trips are not counted, and the caption stays plain. With a limit and two
// trips left it reads "Mound Trip (2)"; with none left the button is disabled. It is also disabled
// while this side is not in the field.
void BBQUICKBULLPEN::ShowMoundTripCaption() {
  const game::GameState& g = game::Game();
  const int limit = store::League().LeagueRules.MoundTrips;
  const int left = g.Rules.MoundTripsLeft[side_];
  moundTrip_->setText(limit != 0 ? ToQString("Mound Trip (" + std::to_string(left) + ")") : "Mound Trip");
  moundTrip_->setEnabled(side_ == g.Counts.FieldingSide && !(limit != 0 && left <= 0));
}

void BBQUICKBULLPEN::DisplayBenchList() {
  // During a key batter refresh the bench stays as it is. Clearing the list then would drop the
  // highlight of the bench player whose click started the refresh.
  if (keyBatterRefresh_) return;
  const int other = 3 - side_;
  benchLabel_->setText(ToQString(" " + dialogs::City(other) + " Bench"));
  PaintTeamColors(benchLabel_, other);
  bench_ = dialogs::DisplayBenchList(side_);
  bench_List_->clear();
  for (const dialogs::BenchEntry& e : bench_) bench_List_->addItem(ToQString(e.Text));
}

// Refills both grids for the current key batter and display type. The view button goes because the
// row it was offered for is replaced. FillGrid reads grids_, and ScaleColumns needs the new column
// count, so the order of these steps matters.
void BBQUICKBULLPEN::DisplayBullpen() {
  DisplayBenchList();
  viewPlayer_->hide();
  grids_ = dialogs::DisplayBullpen(side_, keyBatter_, starters_->isChecked(), store::Setup().AnalysisDisplayType);
  for (int hand = 1; hand <= 2; ++hand) FillGrid(hand);
  ScaleColumns();
  game::Game().Outcome.PitcherUsagePenalized = 0;
}

void BBQUICKBULLPEN::FillGrid(int hand) {
  QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
  const auto& rows = grids_.Rows[static_cast<std::size_t>(hand)];
  // A copy, because both grids share one set of headings and differ only in the title over the
  // name column. The headings must reach at least index 2 for that.
  std::vector<std::string> headers = grids_.Headers;
  headers[kNameColumn] = grids_.Titles[static_cast<std::size_t>(hand)];
  grid->clear();
  grid->setColumnCount(static_cast<int>(headers.size()));
  grid->setRowCount(static_cast<int>(rows.size()));
  QStringList labels;
  for (const std::string& h : headers) labels << ToQString(h);
  grid->setHorizontalHeaderLabels(labels);
  PaintTeamColors(grid->horizontalHeader(), side_);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) SetCells(grid, row, rows[static_cast<std::size_t>(row)]);
  // Column 0 carries the player's slot as text. It stays in the grid, out of sight, because
  // GridPressed and GridDoubleClicked read it back.
  grid->setColumnHidden(0, true);
}

// The scale is pixels per twip. In a viewport of 1000 pixels it is 1000 / 19500, so the warm
// column's 900 twips become 46 pixels and the font 6.15 points. Below 975 pixels the font stops
// shrinking at 6 points while the columns go on getting narrower. Before the first fill there are
// no columns and the inner loop does nothing.
void BBQUICKBULLPEN::ScaleColumns() {
  const std::vector<int> twips = ColumnTwips(store::Setup().AnalysisDisplayType);
  for (int hand = 1; hand <= 2; ++hand) {
    QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
    const double scale = grid->viewport()->width() / kDesignGridWidth;
    // The design's 8-point text at 15 twips a pixel, scaled with the grid.
    QFont font = grid->font();
    font.setPointSizeF(std::max(6.0, 8.0 * scale * 15));
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    for (int column = 1; column < grid->columnCount() && column < static_cast<int>(twips.size()); ++column) {
      grid->setColumnWidth(column, static_cast<int>(twips[static_cast<std::size_t>(column)] * scale));
    }
  }
}

void BBQUICKBULLPEN::ScaleBatterGrids() {
  const int width = batterGrid_->viewport()->width();
  // The name column's 0.4 and four times 0.15 use up the full width, since this grid cannot
  // scroll.
  batterGrid_->setColumnWidth(0, static_cast<int>(0.4 * width));
  for (int column = 1; column <= 4; ++column) batterGrid_->setColumnWidth(column, static_cast<int>(0.15 * width));
  // Each matchup column takes its share of the window's width, as designed.
  const int columns = batterGrid2_->columnCount();
  // The smaller of two widths wins: an equal part of the viewport, or the design share, which is
  // 37 pixels in a window 1300 wide. Multiplying before the integer division keeps the share from
  // becoming 0. A resize can come before the first fill, so a count of 0 must not be divided by.
  const int each = columns > 0 ? std::min(batterGrid2_->viewport()->width() / columns, this->width() * 580 / 20295) : 0;
  for (int column = 0; column < columns; ++column) batterGrid2_->setColumnWidth(column, each);
}

void BBQUICKBULLPEN::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ScaleColumns();
  ScaleBatterGrids();
}

QSize BBQUICKBULLPEN::sizeHint() const { return {1300, 820}; }

// Draws the panel of the key batter, who belongs to the other side, and then the grids that depend
// on him. A change of keyBatter_ takes effect only through this call.
void BBQUICKBULLPEN::DisplayKeyBatter() {
  const int other = 3 - side_;
  const int type = store::Setup().AnalysisDisplayType;
  const dialogs::KeyBatterPanel panel = dialogs::DisplayKeyBatter(side_, keyBatter_, type);
  batterFrame_->setTitle(ToQString(panel.Frame));
  vsPitcher_->setText(ToQString(panel.VsPitcher));
  batterGrid_->clear();
  batterGrid_->setRowCount(4);
  batterGrid_->setColumnCount(5);
  for (int row = 0; row < 4; ++row) {
    const auto& line = panel.Lines[static_cast<std::size_t>(row)];
    SetCells(batterGrid_, row, std::vector<std::string>(line.begin(), line.end()));
  }
  PaintTeamColors(batterGrid_, other);
  batterGrid2_->clear();
  batterGrid2_->setRowCount(1);
  batterGrid2_->setColumnCount(static_cast<int>(panel.MatchupHeaders.size()));
  QStringList labels;
  for (const std::string& h : panel.MatchupHeaders) labels << ToQString(h);
  batterGrid2_->setHorizontalHeaderLabels(labels);
  SetCells(batterGrid2_, 0, panel.MatchupCells);
  PaintTeamColors(batterGrid2_, other);
  ScaleBatterGrids();
  // Left-handed pictures are for "L" alone; any other value, and an invalid slot, takes the
  // right-handed one.
  const bool left = dialogs::ValidSlot(keyBatter_) && dialogs::Man(other, keyBatter_).Bats.Str() == "L";
  ShowPicture(batterImage_, dialogs::PlayerPicture(other, keyBatter_, left ? gamescreen::GenericPicture::BatterLeft
                                                                            : gamescreen::GenericPicture::BatterRight)
                                .string());
  const QString vs = dialogs::ValidSlot(keyBatter_) ? ToQString(" Vs " + dialogs::LastName(other, keyBatter_) + " ")
                                                    : QString();
  vsBatter_[1]->setText(vs);
  vsBatter_[2]->setText(vs);
  // Set only around this refill, so that DisplayBenchList leaves the clicked list untouched. Calls
  // to DisplayBullpen from elsewhere do renew the bench.
  keyBatterRefresh_ = true;
  DisplayBullpen();
  keyBatterRefresh_ = false;
}

// Remembers the pressed player for ViewPlayer, whichever column was hit. A row without a slot cell
// leaves the earlier choice in place.
void BBQUICKBULLPEN::GridPressed(int hand, int row) {
  QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
  const QTableWidgetItem* key = grid->item(row, 0);
  if (key == nullptr) return;
  viewSlot_ = key->text().toInt();
  store::Cursor().CurrentSide = side_;
  viewPlayer_->setText(ToQString("View " + dialogs::FirstAndLast(side_, viewSlot_)));
  viewPlayer_->show();
}

void BBQUICKBULLPEN::GridDoubleClicked(int hand, int row, int column) {
  QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
  const QTableWidgetItem* key = grid->item(row, 0);
  if (key == nullptr) return;
  const int slot = key->text().toInt();
  if (column == kWarmColumn) {
    // The grid is drawn again only if the toggle reports a change.
    if (Child([&] { return dialogs::ToggleWarmUp(side_, slot); })) DisplayBullpen();
  } else if (column == kNameColumn) {
    const QTableWidgetItem* name = grid->item(row, kNameColumn);
    BringIn(slot, name != nullptr ? name->text() : QString());
  }
}

// Supplies the questions a pitching change may need and lets dialogs::BringPitcherIn carry it out.
// Positions left empty are only noted here; Open fills them once this window has closed. If the
// change does not go through, the window stays open for another pick.
void BBQUICKBULLPEN::BringIn(int slot, const QString& nameCell) {
  dialogs::EntryWindows windows;
  windows.AskRelief = [](const std::string& question) { return BBReliefPitcherQuestion::Ask(question); };
  windows.ChooseLineupSpot = [](int side, int entering) {
    return BBDoubleSwitchQuickBox::Choose(side, entering, 1, true);
  };
  windows.FillPosition = [this](int, int position) { emptied_.push_back(position); };
  const bool entered =
      Child([&] { return dialogs::BringPitcherIn(side_, slot, nameCell.startsWith("U!-"), windows); });
  if (entered) hide();
}

// Caption and grids are refreshed whatever the trip's result, which is not looked at.
void BBQUICKBULLPEN::MoundTrip() {
  Child([this] { return dialogs::MakeMoundTrip(side_); });
  ShowMoundTripCaption();
  DisplayBullpen();
}

// Works for either lineup, but not through Child: the full Activate afterwards takes the key
// batter back to the man due up.
void BBQUICKBULLPEN::ViewBatter(int side, int slot) {
  if (!dialogs::ValidSlot(slot)) return;
  batterGrid_->clear();
  ShowCard(side, slot, false);
  // Handed back by the card, the window is filled again as on any activation.
  Activate();
}

void BBQUICKBULLPEN::ViewPlayer() {
  if (!dialogs::ValidSlot(viewSlot_)) {
    Child([] {
      dialogs::Tell("You must highlight a player to view!", "You must highlight a player to view!");
      return true;
    });
    return;
  }
  // Run through Child so that the key batter and the grids are still there after the card. The
  // pitching page is asked for, since the grids list pitchers.
  Child([this] {
    ShowCard(side_, viewSlot_, true);
    return true;
  });
}

}  // namespace zephra::manager

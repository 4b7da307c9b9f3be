/*
 * Shows the batting side's bench against a chosen opposing pitcher and sends a double-clicked
 * player up to hit. Open takes the side from the game and shows the window, and Activate then
 * loads the opposing bullpen. Selecting a pitcher there sets keyPitcher_ and redraws the current
 * batter, the pitcher and the three bench grids, so most of the display follows from
 * BullpenClicked. Figures and substitutions come from the dialogs functions. The window is kept
 * between openings, and its choices of display and of including pitchers are stored in the setup
 * file.
 */
#include "manager/windows/quick_pinch_hitter_window.h"

#include <QApplication>
#include <QScreen>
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
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/pinch_hit_change.h"
#include "manager/windows/decision_window_parts.h"
#include "platform/qt/qt_text.h"
#include "store/basics/numbers.h"
#include "store/state/cursors.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"

namespace zephra::manager {

namespace {

using platform::ToQString;

// Design widths that the real pixel widths are measured against: the grid width for the bench
// columns, the window width for the matchup columns.
constexpr double kDesignGridWidth = 15765;
constexpr double kDesignWindowWidth = 16635;
// Column 0 holds the hidden slot, so the name is the first visible column.
constexpr int kNameColumn = 1;

// Fills a panel of four lines with five cells each, for the batter and the pitcher alike. Column
// widths are left to SplitWidths, which needs the five columns to exist.
void FillSplits(QTableWidget* grid, const dialogs::SplitPanel& panel, int side) {
  grid->clear();
  grid->setRowCount(4);
  grid->setColumnCount(5);
  for (int row = 0; row < 4; ++row) {
    const auto& line = panel.Lines[static_cast<std::size_t>(row)];
    SetCells(grid, row, std::vector<std::string>(line.begin(), line.end()));
  }
  PaintTeamColors(grid, side);
}

void SplitWidths(QTableWidget* grid) {
  const int width = grid->viewport()->width();
  // 0.36 and four times 0.16 add up to the full width, so nothing is cut off in a grid that cannot
  // scroll.
  grid->setColumnWidth(0, static_cast<int>(0.36 * width));
  for (int column = 1; column <= 4; ++column) grid->setColumnWidth(column, static_cast<int>(0.16 * width));
}

QTableWidget* PanelGrid(QWidget* parent, const QString& name, int rows) {
  QTableWidget* grid = Grid(parent, name);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // rows counts lines of 18 pixels, with a visible header as one of them: 4 gives 80 pixels, 2
  // gives 44.
  grid->setFixedHeight(rows * 18 + 8);
  return grid;
}

}  // namespace

BBQuickPinchHitter::BBQuickPinchHitter(QWidget* parent) : QDialog(parent) {
  setObjectName("BBQuickPinchHitter");
  setWindowTitle("Quick Pinch Hitter");
  auto* layout = new QVBoxLayout(this);

  auto* frame = Named<QGroupBox>(this, "Frame1", "On The Bench:");
  auto* frameLayout = new QVBoxLayout(frame);
  auto* frameTop = new QHBoxLayout();
  vsPitcher_ = Named<QLabel>(frame, "VsPitcherLabel");
  frameTop->addWidget(vsPitcher_);
  frameTop->addStretch();
  displayType_ = Named<QComboBox>(frame, "AnalysisDisplayTypeList");
  displayType_->addItems({"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"});
  displayType_->setToolTip(" Matchup Display ");
  include_ = Named<QCheckBox>(frame, "IncludeCheck", "Include Pitchers");
  frameTop->addWidget(include_);
  frameTop->addWidget(displayType_);
  frameLayout->addLayout(frameTop);
  // The three grids sit at indices 1 to 3, and the handlers capture hand by value to know which
  // one was hit. Sorting can move rows, so they look up the player by the slot in column 0 and not
  // by row number.
  for (int hand = 1; hand <= 3; ++hand) {
    QTableWidget* grid = Grid(frame, QString("PinchList(%1)").arg(hand));
    grid->setMinimumHeight(90);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SortOnHeadings(grid);
    frameLayout->addWidget(grid, 1);
    grid_[static_cast<std::size_t>(hand)] = grid;
    connect(grid, &QTableWidget::cellPressed, this, [this, hand](int row, int) { Pressed(hand, row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, hand](int row, int) { DoubleClicked(hand, row); });
  }
  frameLayout->addWidget(Named<QLabel>(
      frame, "Label6", "Note: Outcome percentages may change based on base situation and pitcher clutch rating."));
  layout->addWidget(frame, 3);

  auto* bottom = new QHBoxLayout();
  auto* benchColumn = new QVBoxLayout();
  benchLabel_ = Named<QLabel>(this, "BenchLabel", "Bench");
  benchLabel_->setAlignment(Qt::AlignCenter);
  QFont big = benchLabel_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  benchLabel_->setFont(big);
  benchColumn->addWidget(benchLabel_);
  benchColumn->addStretch();
  bottom->addLayout(benchColumn);

  batterFrame_ = Named<QGroupBox>(this, "BatterFrame");
  auto* batterLayout = new QGridLayout(batterFrame_);
  batterImage_ = Named<QLabel>(batterFrame_, "BatterImage");
  batterImage_->setFixedWidth(60);
  batterGrid_ = PanelGrid(batterFrame_, "BatterGrid", 4);
  batterGrid_->horizontalHeader()->hide();
  vsKeyPitcher_ = Named<QLabel>(batterFrame_, "VsKeyPitcherLabel");
  batterGrid2_ = PanelGrid(batterFrame_, "BatterGrid2", 2);
  batterLayout->addWidget(batterImage_, 0, 0, 3, 1);
  batterLayout->addWidget(batterGrid_, 0, 1);
  batterLayout->addWidget(vsKeyPitcher_, 1, 1);
  batterLayout->addWidget(batterGrid2_, 2, 1);
  bottom->addWidget(batterFrame_, 3);

  pitcherFrame_ = Named<QGroupBox>(this, "PitcherFrame");
  auto* pitcherLayout = new QHBoxLayout(pitcherFrame_);
  pitcherImage_ = Named<QLabel>(pitcherFrame_, "PitcherImage");
  pitcherImage_->setFixedWidth(60);
  pitcherGrid_ = PanelGrid(pitcherFrame_, "PitcherGrid", 4);
  pitcherGrid_->horizontalHeader()->hide();
  pitcherLayout->addWidget(pitcherImage_);
  pitcherLayout->addWidget(pitcherGrid_, 1, Qt::AlignTop);
  bottom->addWidget(pitcherFrame_, 3);

  auto* bullpenColumn = new QVBoxLayout();
  bullpenLabel_ = Named<QLabel>(this, "BullpenLabel", "Bullpen");
  bullpen_ = Named<QListWidget>(this, "BullpenList");
  bullpen_->setFont(QFont("Courier New", 8));
  bullpenColumn->addWidget(bullpenLabel_);
  bullpenColumn->addWidget(bullpen_, 1);
  bottom->addLayout(bullpenColumn, 2);
  layout->addLayout(bottom, 2);

  auto* commands = new QHBoxLayout();
  commands->addWidget(
      Named<QLabel>(this, "Label3", "Double Click player name to enter into the game as a pinch hitter.   "));
  commands->addStretch();
  viewPlayer_ = Named<QPushButton>(this, "ViewPlayerCommand", "View Highlighted Player");
  auto* cancel = Named<QPushButton>(this, "Command1", "&Cancel");
  commands->addWidget(viewPlayer_);
  commands->addWidget(cancel);
  layout->addLayout(commands);

  // currentRowChanged also follows the arrow keys, so the display changes with the keyboard as
  // well as with the mouse.
  connect(bullpen_, &QListWidget::currentRowChanged, this, [this](int row) { BullpenClicked(row); });
  // Only a user's choice gets here, not the setCurrentIndex in Activate. The setting is the one
  // the quick bullpen uses too. DisplayBullpen starts again at the first pitcher of the list.
  connect(displayType_, &QComboBox::activated, this, [this](int index) {
    store::Setup().AnalysisDisplayType = static_cast<std::uint8_t>(index);
    store::SaveSetupFile();
    DisplayBullpen();
  });
  // Only the bench grids depend on this box, so the pitcher and batter panels are left as they
  // are.
  connect(include_, &QCheckBox::clicked, this, [this](bool checked) {
    store::Setup().QuickPinchHitterIncludePitchers = checked ? 1 : 0;
    store::SaveSetupFile();
    DisplayPinchHitters();
  });
  connect(viewPlayer_, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (dialogs::InternetGame()) gamescreen::SubstitutionServiceTable().SendLineup();
    game::Game().Outcome.PitcherUsagePenalized = 0;
    hide();
  });
}

// The batting side is read anew at each opening, because the same window serves both sides. It
// must be set before the window is shown, as Activate uses it throughout.
void BBQuickPinchHitter::Open() {
  static QPointer<BBQuickPinchHitter> window;
  if (window.isNull()) window = new BBQuickPinchHitter();
  window->side_ = game::Game().Counts.BattingSide;
  // Most of the opener's width (or the screen's, with no opener), at the
  // designed proportions.
  QWidget* opener = QApplication::activeWindow();
  const QSize room = opener != nullptr && opener != window ? opener->size() : window->screen()->availableGeometry().size();
  const double ratio = 0.6;
  // In a room of 1600 x 900 the first try is 1520 x 912. That exceeds 0.93 of the height, so the
  // height becomes 837 and the width 837 / 0.6 = 1395.
  int width = static_cast<int>(0.95 * room.width());
  int height = static_cast<int>(width * ratio);
  if (height > 0.93 * room.height()) {
    height = static_cast<int>(0.93 * room.height());
    width = static_cast<int>(height / ratio);
  }
  // Narrower, the grids' 25 columns cut their figures.
  window->resize(std::max(width, 960), std::max(height, 576));
  RunDecisionModal(window);
}

QSize BBQuickPinchHitter::sizeHint() const { return {1100, 660}; }

void BBQuickPinchHitter::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Brings the controls in line with the setup file and the game on each showing. setChecked does
// not emit clicked, so nothing is saved here. The checkbox must be set before the last call, which
// leads to DisplayPinchHitters reading it.
void BBQuickPinchHitter::Activate() {
  game::GameState& g = game::Game();
  displayType_->setCurrentIndex(store::Setup().AnalysisDisplayType == 1 ? 1 : 0);
  dialogs::RemotePitcherBattingSpot(side_);
  g.RestoringGame = false;
  g.GameUnderWay = true;
  include_->setChecked(store::Setup().QuickPinchHitterIncludePitchers == 1);
  benchLabel_->setText(ToQString(dialogs::City(side_) + "\nBench"));
  PaintTeamColors(benchLabel_, side_);
  bullpenLabel_->setText(ToQString(dialogs::City(3 - side_) + " Bullpen"));
  PaintTeamColors(bullpenLabel_, 3 - side_);
  // Forgets the player viewed at the last opening, who may belong to the other side.
  viewSlot_ = 0;
  DisplayBullpen();
}

void BBQuickPinchHitter::DisplayBullpen() {
  relief_ = dialogs::PinchHitBullpen(3 - side_);
  // Clearing the list and selecting a row would each emit currentRowChanged and redraw everything.
  // With signals blocked, the single explicit call below does the work once. If the list is empty,
  // that call returns and the panels stay as they are.
  const QSignalBlocker quiet(bullpen_);
  bullpen_->clear();
  for (const dialogs::ReliefLine& line : relief_) bullpen_->addItem(ToQString(line.Text));
  bullpen_->setCurrentRow(0);
  BullpenClicked(0);
}

// Makes the pitcher in this row the one all figures are computed against. A row of -1, which Qt
// reports when nothing is current, is ignored.
void BBQuickPinchHitter::BullpenClicked(int row) {
  if (row < 0 || row >= static_cast<int>(relief_.size())) return;
  // Row 0 stands for the man on the mound, so his slot comes from fielding position 1 and not from
  // the list entry. keyPitcher_ must be set before the three display calls, since each of them
  // reads it.
  keyPitcher_ = row == 0 ? game::Game().Counts.Fielders(3 - side_, 1) : relief_[static_cast<std::size_t>(row)].Slot;
  DisplayBatter();
  vsPitcher_->setText("    Vs " + bullpen_->item(row)->text() + " ");
  DisplayPitcherGrid();
  DisplayPinchHitters();
}

void BBQuickPinchHitter::DisplayBatter() {
  // Any stored value other than 1 counts as type 0, just as the combo box shows it.
  const int type = store::Setup().AnalysisDisplayType == 1 ? 1 : 0;
  const dialogs::PinchBatterPanel panel = dialogs::DisplayPinchBatter(side_, keyPitcher_, type);
  batterFrame_->setTitle(ToQString(panel.Splits.Frame));
  FillSplits(batterGrid_, panel.Splits, side_);
  vsKeyPitcher_->setText(ToQString(panel.VsKeyPitcher));
  batterGrid2_->clear();
  batterGrid2_->setRowCount(1);
  batterGrid2_->setColumnCount(static_cast<int>(panel.MatchupHeaders.size()));
  QStringList labels;
  for (const std::string& h : panel.MatchupHeaders) labels << ToQString(h);
  batterGrid2_->setHorizontalHeaderLabels(labels);
  SetCells(batterGrid2_, 0, panel.MatchupCells);
  PaintTeamColors(batterGrid2_, side_);
  // Widths come after the column count is set, which may change with the display type.
  MatchupWidths();
  SplitWidths(batterGrid_);
  // The batter is the one the panel was built for, and he may be an invalid slot. ValidSlot
  // therefore guards each lookup, leaving an empty tooltip and the right-handed picture.
  const int batter = panel.Batter;
  const bool left = dialogs::ValidSlot(batter) && dialogs::Man(side_, batter).Bats.Str() == "L";
  batterImage_->setToolTip(
      dialogs::ValidSlot(batter) ? ToQString(" " + dialogs::FirstAndLast(side_, batter) + " ") : QString());
  ShowPicture(batterImage_, dialogs::PlayerPicture(side_, batter, left ? gamescreen::GenericPicture::BatterLeft
                                                                        : gamescreen::GenericPicture::BatterRight)
                                .string());
}

// The pitcher belongs to the fielding side, so lookups, colours and picture all use 3 - side_.
void BBQuickPinchHitter::DisplayPitcherGrid() {
  const int fielding = 3 - side_;
  const dialogs::SplitPanel panel = dialogs::DisplayKeyPitcher(fielding, keyPitcher_);
  pitcherFrame_->setTitle(ToQString(panel.Frame));
  FillSplits(pitcherGrid_, panel, fielding);
  SplitWidths(pitcherGrid_);
  const bool left = dialogs::ValidSlot(keyPitcher_) && dialogs::Man(fielding, keyPitcher_).Throws.Str() == "L";
  ShowPicture(pitcherImage_,
              dialogs::PlayerPicture(fielding, keyPitcher_, left ? gamescreen::GenericPicture::PitcherLeft
                                                                 : gamescreen::GenericPicture::PitcherRight)
                  .string());
}

// Rebuilds the three bench grids against the key pitcher. The view button goes first, because the
// pressed row it refers to is about to be replaced.
void BBQuickPinchHitter::DisplayPinchHitters() {
  viewPlayer_->hide();
  const int type = store::Setup().AnalysisDisplayType == 1 ? 1 : 0;
  grids_ = dialogs::DisplayPinchHitters(side_, keyPitcher_, include_->isChecked(), type);
  for (int hand = 1; hand <= 3; ++hand) {
    QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
    const dialogs::PinchHitGrid& data = grids_[static_cast<std::size_t>(hand)];
    grid->clear();
    // With sorting on, a table moves a row as soon as its sort cell is set, and later cells would
    // land in the wrong row. It has to be off before SetCells runs.
    grid->setSortingEnabled(false);
    grid->setColumnCount(static_cast<int>(data.Headers.size()));
    grid->setRowCount(static_cast<int>(data.Rows.size()));
    QStringList labels;
    for (const std::string& h : data.Headers) labels << ToQString(h);
    grid->setHorizontalHeaderLabels(labels);
    PaintTeamColors(grid->horizontalHeader(), side_);
    for (int row = 0; row < static_cast<int>(data.Rows.size()); ++row) {
      SetCells(grid, row, data.Rows[static_cast<std::size_t>(row)]);
      // item returns the cell just set, so each row needs at least three cells.
      grid->item(row, 2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The slot stays readable for Pressed and DoubleClicked although the user does not see it.
    grid->setColumnHidden(0, true);
  }
  ScaleColumns();
}

void BBQuickPinchHitter::ScaleColumns() {
  for (int hand = 1; hand <= 3; ++hand) {
    QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
    const std::vector<int>& twips = grids_[static_cast<std::size_t>(hand)].Widths;
    const double scale = grid->viewport()->width() / kDesignGridWidth;
    for (int column = 1; column < grid->columnCount() && column < static_cast<int>(twips.size()); ++column) {
      // Adding 0.5 rounds to the nearest pixel. In a viewport of 1000 pixels, a width of 500 twips
      // comes to 31.7 and so to 32, where cutting off would give 31. Columns without a listed
      // width keep the one they have.
      grid->setColumnWidth(column, static_cast<int>(twips[static_cast<std::size_t>(column)] * scale + 0.5));
    }
  }
}

// Each projection column a share of the window's width, the grid as wide
// as its columns, so the frame shows every one of them.
void BBQuickPinchHitter::MatchupWidths() {
  // In a window 1100 pixels wide the averages get 1100 * 575 / 16635, or 38 pixels a column, and
  // the play percentages get 37.
  const double share = (store::Setup().AnalysisDisplayType == 1 ? 575 : 560) / kDesignWindowWidth;
  const int each = static_cast<int>(store::RoundHalfEven(width() * share));
  int total = 0;
  for (int column = 0; column < batterGrid2_->columnCount(); ++column) {
    batterGrid2_->setColumnWidth(column, each);
    total += each;
  }
  // The frame is drawn on both edges, hence twice its width; without it the last column would lose
  // a few pixels.
  batterGrid2_->setFixedWidth(total + 2 * batterGrid2_->frameWidth());
}

// Can run before the grids are filled; the loops then find no columns and change nothing.
void BBQuickPinchHitter::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  MatchupWidths();
  ScaleColumns();
  SplitWidths(batterGrid_);
  SplitWidths(pitcherGrid_);
}

// Notes the pressed player for the view button and moves the shared player cursor to him. Rows
// without a slot cell are ignored.
void BBQuickPinchHitter::Pressed(int hand, int row) {
  const QTableWidgetItem* key = grid_[static_cast<std::size_t>(hand)]->item(row, 0);
  if (key == nullptr) return;
  viewSlot_ = key->text().toInt();
  store::Cursor().PlayerSlot = viewSlot_;
  viewPlayer_->setText(ToQString("View " + dialogs::FirstAndLast(side_, viewSlot_)));
  viewPlayer_->show();
}

void BBQuickPinchHitter::DoubleClicked(int hand, int row) {
  QTableWidget* grid = grid_[static_cast<std::size_t>(hand)];
  const QTableWidgetItem* key = grid->item(row, 0);
  if (key == nullptr) {
    dialogs::Beep();
    return;
  }
  const QTableWidgetItem* name = grid->item(row, kNameColumn);
  // The name cell's "U!-" prefix is passed on as a flag, which is why that text must reach the
  // grid unchanged. The window closes only if the pinch hitter was really sent up; otherwise it
  // stays for another choice.
  if (dialogs::SendUpPinchHitter(side_, key->text().toInt(), name != nullptr && name->text().startsWith("U!-"))) hide();
}

void BBQuickPinchHitter::ViewPlayer() {
  // viewSlot_ is 0 until a row is pressed after opening, so this check must come before the slot
  // is used for the card.
  if (!dialogs::ValidSlot(viewSlot_)) {
    dialogs::Tell("You must highlight a player to view!", "You must highlight a player to view!");
  } else {
    store::Cursors& cursor = store::Cursor();
    // The cursors stay on the viewed player after the card closes; unlike the quick bullpen's
    // ShowCard, nothing here puts them back.
    cursor.CurrentSide = side_;
    cursor.CurrentTeam = store::Sides().SideTeam[side_];
    cursor.PlayerSlot = viewSlot_;
    teams::RosterScreen().SelectedPlayerSlot = viewSlot_;
    // The card reads its player from its request; a bench man opens as a
    // batter, on the card's first tab, a pitcher among them too.
    gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
    request = gamescreen::PlayerWindowRequest{};
    request.SelectedPlayerSlot = viewSlot_;
    request.ViewPlayerKind = 'B';
    request.BattingPage = true;
    teams::ShowBBPLAYER();
    // Emptied so that a card opened later from another window does not start with this player or
    // page.
    request = gamescreen::PlayerWindowRequest{};
  }
}

}  // namespace zephra::manager

/*
 * Runs a player search from a small form and lists the hits. The search button packs the boxes
 * into a `PlayerSearchRequest`, and `SearchPlayers` answers with a result that is kept in `found_`
 * while its lines fill the list. A double-click passes the row number with that same result to
 * `OpenSearchedPlayer`, so list and result have to stay in step. The window is built at the first
 * opening and hidden afterwards, which leaves criteria and hits in place for the next one.
 */
#include "teams/windows/player_search/player_search_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "store/basics/numbers.h"
#include "store/setup/background_picture.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_window.h"

namespace zephra::teams {

namespace {

// The index in this list is the value the search receives as `Position`, so the order must stay:
// "All" sends 0, "P" 1, "SS" 6 and "RF" 9.
constexpr std::array<const char*, 10> kPositions{"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

QLineEdit* Box(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The boxes carry no validator, so whatever was typed, nothing included, arrives here and is
// turned into a number by `store::Val`.
int Number(const QLineEdit* box) { return static_cast<int>(store::Val(platform::FromQString(box->text()))); }

}  // namespace

// `Qt::Dialog` makes this a window of its own although it has no parent. The controls are parented
// to the window or its frame, so Qt deletes them with it.
BBPLAYERSEARCH::BBPLAYERSEARCH() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBPLAYERSEARCH");
  setWindowTitle("Player Search");
  // `activeWindow` is null while no window of the application has the focus; the default icon then
  // stays.
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Player Search", this);
  frame->setObjectName("Frame1");
  auto* row = new QHBoxLayout(frame);
  auto* boxes = new QFormLayout;
  first_ = Box(frame, "FirstText");
  last_ = Box(frame, "LastText");
  games_ = Box(frame, "Gtext");
  pitched_ = Box(frame, "GPtext");
  positions_ = new QComboBox(frame);
  positions_->setObjectName("PositionList");
  for (const char* position : kPositions) positions_->addItem(position);
  boxes->addRow("First Name", first_);
  boxes->addRow("Last Name", last_);
  boxes->addRow("Minimum Games", games_);
  boxes->addRow("Minimum Pitched", pitched_);
  boxes->addRow("Position", positions_);
  row->addLayout(boxes);
  auto* buttons = new QVBoxLayout;
  QPushButton* search = Button(frame, "Command2", "&Search");
  QPushButton* clear = Button(frame, "Command3", "Clear");
  QPushButton* exit = Button(frame, "Command1", "E&xit");
  for (QPushButton* button : {search, clear, exit}) buttons->addWidget(button);
  buttons->addStretch();
  row->addLayout(buttons);
  layout->addWidget(frame);
  auto* note = new QLabel("Double-click to view player stats and ratings.", this);
  note->setObjectName("Label6");
  layout->addWidget(note);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setFont(platform::FixedPitchFont(9));
  layout->addWidget(list_, 1);
  search->setDefault(true);
  connect(search, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(clear, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // The item is turned into its row number because the result is addressed by line, not by text.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { List1_DblClick(list_->row(item)); });
  resize(560, 600);
}

// Override cursors form a stack, so the wait cursor set here needs its `restoreOverrideCursor` at
// the end; an early return added between them has to restore it too.
void BBPLAYERSEARCH::Command2_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PlayerSearchRequest request;
  request.First = platform::FromQString(first_->text());
  request.Last = platform::FromQString(last_->text());
  request.MinimumGames = Number(games_);
  request.MinimumPitched = Number(pitched_);
  request.Position = positions_->currentIndex();
  // The result outlives this call because a later double-click looks up its line in it. The list
  // is filled in the order of `Lines`, so row 0 is `Lines[0]`.
  found_ = SearchPlayers(request);
  list_->clear();
  for (const std::string& line : found_.Lines) list_->addItem(platform::ToQString(line));
  QApplication::restoreOverrideCursor();
}

// Resets the criteria only. The list and `found_` both stay, so earlier hits can still be opened
// by double-click.
void BBPLAYERSEARCH::Command3_Click() {
  for (QLineEdit* box : {first_, last_, games_, pitched_}) box->clear();
  positions_->setCurrentIndex(0);
}

void BBPLAYERSEARCH::Command1_Click() { hide(); }

// `line` counts from 0, as the list's rows do. `ShowBBPLAYER` is handed over as the function that
// shows the card.
void BBPLAYERSEARCH::List1_DblClick(int line) { OpenSearchedPlayer(found_, line, ShowBBPLAYER); }

// The window is created on first use, since a widget can't exist before the `QApplication`, and
// the same one serves later openings.
void OpenBBPLAYERSEARCH() {
  static BBPLAYERSEARCH* window = nullptr;
  if (window == nullptr) window = new BBPLAYERSEARCH();
  platform::RunModal(window);
}

}  // namespace zephra::teams

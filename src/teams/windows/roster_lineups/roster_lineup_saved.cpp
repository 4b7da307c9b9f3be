/*
 * Builds the saved-lineup controls on two manager pages and carries their clicks to the functions
 * that edit the stored lineups. One `SavedLineupPages` object, owned by the window, holds the
 * widgets and the number of the lineup on view, `shown_`. The lineups themselves stay in the
 * store: after an edit, `ShowViewRows` or `Refresh` rereads the result. `Refresh` refills the
 * choices and the view for the current side, `ShowViewRows` just the rows of one lineup. Widgets
 * count from 0 and lineups, spots and positions from 1, hence the `+ 1` in the handlers.
 */
#include "teams/windows/roster_lineups/roster_lineup_saved.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "store/team_load/saved_lineup_slots.h"
#include "teams/lineup_card/saved_lineup_edits.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_lineups/rename_lineups_window.h"
#include "teams/windows/roster_manager_install.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QListWidget* List(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(QFont("Monospace"));
  return list;
}

// The game that opened the window was quit: its lineup edits go on with
// the window out of the way.
void HideAfterQuitGame(BBROSTER& window) {
  if (game::Game().LineupEditedInGame && window.isVisible()) window.hide();
}

// The controls of both pages and `ShownSavedLineup`, which outlives visits.
class SavedLineupPages : public QObject {
 public:
  // A page that is not there leaves its widgets null, which is why `Refresh` and `ShowViewRows`
  // test them before use.
  explicit SavedLineupPages(BBROSTER& window) : QObject(&window), window_(window) {
    BuildLineupPage(window.ManagerTabPage("Lineup"));
    BuildViewPage(window.ManagerTabPage("Saved Lineups"));
    // Another team chosen in the team list shows its own lineups, from its first.
    if (auto* teams = window.findChild<QComboBox*>("TeamList")) {
      // `activated` comes only from the user's choice, not when code fills the box. `Refresh`
      // takes the team from the store, not from this box.
      connect(teams, &QComboBox::activated, this, [this] {
        shown_ = 1;
        Refresh();
      });
    }
    // The menu is looked up by object name, so it is added only if the window has none yet, and a
    // later search finds the same one.
    QMenu* manager = window.Menus()->findChild<QMenu*>("ManagerMenu");
    if (manager == nullptr) {
      manager = window.Menus()->addMenu("&Manager");
      manager->setObjectName("ManagerMenu");
    }
    QAction* generate = manager->addAction("Computer Generate Saved Lineups");
    generate->setObjectName("CreateSavedLineupsMenu");
    connect(generate, &QAction::triggered, this, [this] { Generate(); });
  }

 protected:
  // Each showing of a page refills it from the side now current.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Refresh();
    return QObject::eventFilter(watched, event);
  }

 private:
  void BuildLineupPage(QWidget* page) {
    if (page == nullptr) return;
    auto* content = new QWidget(page);
    auto* layout = new QGridLayout(content);
    save_ = new QComboBox(content);
    save_->setObjectName("SAVELINEUPList");
    load_ = new QComboBox(content);
    load_->setObjectName("LOADLINEUPList");
    layout->addWidget(new QLabel("Save Lineup", content), 0, 0);
    layout->addWidget(save_, 0, 1);
    layout->addWidget(new QLabel("Load Lineup", content), 1, 0);
    layout->addWidget(load_, 1, 1);
    QPushButton* generate = Button("ComputerGenerateSavedLineupsCommand", "Computer Generate Saved Lineups", content);
    layout->addWidget(generate, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    PlaceOnPage(page, content);
    content->installEventFilter(this);
    connect(save_, &QComboBox::activated, this, [this](int index) {
      HideAfterQuitGame(window_);
      SaveCardToLineup(index + 1);
      // The lineup just saved may be the one on view.
      ShowViewRows();
    });
    connect(load_, &QComboBox::activated, this, [this](int index) {
      HideAfterQuitGame(window_);
      LoadLineupOntoCard(index + 1);
      window_.DisplayLineupCard();
      // The flag is up for this one redraw and must come down again, or later grid redraws would
      // run with it too.
      RosterScreen().SkipRosterHeaderRefresh = true;
      window_.DisplayRosterGrid();
      RosterScreen().SkipRosterHeaderRefresh = false;
    });
    connect(generate, &QPushButton::clicked, this, [this] { Generate(); });
  }

  void BuildViewPage(QWidget* page) {
    if (page == nullptr) return;
    auto* content = new QWidget(page);
    auto* layout = new QGridLayout(content);
    auto* caption = new QLabel(content);
    caption->setObjectName("PresetLineupsTeamLabel");
    layout->addWidget(caption, 0, 0, 1, 3);
    layout->addWidget(new QLabel("Click To Modify Pre-Set Lineup", content), 1, 0, 1, 3);
    names_ = List("ViewPreSetLineupList", content);
    rows_ = List("PresetLineupList", content);
    positions_ = List("PreSetPositionList", content);
    positions_->setMaximumWidth(60);
    // Rows 0 to 9 hold positions 1 to 10; element 0 of the table is passed over, which lets the
    // click handler use row + 1.
    for (int p = 1; p <= 10; ++p) {
      positions_->addItem(platform::ToQString(narration::kPositionAbbreviations[static_cast<std::size_t>(p)]));
    }
    layout->addWidget(names_, 2, 0);
    layout->addWidget(rows_, 2, 1);
    layout->addWidget(positions_, 2, 2);
    layout->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout();
    QPushButton* use = Button("UseLineupCommand", "Use  Lineup Now", content);
    QPushButton* clear = Button("ClearViewPresetCommand", "Clear Lineup", content);
    QPushButton* rename = Button("RenameLineupsCommand", "Rename Lineups", content);
    for (QPushButton* b : {use, clear, rename}) buttons->addWidget(b);
    layout->addLayout(buttons, 3, 0, 1, 3);
    PlaceOnPage(page, content);
    content->installEventFilter(this);
    connect(names_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      // Clicking the fourth name sets `shown_` to 4, and the row, position, use and clear handlers
      // below work on lineup 4 from then on.
      shown_ = names_->row(item) + 1;
      ShowViewRows();
    });
    connect(rows_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      PlaceInSavedLineup(shown_, rows_->row(item) + 1, store::Cursor().PlayerSlot);
      ShowViewRows();
    });
    connect(positions_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      // The position goes to the highlighted spot: with row 2 highlighted, a click on the seventh
      // position gives spot 3, position 7. With no row highlighted `currentRow()` is -1 and the
      // spot passed is 0.
      SetSavedLineupPosition(shown_, rows_->currentRow() + 1, positions_->row(item) + 1);
      ShowViewRows();
    });
    connect(use, &QPushButton::clicked, this, [this] {
      HideAfterQuitGame(window_);
      LoadLineupOntoCard(shown_);
      window_.DisplayLineupCard();
      window_.DisplayRosterGrid();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
      ClearSavedLineup(shown_);
      ShowViewRows();
    });
    connect(rename, &QPushButton::clicked, this, [this] {
      ShowBBRenameLineups();
      Refresh();
    });
  }

  void Generate() {
    // A false result leaves card, grid and lists as they are.
    if (!GenerateSavedLineups()) return;
    window_.DisplayLineupCard();
    window_.DisplayRosterGrid();
    Refresh();
  }

  // `DisplayPresetLineup`, keeping the highlighted row.
  void ShowViewRows() {
    if (rows_ == nullptr) return;
    // `clear` drops the current row, so it is noted first and set again if the new list is long
    // enough. The position list relies on it: otherwise a second position click would have no
    // highlighted spot to work on.
    const int row = rows_->currentRow();
    rows_->clear();
    for (const std::string& text : SavedLineupRows(shown_)) rows_->addItem(platform::ToQString(text));
    if (row >= 0 && row < rows_->count()) rows_->setCurrentRow(row);
  }

  void Refresh() {
    const int side = store::Cursor().CurrentSide;
    // Without a valid side and team the lists keep what they last showed; each number is checked
    // before the store is indexed by it.
    if (side < 1 || side > 2) return;
    const int team = store::Sides().SideTeam[side];
    if (!store::IsTeamNumber(team)) return;
    QStringList names;
    for (int i = 1; i <= 10; ++i) names << platform::ToQString(store::TeamLineups(team).LineupNames[i].Str());
    store::CountSavedLineupSlots();
    QStringList entries;
    for (const std::string& entry : SavedLineupEntries(team, side)) entries << platform::ToQString(entry);
    for (const auto& [box, items] : {std::pair{save_, names}, std::pair{load_, entries}}) {
      if (box == nullptr) continue;
      box->clear();
      box->addItems(items);
      // Adding items to an empty box selects the first; -1 leaves the box blank, so no lineup
      // looks chosen.
      box->setCurrentIndex(-1);
    }
    if (names_ != nullptr) {
      names_->clear();
      names_->addItems(entries);
      // `setCurrentRow` emits no `itemClicked`, so this does not run the handler that sets
      // `shown_`.
      if (shown_ >= 1 && shown_ <= 10) names_->setCurrentRow(shown_ - 1);
    }
    ShowViewRows();
  }

  BBROSTER& window_;
  QComboBox* save_ = nullptr;
  QComboBox* load_ = nullptr;
  QListWidget* names_ = nullptr;
  QListWidget* rows_ = nullptr;
  QListWidget* positions_ = nullptr;
  int shown_ = 1;
};

}  // namespace

void ConnectSavedLineups(BBROSTER& window) { new SavedLineupPages(window); }

}  // namespace zephra::teams

/*
 * Shows and edits one side's lineup rules, next lineups and daily lineups. DisplayManagerTab fills
 * the controls from the view that BuildManagerTab returns, and choosing a next lineup writes the
 * choice and paints the tab again. The handlers hang on click signals, which setChecked and
 * setCurrentRow do not send, so filling the controls writes nothing back. ArrangeFor places the
 * groups by the available width and is asked again after painting, because the grids' minimum
 * widths change with their texts.
 */
#include "teams/windows/roster_manager/roster_manager_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "manager/profiles/default_managers.h"
#include "shell/windows/menus/menu_openers.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "teams/manager_settings/lineup_rule_choices.h"
#include "teams/manager_settings/manager_tab.h"
#include "teams/lineup_card/saved_lineup_edits.h"
#include "teams/manager_settings/manager_window_gate.h"
#include "teams/windows/roster_manager/roster_manager_grid.h"

namespace zephra::teams {

namespace {

// A check box's caption that wraps on a narrow page; a click on it clicks the box.
class CheckCaption : public QLabel {
 public:
  CheckCaption(const char* text, QCheckBox* box, QWidget* parent) : QLabel(text, parent), box_(box) {
    setWordWrap(true);
  }

 protected:
  // click() toggles the box and sends clicked, so the handlers run as they do for the box itself;
  // setChecked would send no clicked and the choice would not be stored.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (box_->isEnabled()) box_->click();
  }

 private:
  QCheckBox* box_;
};

// The box with its caption beside it, added to `layout`.
QCheckBox* Check(const char* name, const char* caption, QWidget* parent, QVBoxLayout* layout) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  // The box carries no text of its own, so assistive tools get the caption this way.
  box->setAccessibleName(caption);
  auto* row = new QHBoxLayout;
  row->addWidget(box);
  row->addWidget(new CheckCaption(caption, box, parent), 1);
  layout->addLayout(row);
  return box;
}

QLabel* Label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The row height is asked for only after filling, as an empty list has none to give. With rows 18
// high and a frame of 1 the list becomes 5 * 18 + 2 = 92 high.
void Fill(QListWidget* list, const std::array<std::string, 5>& names, int current) {
  list->clear();
  for (const std::string& name : names) list->addItem(platform::ToQString(name));
  list->setCurrentRow(current);
  // All five names in sight and no more: the page's spare height goes to the grids.
  list->setFixedHeight(list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth());
}

// Runs a choice that writes the team's manager records; a failed write is told.
template <class Choice>
void Write(Choice&& choice) {
  // Only store::FileError is caught; other exceptions pass through. The caller is not told of a
  // failure, so one that needs to know must keep a flag, as ManagerMenuRoutine does.
  try {
    choice();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Error");
  }
}

}  // namespace

RosterManagerTab::RosterManagerTab(QWidget* parent) : QWidget(parent) {
  // Passing `this` makes it the tab's own layout; ArrangeFor casts layout() back to QGridLayout
  // and relies on that type.
  new QGridLayout(this);
  auto* rules = new QGroupBox("Lineup Rules (When not using daily lineups)", this);
  rules->setObjectName("ManagerLineupFrame");
  auto* rulesLayout = new QVBoxLayout(rules);
  paceCheck_ = Check("PaceToExceedRealLIfeUsageCheck",
                     "Occasionally Sub For Players On Pace To Exceed Real Life Usage.", rules, rulesLayout);
  tiredCheck_ = Check("SubForTiredCatchersCheck", "Sub For Tired Catchers And Other Players Requiring Rest Days.", rules,
                      rulesLayout);
  strictCheck_ = Check("StrictLineupCheck",
                       "Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).",
                       rules, rulesLayout);
  rotateCheck_ = Check("RotateNextLineupCheck", "Advance Next Lineup After Each Game", rules, rulesLayout);
  vsLeftList_ = new QListWidget(rules);
  vsLeftList_->setObjectName("NextVsLeftList");
  vsRightList_ = new QListWidget(rules);
  vsRightList_->setObjectName("NextVsRightList");
  rulesLayout->addWidget(vsLeftList_);
  rulesLayout->addWidget(vsRightList_);
  // Element 1 gets NextVsLeft and element 2 NextVsRight, the same numbers as `hand` in
  // listClicked.
  nextGrids_[1] = new RosterManagerGrid("NextStartingLineupVersusGrid(1)", {0.1, 0.86}, this);
  nextGrids_[2] = new RosterManagerGrid("NextStartingLineupVersusGrid(2)", {0.1, 0.86}, this);
  nextMessage_ = Label("NextLineupMessageLabel", "", this);

  auto* daily = new QGroupBox("Daily Lineups", this);
  auto* dailyLayout = new QVBoxLayout(daily);
  dateLabel_ = Label("DateLabel", "", daily);
  dailyGrid_ = new RosterManagerGrid("ManagerTabDailyLineupGrid", {0.11, 0.85}, daily);
  upcomingLabel_ = Label("UpcomingStarterLabel", "Upcoming Starters", daily);
  startersGrid_ = new RosterManagerGrid("ManagerTabUpcomingStartersGrid", {0.24, 0.20, 0.53}, daily);
  noDailyLabel_ = Label("LeagueDoesNotUseDailyLineupsLabel", "This League Does Not Use Daily Lineups.", daily);
  for (QWidget* w : std::initializer_list<QWidget*>{dateLabel_, dailyGrid_, upcomingLabel_, startersGrid_, noDailyLabel_}) {
    dailyLayout->addWidget(w);
  }
  // The page scrolls when the window is narrow, so its grids can keep their texts whole.
  for (RosterManagerGrid* grid : {nextGrids_[1], nextGrids_[2], dailyGrid_, startersGrid_}) grid->KeepTextWhole();
  auto* managerButton = new QPushButton("Manager", rules);
  managerButton->setObjectName("ManagerCommand");
  auto* viewAllButton = new QPushButton("View All Manager Settings", rules);
  viewAllButton->setObjectName("ViewAllManagerSettingsCommand");
  auto* defaultButton = new QPushButton("Generate Default Manager", rules);
  defaultButton->setObjectName("GENERATEDEFAULTMANAGER");
  rulesLayout->addWidget(managerButton);
  rulesLayout->addWidget(viewAllButton);
  rulesLayout->addWidget(defaultButton);
  connect(defaultButton, &QPushButton::clicked, this, [] {
    // The opener takes no argument, so the scope is set before the call.
    manager::DefaultManagerScope() = manager::ManagerScope::One;
    shell::OpenBBDEFAULTMANAGERS();
  });
  connect(managerButton, &QPushButton::clicked, this, [this] { ManagerMenuRoutine(false); });
  connect(viewAllButton, &QPushButton::clicked, this, [this] {
    if (!ManagerMenuRoutine(false)) QApplication::beep();
  });

  // ArrangeFor uses these members, so they are set before its first call. Width 0 asks for the
  // one-column arrangement until a real width is given.
  rules_ = rules;
  daily_ = daily;
  ArrangeFor(0);

  connect(paceCheck_, &QCheckBox::clicked, this,
          [this](bool on) { Write([on] { SetSubForPaceOverRealUsage(store::Cursor().CurrentSide, on); }); });
  connect(tiredCheck_, &QCheckBox::clicked, this,
          [this](bool on) { Write([on] { SetSubForTiredPlayers(store::Cursor().CurrentSide, on); }); });
  connect(strictCheck_, &QCheckBox::clicked, this, [this](bool on) {
    SetNeverAlterSavedLineups(on);
    ShowSubstitutionBoxes(on);
  });
  connect(rotateCheck_, &QCheckBox::clicked, this, [](bool on) { SetAdvanceNextLineup(on); });
  // Hand 1 is the left list, 2 the right. Painting the tab afterwards refreshes the lineup grids
  // as well, and it also happens when the write failed.
  const auto listClicked = [this](int hand, QListWidget* list) {
    if (suppressListClicks_ || list->currentRow() < 0) return;
    Write([hand, list] { ChooseNextLineup(store::Cursor().CurrentSide, hand, list->currentRow()); });
    DisplayManagerTab();
  };
  connect(vsLeftList_, &QListWidget::itemClicked, this, [=, this] { listClicked(1, vsLeftList_); });
  connect(vsRightList_, &QListWidget::itemClicked, this, [=, this] { listClicked(2, vsRightList_); });
}

// Chooses the arrangement from the minimum widths. Take margins of 9 and 9, a spacing of 6, grids
// of 200 each and rules of 250: the grids need 18 + 6 + 400 = 424, and with the rules beside them
// 424 + 6 + 250 = 680. Then a width of 700 gives arrangement 2, 500 gives 1 and 400 gives 0.
void RosterManagerTab::ArrangeFor(int width) {
  // Kept even when the arrangement stays the same, so DisplayManagerTab can ask again with it.
  viewWidth_ = width;
  auto* grid = static_cast<QGridLayout*>(layout());
  const QMargins margins = grid->contentsMargins();
  const int gridsWidth = margins.left() + margins.right() + grid->horizontalSpacing() + nextGrids_[1]->minimumWidth() +
                         nextGrids_[2]->minimumWidth();
  const int besideWidth = gridsWidth + grid->horizontalSpacing() + rules_->minimumSizeHint().width();
  // 2: the rules beside the two grids; 1: above them; 0: everything in one column.
  const int arrangement = width >= besideWidth ? 2 : width >= gridsWidth ? 1 : 0;
  if (arrangement == arrangement_) return;
  arrangement_ = arrangement;
  for (QWidget* w : {rules_, static_cast<QWidget*>(nextGrids_[1]), static_cast<QWidget*>(nextGrids_[2]), daily_,
                     static_cast<QWidget*>(nextMessage_)}) {
    // removeWidget takes the widget out of the layout only; it stays a child of the tab and is
    // placed anew below.
    grid->removeWidget(w);
  }
  if (arrangement == 2) {
    // The rules span both rows of the left column, with the daily lineups under the two grids.
    grid->addWidget(rules_, 0, 0, 2, 1);
    grid->addWidget(nextGrids_[1], 0, 1);
    grid->addWidget(nextGrids_[2], 0, 2);
    grid->addWidget(daily_, 1, 1, 1, 2);
    grid->addWidget(nextMessage_, 2, 0, 1, 3);
  } else if (arrangement == 1) {
    grid->addWidget(rules_, 0, 0, 1, 2);
    grid->addWidget(nextGrids_[1], 1, 0);
    grid->addWidget(nextGrids_[2], 1, 1);
    grid->addWidget(nextMessage_, 2, 0, 1, 2);
    grid->addWidget(daily_, 3, 0, 1, 2);
  } else {
    int row = 0;
    for (QWidget* w : {rules_, static_cast<QWidget*>(nextGrids_[1]), static_cast<QWidget*>(nextGrids_[2]),
                       static_cast<QWidget*>(nextMessage_), daily_}) {
      grid->addWidget(w, row++, 0);
    }
  }
}

// Saves the team's records, opens the manager window for that team and paints again; with readBack
// the records are loaded from file in between. Returns false when there is no team, when saving
// failed or when the window is not allowed. A failed reading back still returns true, since Write
// has already shown the error.
bool RosterManagerTab::ManagerMenuRoutine(bool readBack) {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (side < 1 || side > 2) return false;
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return false;
  bool written = true;
  Write([team, &written] {
    // Stays false when SaveManagerRecords throws, because the last assignment is then skipped.
    // Write swallows a file error, so this flag is what carries the failure out.
    written = false;
    store::SaveManagerRecords(team);
    written = true;
  });
  // Preferences changed over records that were not saved would be lost.
  if (!written || !ManagerWindowAllowed(side)) return false;
  const int savedTeam = cursor.CurrentTeam;
  cursor.CurrentTeam = team;
  shell::OpenBBMANAGERform();
  cursor.CurrentTeam = savedTeam;
  if (readBack) Write([team] { store::LoadManagerRecords(team); });
  // A Repaint that has been set replaces the tab's own painting here.
  if (Repaint) {
    Repaint();
  } else {
    DisplayManagerTab();
  }
  return true;
}

// While saved lineups are never altered, the two boxes show the team's stored rules and are
// disabled, so they can be read but not changed. When that rule is lifted they are enabled with
// the ticks they have.
void RosterManagerTab::ShowSubstitutionBoxes(bool neverAlter) {
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  if (neverAlter && store::IsTeamNumber(team)) {
    const store::ManagerRecord& m = store::Managers(team);
    paceCheck_->setChecked(m.SubForPaceOverRealUsage != 0);
    tiredCheck_->setChecked(m.SubForTiredPlayers != 0);
  }
  // Saved lineups kept as they are leave the substitution rules as they stand.
  paceCheck_->setEnabled(!neverAlter);
  tiredCheck_->setEnabled(!neverAlter);
}

void RosterManagerTab::DisplayManagerTab() {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  // Without a valid side the tab keeps what it showed; the test must come before the side is used
  // as an index.
  if (side < 1 || side > 2) return;
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > 240) return;
  const ManagerTabView view = BuildManagerTab(
      side, {narration::kPositionAbbreviations, narration::kMonthNames, narration::kMonthAbbreviations});

  paceCheck_->setChecked(view.SubForPaceOverRealUsage);
  strictCheck_->setChecked(view.NeverAlterPresetLineups);
  tiredCheck_->setChecked(view.SubForTiredPlayers);
  rotateCheck_->setChecked(view.AdvanceNextLineup);
  ShowSubstitutionBoxes(view.NeverAlterPresetLineups);
  suppressListClicks_ = true;
  Fill(vsLeftList_, view.VsLeftNames, view.VsLeftIndex);
  Fill(vsRightList_, view.VsRightNames, view.VsRightIndex);
  suppressListClicks_ = false;
  // Has to precede ShowCells, which is where the colours take effect.
  for (RosterManagerGrid* grid : {nextGrids_[1], nextGrids_[2], dailyGrid_, startersGrid_}) {
    grid->SetTeamColors(team, true);
  }
  nextGrids_[1]->ShowCells(view.NextVsLeft);
  nextGrids_[2]->ShowCells(view.NextVsRight);
  nextMessage_->setText(platform::ToQString(view.NextLineupMessage));
  nextMessage_->setVisible(!view.NextLineupMessage.empty());

  // The daily controls and the notice take turns and are not shown together. The hidden grids are
  // still filled below.
  for (QWidget* w : std::initializer_list<QWidget*>{dailyGrid_, startersGrid_, dateLabel_, upcomingLabel_}) {
    w->setVisible(view.UsesDailyLineups);
  }
  noDailyLabel_->setVisible(!view.UsesDailyLineups);
  dateLabel_->setText(platform::ToQString(view.DateLabel));
  dailyGrid_->ShowCells(view.DailyLineup);
  startersGrid_->ShowCells(view.UpcomingStarters);
  // The grids' widths follow their texts.
  ArrangeFor(viewWidth_);
}

}  // namespace zephra::teams

/*
 * Adds the controls that narrow the roster grid and ties them to fields of `RosterScreen()`. A
 * click writes the field first and then has the window redraw, so the new choice is in place by
 * then. The widgets take their starting state from the same fields. Where a page, layout or tab
 * bar is missing, the controls that need it are left out without an error.
 */
#include "teams/windows/roster_manager/roster_display_filters.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// `Flag` is a pointer to member, so one click handler can serve whichever field a box names.
struct DisplayBox {
  const char* Page;
  const char* Name;
  const char* Caption;
  bool RosterScreenState::*Flag;
};

constexpr DisplayBox kDisplayBoxes[] = {
    {"Rotation", "DisplayOnlyStartersCheck(0)", "Display Only Starters", &RosterScreenState::DisplayOnlyRotationStarters},
    {"Daily Starters", "DisplayOnlyStartersCheck(1)", "Roster Display Only Starters",
     &RosterScreenState::DisplayOnlyDailyStarters},
    {"Bullpen", "DisplayOnlyReliefPitchersCheck", "Display Only Relief Pitchers",
     &RosterScreenState::DisplayOnlyRelievers},
};

// The order is the meaning of `InfoPlayersOption`: 0 all players, 1 batters, 2 pitchers.
constexpr const char* kInfoOptions[] = {"All Players", "Batters", "Pitchers"};

// A page without a layout gets a vertical one; a page whose layout is no box layout gives null,
// and the caller skips it.
QBoxLayout* TopOf(QWidget* page) {
  if (page->layout() == nullptr) new QVBoxLayout(page);
  return qobject_cast<QBoxLayout*>(page->layout());
}

void AddDisplayBoxes(BBROSTER& window) {
  for (const DisplayBox& box : kDisplayBoxes) {
    QWidget* page = window.ManagerTabPage(box.Page);
    QBoxLayout* layout = page == nullptr ? nullptr : TopOf(page);
    if (layout == nullptr) continue;
    auto* check = new QCheckBox(box.Caption, page);
    check->setObjectName(box.Name);
    check->setChecked(RosterScreen().*box.Flag);
    layout->insertWidget(0, check);
    // `clicked` answers the user only, so the `setChecked` above redraws nothing.
    QObject::connect(check, &QCheckBox::clicked, &window, [&window, flag = box.Flag](bool on) {
      RosterScreen().*flag = on;
      window.DisplayRosterGrid();
      window.DisplayManagerSettings();
    });
  }
}

// Above the grid, shown with the Info view only.
void AddInfoOptions(BBROSTER& window) {
  auto* page = window.findChild<QWidget*>("RosterGridPage");
  auto* layout = page == nullptr ? nullptr : qobject_cast<QBoxLayout*>(page->layout());
  auto* tabs = window.findChild<QTabBar*>("SSTab1");
  if (layout == nullptr || tabs == nullptr) return;
  auto* options = new QWidget(page);
  options->setObjectName("InfoTabOptions");
  auto* row = new QHBoxLayout(options);
  row->setContentsMargins(0, 0, 0, 0);
  auto* group = new QButtonGroup(options);
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(kInfoOptions[i], options);
    option->setObjectName(QString("InfoTabOptionOption(%1)").arg(i));
    option->setChecked(RosterScreen().InfoPlayersOption == i);
    // The id is the option's index, which `idClicked` hands back to be stored.
    group->addButton(option, i);
    row->addWidget(option);
  }
  row->addStretch(1);
  layout->insertWidget(0, options);
  // `currentChanged` reports later changes only, so the tab open now is checked here.
  options->setVisible(tabs->currentIndex() == kInfoTab);
  QObject::connect(tabs, &QTabBar::currentChanged, options, [options](int tab) { options->setVisible(tab == kInfoTab); });
  QObject::connect(group, &QButtonGroup::idClicked, &window, [&window](int option) {
    RosterScreen().InfoPlayersOption = option;
    window.DisplayRosterGrid();
  });
}

}  // namespace

void ConnectDisplayFilters(BBROSTER& window) {
  AddDisplayBoxes(window);
  AddInfoOptions(window);
}

}  // namespace zephra::teams

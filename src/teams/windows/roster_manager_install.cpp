/*
 * Builds the manager pages of a roster window at the first request and hands out the same set
 * afterwards. A static map holds one set for each window, and the window's destroyed signal
 * removes it. Building runs from the panels, through their callbacks into RosterScreen() and the
 * window's repaints, to the tab and its menu entry.
 */
#include "teams/windows/roster_manager_install.h"

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <map>

#include "teams/roster/roster_state.h"
#include "teams/windows/roster_lineups/roster_lineup_drag.h"
#include "teams/windows/roster_manager/roster_manager_grid.h"
#include "teams/windows/roster_manager/roster_manager_panels.h"
#include "teams/windows/roster_manager/roster_manager_tab.h"
#include "teams/windows/roster_page_scroller.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

void PlaceOnPage(QWidget* page, QWidget* content) {
  if (page == nullptr) return;
  // A widget holds one layout at a time, so an existing one is reused and the content goes in
  // after whatever it already holds.
  auto* layout = page->layout() != nullptr ? page->layout() : new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

namespace {

std::map<BBROSTER*, std::unique_ptr<RosterManagerPages>>& Placed() {
  static std::map<BBROSTER*, std::unique_ptr<RosterManagerPages>> placed;
  return placed;
}

}  // namespace

RosterManagerPages::~RosterManagerPages() = default;

RosterManagerPages& ManagerPagesOf(BBROSTER& window) {
  // operator[] puts in an empty pointer for an unknown window, so a null here means first call.
  // The reference stays good while other windows are added, because map entries do not move.
  std::unique_ptr<RosterManagerPages>& pages = Placed()[&window];
  if (pages) return *pages;
  pages = std::make_unique<RosterManagerPages>();
  // The address is only a key here. If the entry stayed, a later window at the same address would
  // be given pages of the destroyed one.
  QObject::connect(&window, &QObject::destroyed, [key = &window] { Placed().erase(key); });
  pages->Panels = std::make_unique<RosterManagerPanels>(&window);
  RosterManagerPanels& panels = *pages->Panels;
  PlaceOnPage(window.ManagerTabPage("Bullpen"), panels.BullpenPage());
  PlaceOnPage(window.ManagerTabPage("Rotation"), panels.RotationPage());
  PlaceOnPage(window.ManagerTabPage("Depth"), panels.DepthPage());
  PlaceOnPage(window.ManagerTabPage("Pinch Hitters"), panels.PinchPage());
  for (QWidget* page : {panels.BullpenPage(), panels.RotationPage(), panels.DepthPage(), panels.PinchPage()}) {
    for (auto* grid : page->findChildren<RosterManagerGrid*>()) {
      // Over the closers the picture is only ever shown.
      TrackDragPicture(window, grid, grid->objectName() == "CloserGrid");
    }
  }
  // The panels read and write the pick in RosterScreen(), so they share one selected slot with the
  // roster window's commands.
  panels.SelectedPlayerSlot = [] { return RosterScreen().SelectedPlayerSlot; };
  panels.SetSelectedPlayerSlot = [](int slot) { RosterScreen().SelectedPlayerSlot = slot; };
  panels.RosterGridChanged = [&window](int depthListIndex, bool onlyPosition) {
    RosterScreen().DepthListIndex = depthListIndex;
    RosterScreen().DisplayOnlyPosition = onlyPosition;
    window.DisplayRosterGrid();
  };
  pages->Tab = new RosterManagerTab(window.ManagerPage());
  PlaceOnPage(window.ManagerPage(), pages->Tab);
  // Climbs from the page to the nearest scroller. The callback follows later width changes, while
  // the direct call arranges the tab for the present width. With no scroller above, neither
  // happens.
  for (QWidget* holder = window.ManagerPage(); holder != nullptr; holder = holder->parentWidget()) {
    if (auto* scroller = dynamic_cast<RosterPageScroller*>(holder)) {
      scroller->WidthChanged = [tab = pages->Tab](int width) { tab->ArrangeFor(width); };
      pages->Tab->ArrangeFor(scroller->viewport()->width());
      break;
    }
  }
  QMenu* manager = window.Menus()->findChild<QMenu*>("ManagerMenu");
  if (manager == nullptr) {
    manager = window.Menus()->addMenu("&Manager");
    manager->setObjectName("ManagerMenu");
  }
  QAction* preferences = manager->addAction("Manager Preferences");
  preferences->setObjectName("MANAGERMENU");
  // The tab is the connection's context, so the entry stops calling it once the tab is destroyed.
  QObject::connect(preferences, &QAction::triggered, pages->Tab, [tab = pages->Tab] { tab->ManagerMenuRoutine(true); });
  pages->Tab->Repaint = [&window] {
    window.DisplayRosterGrid();
    window.DisplayManagerSettings();
    window.DisplayLineupCard();
    window.DisplayTeam();
  };
  return *pages;
}

}  // namespace zephra::teams

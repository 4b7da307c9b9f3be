#include "teams/windows/roster_manager_install.h"

#include <QVBoxLayout>
#include <map>

#include "teams/roster/roster_state.h"
#include "teams/windows/roster_manager_panels.h"
#include "teams/windows/roster_manager_tab.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

void PlaceOnPage(QWidget* page, QWidget* content) {
  if (page == nullptr) return;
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
  std::unique_ptr<RosterManagerPages>& pages = Placed()[&window];
  if (pages) return *pages;
  pages = std::make_unique<RosterManagerPages>();
  QObject::connect(&window, &QObject::destroyed, [key = &window] { Placed().erase(key); });
  pages->Panels = std::make_unique<RosterManagerPanels>(&window);
  RosterManagerPanels& panels = *pages->Panels;
  PlaceOnPage(window.ManagerTabPage("Bullpen"), panels.BullpenPage());
  PlaceOnPage(window.ManagerTabPage("Rotation"), panels.RotationPage());
  PlaceOnPage(window.ManagerTabPage("Depth"), panels.DepthPage());
  PlaceOnPage(window.ManagerTabPage("Pinch Hitters"), panels.PinchPage());
  panels.SelectedPlayerSlot = [] { return RosterScreen().SelectedPlayerSlot; };
  panels.SetSelectedPlayerSlot = [](int slot) { RosterScreen().SelectedPlayerSlot = slot; };
  panels.RosterGridChanged = [&window](int depthListIndex, bool onlyPosition) {
    RosterScreen().DepthListIndex = depthListIndex;
    RosterScreen().DisplayOnlyPosition = onlyPosition;
    window.DisplayRosterGrid();
  };
  pages->Tab = new RosterManagerTab(window.ManagerPage());
  PlaceOnPage(window.ManagerPage(), pages->Tab);
  pages->Tab->Repaint = [&window] {
    window.DisplayRosterGrid();
    window.DisplayManagerSettings();
    window.DisplayLineupCard();
    window.DisplayTeam();
  };
  return *pages;
}

}  // namespace zephra::teams

#pragma once

#include <memory>

class QWidget;

namespace zephra::teams {

class BBROSTER;
class RosterManagerPanels;
class RosterManagerTab;

// The manager pages as placed into the roster window: the four manager
// pages of its second tab strip and its "Manager" tab.
struct RosterManagerPages {
  std::unique_ptr<RosterManagerPanels> Panels;
  RosterManagerTab* Tab = nullptr;
  ~RosterManagerPages();
};

// Puts `content` on the tab page `page` (nothing without a page).
void PlaceOnPage(QWidget* page, QWidget* content);

// The window's pages, placed and tied to its pick and repaints at the
// first call.
RosterManagerPages& ManagerPagesOf(BBROSTER& window);

}  // namespace zephra::teams

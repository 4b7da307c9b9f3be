#pragma once

#include <string_view>

namespace zephra::teams {

// What the draft's steps show in the draft window: the pick label, the team
// on the clock, the "Draft Player" button, the pool grid and a beep. The window
// installs itself; without one nothing is shown.
class DraftView {
 public:
  virtual ~DraftView() = default;
  virtual void ShowPickLabel(std::string_view text) = 0;
  // The team's city in its colours; team 0: " Draft Complete " in black on white.
  virtual void ShowTeamOnClock(int team) = 0;
  virtual void EnableDraftPlayer(bool enabled) = 0;
  // A drafted player leaves the pool grid, and the player panel is cleared.
  virtual void HidePoolPlayer(int player) = 0;
  virtual void RefreshPool() = 0;
  virtual void Beep() = 0;
};

DraftView& CurrentDraftView();
// nullptr puts back the view that shows nothing.
void InstallDraftView(DraftView* view);

}  // namespace zephra::teams

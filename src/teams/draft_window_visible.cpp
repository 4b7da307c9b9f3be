/*
 * Keeps one flag, hidden at start, that the draft window sets and other code reads.
 */
#include "teams/draft_window_visible.h"

#include "teams/league_services.h"

namespace zephra::teams {

namespace {

bool& Visible() {
  static bool visible = false;
  return visible;
}

}  // namespace

void SetDraftWindowVisible(bool visible) { Visible() = visible; }
bool DraftWindowVisible() { return Visible(); }

}  // namespace zephra::teams

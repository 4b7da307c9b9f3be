/*
 * Keeps one flag for the whole program, written by the setter and read by the query, initially
 * false.
 */
#include "teams/photo_window_visible.h"

#include "teams/league_services.h"

namespace zephra::teams {

namespace {

bool& Visible() {
  static bool visible = false;
  return visible;
}

}  // namespace

void SetPhotoWindowVisible(bool visible) { Visible() = visible; }
bool PhotoWindowVisible() { return Visible(); }

}  // namespace zephra::teams

/*
 * Remembers which of three windows are showing, as plain flags that start out false. Nothing here
 * opens or closes a window; a reader gets what the last setter call said.
 */
#include "store/state/window_flags.h"

namespace zephra::store {

namespace {

struct WindowFlags {
  bool Photos = false;
  bool Draft = false;
  bool NegroLeagueData = false;
};

WindowFlags& Flags() {
  static WindowFlags flags;
  return flags;
}

}  // namespace

void SetPhotoWindowVisible(bool visible) { Flags().Photos = visible; }
bool PhotoWindowVisible() { return Flags().Photos; }
void SetDraftWindowVisible(bool visible) { Flags().Draft = visible; }
bool DraftWindowVisible() { return Flags().Draft; }
void SetNegroLeagueDataFormVisible(bool visible) { Flags().NegroLeagueData = visible; }
bool NegroLeagueDataFormVisible() { return Flags().NegroLeagueData; }

}  // namespace zephra::store

#include "store/state/window_flags.h"

namespace zephra::store {

namespace {

struct WindowFlags {
  bool Photos = false;
  bool Draft = false;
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

}  // namespace zephra::store

#include "store/state.h"

namespace zephra::store {

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

LeagueFolders& Folders() {
  static LeagueFolders folders;
  return folders;
}

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
}

}  // namespace zephra::store

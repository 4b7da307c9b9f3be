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

TeamLoadFlags& LoadFlags() {
  static TeamLoadFlags flags;
  return flags;
}

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  LoadFlags() = TeamLoadFlags{};
}

}  // namespace zephra::store

#include "store/state.h"

#include <memory>

namespace zephra::store {

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

LeagueFolders& Folders() {
  static LeagueFolders folders;
  return folders;
}

LeaguePlayerTables& PlayerTables() {
  static LeaguePlayerTables tables;
  return tables;
}

// The side tables run to megabytes, so they live on the heap.
static std::unique_ptr<LoadedSides>& SidesStorage() {
  static std::unique_ptr<LoadedSides> sides = std::make_unique<LoadedSides>();
  return sides;
}

LoadedSides& Sides() { return *SidesStorage(); }

StatLineResults& StatLines() {
  static StatLineResults results;
  return results;
}

StatLineModes& StatModes() {
  static StatLineModes modes;
  return modes;
}

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  PlayerTables() = LeaguePlayerTables{};
  SidesStorage() = std::make_unique<LoadedSides>();
  StatLines() = StatLineResults{};
  StatModes() = StatLineModes{};
}

}  // namespace zephra::store

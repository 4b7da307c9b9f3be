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

namespace {

// Tables too big for the stack live on the heap and are replaced whole on reset.
template <class T>
std::unique_ptr<T>& HeapTable() {
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

LeaguePlayerTables& PlayerTables() {
  static LeaguePlayerTables tables;
  return tables;
}

LoadedSides& Sides() { return *HeapTable<LoadedSides>(); }

EraTables& Eras() { return *HeapTable<EraTables>(); }

TeamLoadFlags& LoadFlags() {
  static TeamLoadFlags flags;
  return flags;
}

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  PlayerTables() = LeaguePlayerTables{};
  HeapTable<LoadedSides>() = std::make_unique<LoadedSides>();
  HeapTable<EraTables>() = std::make_unique<EraTables>();
  LoadFlags() = TeamLoadFlags{};
}

}  // namespace zephra::store

/*
 * Owns the store's shared tables, each built on first use and reached through an accessor that
 * returns the one live instance. Small structs are static objects; larger ones sit behind a static
 * pointer, and a reset renews both kinds.
 */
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
  // There is one pointer per type T, so two tables of the same type would share it.
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

LeaguePlayerTables& PlayerTables() {
  static LeaguePlayerTables tables;
  return tables;
}

BattingLineTotals& BattingTotals() {
  static BattingLineTotals totals;
  return totals;
}

LoadedSides& Sides() { return *HeapTable<LoadedSides>(); }

EraTables& Eras() { return *HeapTable<EraTables>(); }

SideUsageTables& UsageTables() { return *HeapTable<SideUsageTables>(); }
SideFieldingTables& FieldingTables() { return *HeapTable<SideFieldingTables>(); }
SideInjuryTables& InjuryTables() { return *HeapTable<SideInjuryTables>(); }
SideFatigueTables& FatigueTables() { return *HeapTable<SideFatigueTables>(); }

// The first four are assigned in place, so references to them stay valid; the heap tables are new
// objects, so references taken before a reset dangle. A table added above needs its own line here.
void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  PlayerTables() = LeaguePlayerTables{};
  BattingTotals() = BattingLineTotals{};
  HeapTable<LoadedSides>() = std::make_unique<LoadedSides>();
  HeapTable<EraTables>() = std::make_unique<EraTables>();
  HeapTable<SideUsageTables>() = std::make_unique<SideUsageTables>();
  HeapTable<SideFieldingTables>() = std::make_unique<SideFieldingTables>();
  HeapTable<SideInjuryTables>() = std::make_unique<SideInjuryTables>();
  HeapTable<SideFatigueTables>() = std::make_unique<SideFatigueTables>();
}

}  // namespace zephra::store

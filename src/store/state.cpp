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

std::unique_ptr<SideUsageTables>& UsageTablesStore() {
  static auto tables = std::make_unique<SideUsageTables>();
  return tables;
}

std::unique_ptr<SideFieldingTables>& FieldingTablesStore() {
  static auto tables = std::make_unique<SideFieldingTables>();
  return tables;
}

std::unique_ptr<SideInjuryTables>& InjuryTablesStore() {
  static auto tables = std::make_unique<SideInjuryTables>();
  return tables;
}

std::unique_ptr<SideFatigueTables>& FatigueTablesStore() {
  static auto tables = std::make_unique<SideFatigueTables>();
  return tables;
}

}  // namespace

SideUsageTables& UsageTables() { return *UsageTablesStore(); }
SideFieldingTables& FieldingTables() { return *FieldingTablesStore(); }
SideInjuryTables& InjuryTables() { return *InjuryTablesStore(); }
SideFatigueTables& FatigueTables() { return *FatigueTablesStore(); }

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  UsageTablesStore() = std::make_unique<SideUsageTables>();
  FieldingTablesStore() = std::make_unique<SideFieldingTables>();
  InjuryTablesStore() = std::make_unique<SideInjuryTables>();
  FatigueTablesStore() = std::make_unique<SideFatigueTables>();
}

}  // namespace zephra::store

/*
 * Owns program-wide state of the store: each accessor returns a reference to one instance that is
 * created on its first call. Smaller structs are function-local statics, while large tables sit
 * behind a heap pointer found by their type. ResetStoreState brings the state back to its start-up
 * values by assigning a fresh value, swapping in a new heap object or rebuilding in place. A
 * reference to a table that is swapped dangles after a reset, so it has to be fetched again
 * through its accessor.
 */
#include "store/state/state.h"

#include <memory>

#include "store/eras_parks/default_park_layout.h"
#include "store/state/game_facts.h"
#include "store/stats/game_log_filter.h"
#include "store/league/open/league_summary.h"
#include "store/basics/random.h"
#include "store/files/read_only_folder.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::store {

namespace {

// Tables too big for the stack live on the heap and are replaced whole on reset.
template <class T>
std::unique_ptr<T>& HeapTable() {
  // One pointer exists per type `T`, which lets the reset reach an accessor's table just by naming
  // the type. Two accessors using the same `T` would share one table.
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

// Rebuilt in place: the team tables are megabytes, and fresh pages at every
// reset would cost more than the reset itself.
template <class T>
void RebuildInPlace(T& table) {
  // The old contents must be destroyed first, since constructing over a live object would leak
  // what it owns. The object keeps its address, so the heap pointer that owns it stays valid.
  std::destroy_at(&table);
  std::construct_at(&table);
}

}  // namespace

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

LeagueFolders& Folders() {
  static LeagueFolders folders;
  return folders;
}

DataTreeState& DataTree() {
  static DataTreeState dataTree;
  return dataTree;
}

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

StatLineResults& StatLines() {
  static StatLineResults results;
  return results;
}

StatLineModes& StatModes() {
  static StatLineModes modes;
  return modes;
}

ParkTables& Ballparks() { return *HeapTable<ParkTables>(); }

LeagueTeams& LeagueTeamTables() { return *HeapTable<LeagueTeams>(); }

ScreenState& Screen() {
  static ScreenState screen;
  return screen;
}

TeamEditing& TeamEdit() {
  static TeamEditing editing;
  return editing;
}

ComboTables& Combos() {
  static ComboTables tables;
  return tables;
}

RunEstimateTable& RunEstimates() {
  static RunEstimateTable table;
  return table;
}

// Setup and SoundSettings return parts of this one object, so a reset that replaces it renews both
// together.
SetupState& SetupFiles() { return *HeapTable<SetupState>(); }
SetupRecord& Setup() { return SetupFiles().Record; }
SoundSettingsRecord& SoundSettings() { return SetupFiles().Sounds; }

LeagueTables& League() { return *HeapTable<LeagueTables>(); }
TeamLoadFlags& LoadFlags() {
  static TeamLoadFlags flags;
  return flags;
}

// Starts as the shipped rows, not as a default value, and a reset puts those rows back.
FixUpRows& FixUps() {
  static FixUpRows rows = ShippedFixUpRows();
  return rows;
}

ParkLayoutTables& ParkLayouts() { return *HeapTable<ParkLayoutTables>(); }

NewsTables& LeagueNews() {
  static NewsTables news;
  return news;
}

RecordBookTables& RecordBooks() { return *HeapTable<RecordBookTables>(); }

AddressBookTables& AddressBooks() { return *HeapTable<AddressBookTables>(); }

ParkFactorNorms& Norms() {
  static ParkFactorNorms norms;
  return norms;
}

SideUsageTables& UsageTables() { return *HeapTable<SideUsageTables>(); }
SideFieldingTables& FieldingTables() { return *HeapTable<SideFieldingTables>(); }
SideInjuryTables& InjuryTables() { return *HeapTable<SideInjuryTables>(); }
SideFatigueTables& FatigueTables() { return *HeapTable<SideFatigueTables>(); }
SideValueTables& ValueTables() { return *HeapTable<SideValueTables>(); }
RosterProfileTables& RosterProfile() { return *HeapTable<RosterProfileTables>(); }

// Renews the state behind each accessor above, one line apiece. A table added there needs its line
// here too, or its contents survive the reset.
void ResetStoreState() {
  EndReadOnlyFolder();
  ResetRandom();
  Cursor() = Cursors{};
  // The totals and their loaded mark go together: with the mark left true, the emptied totals
  // would still count as loaded.
  CareerTotals().clear();
  CareerTotalsLoaded() = false;
  ForgetEncyclopediaFileCaches();
  Summary() = LeagueSummary{};
  // Renews the facts used while no game state is attached. An attached game state stays attached
  // and keeps its values.
  game_facts_detail::NoGame() = GameFacts{};
  Folders() = LeagueFolders{};
  DataTree() = DataTreeState{};
  PlayerTables() = LeaguePlayerTables{};
  BattingTotals() = BattingLineTotals{};
  // The new table is built before the old one is freed, so both are in memory for a moment, and
  // the old one stays in place if building fails.
  HeapTable<LoadedSides>() = std::make_unique<LoadedSides>();
  HeapTable<EraTables>() = std::make_unique<EraTables>();
  StatLines() = StatLineResults{};
  StatModes() = StatLineModes{};
  HeapTable<ParkTables>() = std::make_unique<ParkTables>();
  // Unlike the heap tables replaced around it, this one keeps its address through a reset.
  RebuildInPlace(LeagueTeamTables());
  Screen() = ScreenState{};
  TeamEdit() = TeamEditing{};
  Combos() = ComboTables{};
  GameLogFilter() = GameLogLimits{};
  RunEstimates() = RunEstimateTable{};
  HeapTable<SetupState>() = std::make_unique<SetupState>();
  HeapTable<LeagueTables>() = std::make_unique<LeagueTables>();
  HeapTable<ParkLayoutTables>() = std::make_unique<ParkLayoutTables>();
  LayoutChoice() = ParkLayoutChoice{};
  Norms() = ParkFactorNorms{};
  LeagueNews() = NewsTables{};
  HeapTable<RecordBookTables>() = std::make_unique<RecordBookTables>();
  HeapTable<AddressBookTables>() = std::make_unique<AddressBookTables>();
  LoadFlags() = TeamLoadFlags{};
  FixUps() = ShippedFixUpRows();
  HeapTable<SideUsageTables>() = std::make_unique<SideUsageTables>();
  HeapTable<SideFieldingTables>() = std::make_unique<SideFieldingTables>();
  HeapTable<SideInjuryTables>() = std::make_unique<SideInjuryTables>();
  HeapTable<SideFatigueTables>() = std::make_unique<SideFatigueTables>();
  HeapTable<SideValueTables>() = std::make_unique<SideValueTables>();
  HeapTable<RosterProfileTables>() = std::make_unique<RosterProfileTables>();
}

}  // namespace zephra::store

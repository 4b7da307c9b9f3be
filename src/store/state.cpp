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

EraTables& Eras() { return *HeapTable<EraTables>(); }

ParkTables& Ballparks() { return *HeapTable<ParkTables>(); }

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

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  HeapTable<EraTables>() = std::make_unique<EraTables>();
  HeapTable<ParkTables>() = std::make_unique<ParkTables>();
  HeapTable<ParkLayoutTables>() = std::make_unique<ParkLayoutTables>();
  Norms() = ParkFactorNorms{};
  LeagueNews() = NewsTables{};
  HeapTable<RecordBookTables>() = std::make_unique<RecordBookTables>();
  HeapTable<AddressBookTables>() = std::make_unique<AddressBookTables>();
}

}  // namespace zephra::store

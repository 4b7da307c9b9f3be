#include "narration/state.h"

#include <memory>

#include "narration/ball_in_play/play_marks.h"

namespace zephra::narration {

namespace {

// The tables are large enough to live on the heap; a reset replaces them whole.
template <class T>
std::unique_ptr<T>& HeapTable() {
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

PhraseTables& Phrases() { return *HeapTable<PhraseTables>(); }

NameTables& Names() { return *HeapTable<NameTables>(); }

LeagueTicker& Ticker() { return *HeapTable<LeagueTicker>(); }

TeamReferenceTables& TeamReferences() { return *HeapTable<TeamReferenceTables>(); }

void ResetNarrationState() {
  HeapTable<PhraseTables>() = std::make_unique<PhraseTables>();
  HeapTable<NameTables>() = std::make_unique<NameTables>();
  HeapTable<LeagueTicker>() = std::make_unique<LeagueTicker>();
  HeapTable<TeamReferenceTables>() = std::make_unique<TeamReferenceTables>();
  ResetPlayMarks();
}

}  // namespace zephra::narration

/*
 * Holds the state shared by the postgame code, one object per type, and hands out references to
 * it. Each object is created when first asked for and lasts until ResetPostgameState replaces it.
 */
#include "postgame/state.h"

#include <memory>
#include <string>
#include <utility>

namespace zephra::postgame {

namespace {

// The box records are large: they live on the heap.
template <class T>
std::unique_ptr<T>& HeapTable() {
  // Every T gets its own static pointer. Returning the pointer by reference lets the reset below
  // put a new object in its place.
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

BoxScoreState& Box() { return *HeapTable<BoxScoreState>(); }

GameSummary& Summary() { return *HeapTable<GameSummary>(); }

void ClearGameSummary() {
  GameSummary& s = Summary();
  // The text is moved out and back around the reset so that its string storage can be reused; the
  // text itself ends up empty.
  std::string mvpText = std::move(s.GameMvpText);
  mvpText.clear();
  s = {};
  s.GameMvpText = std::move(mvpText);
}

TextBoxScoreState& TextBox() { return *HeapTable<TextBoxScoreState>(); }
LeaderBoards& Boards() { return *HeapTable<LeaderBoards>(); }

RecordCategoryTable& RecordCategories() { return *HeapTable<RecordCategoryTable>(); }
ViewedFilm& Film() { return *HeapTable<ViewedFilm>(); }

void ResetPostgameState() {
  // Replacing the objects destroys the old ones, so references obtained earlier from Box, Summary
  // and the others must not be used afterwards. ClearGameSummary, by contrast, resets its object
  // in place.
  HeapTable<BoxScoreState>() = std::make_unique<BoxScoreState>();
  HeapTable<GameSummary>() = std::make_unique<GameSummary>();
  HeapTable<TextBoxScoreState>() = std::make_unique<TextBoxScoreState>();
  HeapTable<LeaderBoards>() = std::make_unique<LeaderBoards>();
  HeapTable<RecordCategoryTable>() = std::make_unique<RecordCategoryTable>();
  HeapTable<ViewedFilm>() = std::make_unique<ViewedFilm>();
}

}  // namespace zephra::postgame

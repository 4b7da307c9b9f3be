#pragma once

#include <cstdint>

#include "store/league/record_book.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// Where a record-book category takes its value from.
enum class RecordSource : std::uint8_t {
  None,      // no value: 0
  Batting,   // the batting lines
  Against,   // the lines of the batters a pitcher faced
  Extra,     // the batting extra line
  Pitching,  // the pitching line
  Fielding,  // a position's fielding line; position 0 the club's totals
  Club,      // the club's standings
  Rate,      // average, on-base or slugging
  Era,
};

enum class RecordCounter : std::uint8_t {
  None, AB, H, Doubles, Triples, HR, BB, K, RBI, IBB, HBP, SH, SF,
  R, SB, CS, GrandSlams, HitStreak,
  BF, RunsAllowed, WildPitches,
  PO, A, E, DP, Great, OutfieldAssists,
  Wins, Losses, WinningStreak, LosingStreak, HomeWins, HomeLosses, RoadWins, RoadLosses,
  Average, OnBase, Slugging,
};

// What a category index means, read once from its name.
struct RecordCategory {
  bool Named = false;
  RecordSource Source = RecordSource::None;
  RecordCounter Counter = RecordCounter::None;
  int Hand = 0;      // 0 both hands, 1 against left-handers, 2 against right-handers
  int Position = 0;  // of a fielding category
};

using RecordCategoryList = store::Array1<RecordCategory, 1, store::kRecordBookCategories>;

struct RecordCategoryTable {
  bool Built = false;
  RecordCategoryList Categories;
};

// The meaning of category index 1..600, from the upper-cased category names;
// worked out once, at the first use after the names are loaded.
const RecordCategory& RecordCategoryAt(int index);

// Every index's meaning as RecordCategoryAt gives it: a pass over the book
// takes the list once (the names do not change within a pass).
const RecordCategoryList& RecordCategoryMeanings();

}  // namespace zephra::postgame

#pragma once

#include "postgame/box_file/box_lines.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// The index shapes of the box-score records. The first index varies fastest,
// as the file lays the tables out.
template <class T>
using PerBoxSide = store::Array1<T, 1, 2>;
template <class T>
using PerBoxEntry = store::Array1<T, 1, kBoxEntries>;
// (box entry, pitcher's or batter's hand 1..2).
template <class T>
using PerBoxEntryHand = store::Array2<T, 1, kBoxEntries, 1, 2>;
// (box entry, position 1..9).
template <class T>
using PerBoxEntryPosition = store::Array2<T, 1, kBoxEntries, 1, 9>;
// (box entry, outfield position 7..9).
template <class T>
using PerBoxEntryOutfield = store::Array2<T, 1, kBoxEntries, 7, 9>;
// (roster slot 1..100, side).
template <class T>
using PerBoxSlot = store::Array2<T, 1, 100, 1, 2>;
// (batting spot or field position 1..10, side).
template <class T>
using PerBoxSideSpot = store::Array2<T, 1, 10, 1, 2>;
// (inning 1..Innings, side).
template <class T, int Innings>
using PerBoxInning = store::Array2<T, 1, Innings, 1, 2>;

}  // namespace zephra::postgame

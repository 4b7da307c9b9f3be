/*
 * Ties rows of the editor's boxes to fields of the stored stat lines, so that code can loop over
 * row numbers instead of naming each field. Every table entry is a pair of plain functions
 * generated from a member pointer, one to read and one to write. The row tables are indexed by the
 * same 1-based row numbers as the boxes and leave entry 0 empty, while the fielding table pairs a
 * whole column with a field and is walked for each position. Nothing here checks a range, so
 * callers must bound a value before they set it.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "store/records/players/stat_lines.h"
#include "teams/stat_editor/stat_editor_boxes.h"

// The record field behind each row of the editor's boxes.
namespace zephra::teams {

// A default entry has two null pointers. Entry 0 of the row tables and the innings row of
// `kPitchMiscFields` are such entries, and calling through them is undefined, so loops start at 1
// and step over that row.
template <class Line>
struct FieldOf {
  int (*Get)(const Line&) = nullptr;
  void (*Set)(Line&, std::int64_t) = nullptr;
};

// Member is a template argument, so the lambdas capture nothing. That lets them convert to plain
// function pointers and lets the tables be constexpr.
template <class Line, auto Member>
constexpr FieldOf<Line> Field() {
  // Reading widens to int, so two fields can be added without overflowing their own narrower type.
  return {[](const Line& line) { return static_cast<int>(line.*Member); },
          [](Line& line, std::int64_t value) {
            using T = std::remove_cvref_t<decltype(line.*Member)>;
            // The value is narrowed to the field's own type with no range check: in an unsigned
            // 8-bit field 256 would become 0. The checks that run before saving are what keep this
            // from happening.
            line.*Member = static_cast<T>(value);
          }};
}

using store::BattingExtraLine;
using store::BattingStatLine;
using store::FieldingStatLine;
using store::PitchingStatLine;

// Rows "AB" .. "SF" of the batting and pitching blocks.
inline constexpr FieldOf<BattingStatLine> kLineFields[kLineRows + 1] = {
    {},
    Field<BattingStatLine, &BattingStatLine::AB>(),
    Field<BattingStatLine, &BattingStatLine::H>(),
    Field<BattingStatLine, &BattingStatLine::Doubles>(),
    Field<BattingStatLine, &BattingStatLine::Triples>(),
    Field<BattingStatLine, &BattingStatLine::HR>(),
    Field<BattingStatLine, &BattingStatLine::RBI>(),
    Field<BattingStatLine, &BattingStatLine::BB>(),
    Field<BattingStatLine, &BattingStatLine::K>(),
    Field<BattingStatLine, &BattingStatLine::HBP>(),
    Field<BattingStatLine, &BattingStatLine::SH>(),
    Field<BattingStatLine, &BattingStatLine::SF>(),
};

// `BatMiscText` 1..6.
inline constexpr FieldOf<BattingExtraLine> kBatMiscFields[7] = {
    {},
    Field<BattingExtraLine, &BattingExtraLine::G>(),
    Field<BattingExtraLine, &BattingExtraLine::R>(),
    Field<BattingExtraLine, &BattingExtraLine::SB>(),
    Field<BattingExtraLine, &BattingExtraLine::CS>(),
    Field<BattingExtraLine, &BattingExtraLine::GIDP>(),
    Field<BattingExtraLine, &BattingExtraLine::GrandSlams>(),
};

// `PitchMiscText` 1..15; the "IP" row (5) has its own reading.
inline constexpr FieldOf<PitchingStatLine> kPitchMiscFields[16] = {
    {},
    Field<PitchingStatLine, &PitchingStatLine::G>(),
    Field<PitchingStatLine, &PitchingStatLine::GS>(),
    Field<PitchingStatLine, &PitchingStatLine::GF>(),
    Field<PitchingStatLine, &PitchingStatLine::CG>(),
    {},
    Field<PitchingStatLine, &PitchingStatLine::R>(),
    Field<PitchingStatLine, &PitchingStatLine::ER>(),
    Field<PitchingStatLine, &PitchingStatLine::WP>(),
    Field<PitchingStatLine, &PitchingStatLine::BK>(),
    Field<PitchingStatLine, &PitchingStatLine::W>(),
    Field<PitchingStatLine, &PitchingStatLine::L>(),
    Field<PitchingStatLine, &PitchingStatLine::Sv>(),
    Field<PitchingStatLine, &PitchingStatLine::SvOpp>(),
    Field<PitchingStatLine, &PitchingStatLine::ShO>(),
    Field<PitchingStatLine, &PitchingStatLine::Hold>(),
};

// The fielding boxes kept in the fielding line, with their columns.
struct FieldingBox {
  // The column is indexed by position 1 to 9, and the same position selects the fielding line that
  // Stat reads or writes.
  BoxColumn<9> StatEditorBoxes::*Column;
  FieldOf<FieldingStatLine> Stat;
};
// `FldInnText` and `RangeText` are not listed because their values go to other places in the
// player records and are written separately. An entry added here is saved without further code,
// but its upper limit still has to be covered by a check.
inline constexpr FieldingBox kFieldingBoxes[] = {
    {&StatEditorBoxes::Gtext, Field<FieldingStatLine, &FieldingStatLine::G>()},
    {&StatEditorBoxes::GStext, Field<FieldingStatLine, &FieldingStatLine::GS>()},
    {&StatEditorBoxes::POtext, Field<FieldingStatLine, &FieldingStatLine::PO>()},
    {&StatEditorBoxes::Atext, Field<FieldingStatLine, &FieldingStatLine::A>()},
    {&StatEditorBoxes::Etext, Field<FieldingStatLine, &FieldingStatLine::E>()},
    {&StatEditorBoxes::DPtext, Field<FieldingStatLine, &FieldingStatLine::DP>()},
    {&StatEditorBoxes::TPtext, Field<FieldingStatLine, &FieldingStatLine::TP>()},
    {&StatEditorBoxes::Greattext, Field<FieldingStatLine, &FieldingStatLine::Great>()},
};

}  // namespace zephra::teams

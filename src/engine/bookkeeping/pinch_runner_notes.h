#pragma once

#include <string_view>

namespace zephra::engine {

// For each pinch runner in the batting side's order, the box score's note
// "<runner> ran for <player> in the <inning>", once per runner.
void RecordPinchRunnerNotes();

// Adds a note to a side's substitution notes unless one already begins
// with the same first seven characters, or the notes are full.
void AddSubstitutionNote(int side, std::string_view note);

}  // namespace zephra::engine

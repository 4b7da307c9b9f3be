#pragma once

#include <string_view>

// The word tables of positions, pitches, months, milestones and injuries;
// `LoadNameTables` (startup_tables.h) fills them.
namespace zephra::narration {

// Fills the injury words: every one-byte code gets one, "undisclosed" where
// the list names none.
void LoadInjuryParts();

// The word of an injury code; "undisclosed" for a code without one.
std::string_view InjuryTypeName(int code);

// The name of a pitch code 100..110; any other code (files hold up to 150)
// names the fastball.
std::string_view PitchTypeName(int pitchCode);

}  // namespace zephra::narration

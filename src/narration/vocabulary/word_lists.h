/*
 * Declares the fixed word arrays that the name tables are filled from; the ranges noted beside
 * them are codes, not element numbers.
 */
#pragma once

#include <array>
#include <string_view>

// The small built-in vocabularies, each from its first index on.
namespace zephra::narration {

extern const std::array<std::string_view, 13> kPositionAbbreviations;  // 0..12
extern const std::array<std::string_view, 13> kPositionNames;          // 0..12
extern const std::array<std::string_view, 11> kPitchTypeNames;         // pitch code 100..110
// The size is part of the type, so it must change here and in the definition together; too few
// words there would compile and leave empty entries.
extern const std::array<std::string_view, 12> kMonthAbbreviations;     // 1..12
extern const std::array<std::string_view, 12> kMonthNames;             // 1..12
extern const std::array<std::string_view, 24> kBatterMilestoneNames;   // 0..23
extern const std::array<std::string_view, 10> kPitcherMilestoneNames;  // 0..9
extern const std::array<std::string_view, 19> kBatterBoxColumnTitles;  // 1..19
extern const std::array<std::string_view, 17> kPitcherBoxColumnTitles; // 1..17

}  // namespace zephra::narration

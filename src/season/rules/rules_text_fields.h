#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The rules window's typed numbers: each takes the number at the start of
// the text (0 when there is none); one that does not fit its field is
// refused and the field keeps its value.
namespace zephra::season {

// The minimum salary typed in whole money, kept in units of 10,000 (a half
// to the even neighbour).
std::optional<std::int32_t> ValueMinimumFromText(std::string_view text);
// The minimum salary as the box shows it.
std::int64_t ValueMinimumShown(std::int32_t stored);

// The season length, a 16-bit field.
std::optional<std::int16_t> SeasonGamesFromText(std::string_view text);

// An exemption limit, kept only inside its range (bounds included); whole
// limits are rounded.
std::optional<double> ExemptionFromText(std::string_view text, double low, double high, bool whole);

}  // namespace zephra::season

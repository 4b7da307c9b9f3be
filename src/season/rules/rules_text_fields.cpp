/*
 * Turns typed text into stored rule values, and the stored minimum back into an amount. Limits are
 * tested before rounding, so a season length of -0.4 is refused, not rounded to 0.
 */
#include "season/rules/rules_text_fields.h"

#include <limits>

#include "store/basics/numbers.h"

namespace zephra::season {

namespace {
constexpr double kSalaryUnit = 10000;
}

std::optional<std::int32_t> ValueMinimumFromText(std::string_view text) {
  const double units = store::Val(text) / kSalaryUnit;
  if (units < 0 || units > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  // 25,000 gives 2.5 and is stored as 2; 35,000 gives 3.5 and is stored as 4.
  return static_cast<std::int32_t>(store::RoundHalfEven(units));
}

// The product is formed as a double, so 300,000 units give 3,000,000,000 without 32-bit overflow.
std::int64_t ValueMinimumShown(std::int32_t stored) { return static_cast<std::int64_t>(stored * kSalaryUnit); }

std::optional<std::int16_t> SeasonGamesFromText(std::string_view text) {
  const double games = store::Val(text);
  if (games < 0 || games > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(store::RoundHalfEven(games));
}

std::optional<double> ExemptionFromText(std::string_view text, double low, double high, bool whole) {
  const double value = store::Val(text);
  if (value < low || value > high) return std::nullopt;
  return whole ? static_cast<double>(store::RoundHalfEven(value)) : value;
}

}  // namespace zephra::season

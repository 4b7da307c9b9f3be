#include "store/formulas/run_rate_formula.h"

#include <charconv>

#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

// A number written plainly: up to 15 significant digits, no trailing zeros,
// no zero before the point.
std::string PlainNumber(double value) {
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  std::string text(buffer, static_cast<std::size_t>(end - buffer));
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return text;
}

}  // namespace

std::string RunRateText(double rate) {
  // The rate is a text: its decimal is rounded as texts are, a half away from zero.
  if (rate > 0 && rate < 100) rate = Val(FormatNumber(rate, "0.0"));
  if (rate < 0) return std::string();
  if (rate == 0) return " 0.0";
  const std::string plain = PlainNumber(rate);
  if (rate >= 10) return plain.substr(0, 4);
  return plain.substr(0, 3) + " ";
}

}  // namespace zephra::store

/*
 * Turns whole numbers into column texts by putting blanks in front of the trimmed number.
 */
#include "postgame/text_box/number_texts.h"

#include "game/parts/number_text.h"

namespace zephra::postgame::text_box {

std::string Trimmed(long long n) { return std::string(game::NumberText(n).View()); }

std::string Untrimmed(long long n) { return n < 0 ? Trimmed(n) : " " + Trimmed(n); }

std::string TwoWide(long long n) { return n >= 0 && n <= 9 ? Untrimmed(n) : Trimmed(n); }

// The width holds up to 99; 100 gives " 100", four characters.
std::string ThreeWide(long long n) {
  if (n < 0) return {};
  return n <= 9 ? "  " + Trimmed(n) : Untrimmed(n);
}

}  // namespace zephra::postgame::text_box

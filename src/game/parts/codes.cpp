/*
 * Translates the game's enum codes to their exact written forms and, for results and wind
 * directions, back again. A code's numeric value is its index into a table of texts, so one lookup
 * serves the Text overloads and one linear search serves both parsers. The enum order in the
 * header and the text order here must therefore change together.
 */
#include "game/parts/codes.h"

#include <array>
#include <cstddef>

namespace zephra::game {

namespace {

constexpr std::array<std::string_view, 53> kResultTexts = {
    "",          "BALL",       "STRIKE",    "FOUL",         "FOULE",
    "W",         "IBB",        "HBP",       "K",            "KE",
    "KE2",       "S",          "D",         "T",            "HR",
    "GB",        "GBE",        "FO",        "FOE",          "LO",
    "PO",        "POE",        "BANG",      "GOODBUNT",     "BADBUNT",
    "HITRUNNER", "RUNDOWN-GB", "IF-CHANCE", "OF-CHANCE",    "WP",
    "PB",        "BK",         "BALL-WP",   "BALL-PB",      "STEAL",
    "PICKOFF",   "PITCHOUT",   "CATCHERINT", "CATCHERPICKOFF", "CATCHER-DINGED",
    "TIME",      "HIDDEN",     "HIDDEN-FAILED", "RAINDELAY", "RAINEDOUT",
    "MISCDELAY", "ODD-BASES-EMPTY-HIT", "ODD-BASES-EMPTY-OUT", "ODD-BASES-EMPTY-EXTRA", "WACKY-EMPTY-SORGB",
    "BANGS",     "GAME-NOT-STARTED", "UNHANDLED",
};
// Ties the table's declared length to the last enumerator, so a code inserted before Unhandled
// stops the build until the table is enlarged. Order is not compared: Single is 11 and has to find
// "S" at index 11.
static_assert(static_cast<std::size_t>(ResultCode::Unhandled) + 1 == kResultTexts.size());

// None has the text "N" here, so a play without a continuation is not written as an empty string.
constexpr std::array<std::string_view, 13> kContinuationTexts = {
    "N",          "S-CONTINUE", "D-CONTINUE", "FO-CONTINUE", "GB-CONTINUE", "OF-CHANCE-CONTINUE",
    "IF-CHANCE-CONTINUE", "CONTINUE-BALL-WP", "CONTINUE-BALL-PB", "STEAL-13", "STRETCH-S", "STRETCH-D",
    "STRETCH-T",
};
static_assert(static_cast<std::size_t>(ContinuationCode::StretchTriple) + 1 == kContinuationTexts.size());

constexpr std::array<std::string_view, 14> kWindTexts = {
    "None",       "Dome",        "Out to LF",   "Out to LCF",    "Out to CF",     "Out to RCF",    "Out to RF",
    "In from LF", "In from LCF", "In from CF",  "In from RCF",   "In from RF",    "Left to Right", "Right to Left",
};
static_assert(static_cast<std::size_t>(WindDirection::RightToLeft) + 1 == kWindTexts.size());

template <class Code, std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& texts, Code code) {
  const auto i = static_cast<std::size_t>(code);
  // A value past the table, such as 60 against the 53 result texts, yields an empty view.
  // ResultCode::None does too, so an empty text alone does not tell the two apart.
  return i < N ? texts[i] : std::string_view();
}

template <class Code, std::size_t N>
Code FromText(const std::array<std::string_view, N>& texts, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    // The match is exact, including case and blanks: "HR" stops at index 14 and becomes HomeRun,
    // while "hr" matches nothing.
    if (texts[i] == text) return static_cast<Code>(i);
  }
  // Zero is None in both enums parsed this way, so unknown text and the text of None give the same
  // result.
  return Code{};
}

}  // namespace

std::string_view Text(ResultCode code) { return Lookup(kResultTexts, code); }

ResultCode ResultCodeFromText(std::string_view text) { return FromText<ResultCode>(kResultTexts, text); }

std::string_view Text(ContinuationCode code) { return Lookup(kContinuationTexts, code); }

std::string_view Text(InfieldAlignment alignment) {
  static constexpr std::array<std::string_view, 6> kTexts = {"NORMAL", "IN", "CORNERS", "GUARD", "HALFWAY", "IN-3RD"};
  return Lookup(kTexts, alignment);
}

std::string_view Text(OutfieldAlignment alignment) {
  static constexpr std::array<std::string_view, 3> kTexts = {"NORMAL", "IN", "NO-DOUBLES"};
  return Lookup(kTexts, alignment);
}

std::string_view Text(PitchStrategy strategy) {
  static constexpr std::array<std::string_view, 5> kTexts = {"NORMAL", "PITCHOUT", "PICKOFF", "AROUND", "AGGRESSIVE"};
  return Lookup(kTexts, strategy);
}

std::string_view Text(BuntKind kind) {
  static constexpr std::array<std::string_view, 3> kTexts = {"", "SAC", "HIT"};
  return Lookup(kTexts, kind);
}

std::string_view Text(SqueezeKind kind) {
  static constexpr std::array<std::string_view, 3> kTexts = {"", "SAFETY", "SUICIDE"};
  return Lookup(kTexts, kind);
}

std::string_view Text(FirstBaseHold hold) {
  static constexpr std::array<std::string_view, 3> kTexts = {"", "H", "B"};
  return Lookup(kTexts, hold);
}

std::string_view Text(ManagerType type) {
  static constexpr std::array<std::string_view, 2> kTexts = {"H", "C"};
  return Lookup(kTexts, type);
}

std::string_view Text(BallDepth depth) {
  static constexpr std::array<std::string_view, 6> kTexts = {"", "S", "M", "L", "L+", "L++"};
  return Lookup(kTexts, depth);
}

std::string_view Text(WindDirection direction) { return Lookup(kWindTexts, direction); }

WindDirection WindDirectionFromText(std::string_view text) { return FromText<WindDirection>(kWindTexts, text); }

std::string_view Text(LineupKind kind) {
  static constexpr std::array<std::string_view, 2> kTexts = {"PRO", "DRAFT"};
  return Lookup(kTexts, kind);
}

std::string_view Text(BaseState bases) {
  // The index is the bit mask of occupied bases, so "12" (1 + 2 = 3) stands before "3" (4), and
  // runners on first and third give 1 + 4 = 5, "13".
  static constexpr std::array<std::string_view, 8> kTexts = {"", "1", "2", "12", "3", "13", "23", "123"};
  return Lookup(kTexts, bases);
}

}  // namespace zephra::game

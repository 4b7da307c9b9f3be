#pragma once

#include <cstdint>
#include <string_view>

namespace zephra::game {

// What kind of foul a pitch was fouled off as: a pop-up, a liner, a fly to
// the outfield, a grounder, one fouled straight back, a tip, or a rare odd
// one. The animation reads it and the internet peer is sent its text.
enum class FoulKind : std::uint8_t { None, PopUp, Liner, Fly, Grounder, Back, Tip, Odd };

constexpr std::string_view Text(FoulKind kind) {
  constexpr std::string_view kTexts[] = {"", "PO", "LO", "FO", "GB", "BACK", "TIP", "ODD"};
  return kTexts[static_cast<std::size_t>(kind)];
}

// A foul ball's own values.
struct FoulPlay {
  FoulKind Kind = FoulKind::None;
  FoulKind BuntKind = FoulKind::None;  // a fouled bunt: tipped or on the ground
  bool BuntTowardThird = false;        // the fouled bunt went down the third-base side
  bool PitchFouled = false;            // the pitch sequence shows the pitch as fouled
  bool ChasePhrase = false;            // a fielder was told giving chase
};

}  // namespace zephra::game

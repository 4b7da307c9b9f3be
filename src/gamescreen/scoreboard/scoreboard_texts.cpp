/*
 * Turns plain counts into scoreboard texts and light numbers, without reading game state or
 * touching the screen.
 */
#include "gamescreen/scoreboard/scoreboard_texts.h"

#include <algorithm>

#include "game/parts/inning_ordinal.h"

namespace zephra::gamescreen {

namespace {

constexpr int kLastColumnWindow = 37;

}  // namespace

int FirstInningColumn(int inning) {
  if (inning < 1) return 1;
  // Integer division steps by nine: inning 12 gives 11 / 9 * 9 + 1 = 10.
  return std::min((inning - 1) / 9 * 9 + 1, kLastColumnWindow);
}

std::string SmallCountText(bool homeBatting, int inning, int outs, int balls, int strikes) {
  std::string text = std::string(homeBatting ? "Bot" : "Top") + " " + std::string(game::InningOrdinal(inning).View());
  text += '\r';
  text += outs == 0 ? "0 Out" : outs == 1 ? "1 Out" : std::to_string(outs) + " Outs";
  text += '\r';
  // Either finished count clears both numbers, so 2 balls and 3 strikes read "0-0".
  if (balls >= 4 || strikes >= 3) balls = strikes = 0;
  text += "  " + std::to_string(balls) + "-" + std::to_string(strikes);
  return text;
}

int LitLights(int count, int lights) { return count < 0 || count > lights ? 0 : count; }

}  // namespace zephra::gamescreen

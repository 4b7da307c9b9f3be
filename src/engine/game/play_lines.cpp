/*
 * Writes the current play's text lines, with PlayLineCount as the number of the last line added;
 * numbering starts at 1.
 */
#include "engine/game/play_lines.h"

#include <algorithm>

#include "engine/state.h"

namespace zephra::engine {

namespace {

void WriteLine(int line, std::initializer_list<std::string_view> parts) {
  PlayLine& text = Game().Play.PlayLines[line];
  text.Clear();
  for (std::string_view part : parts) text += part;
}

}  // namespace

void AddPlayLine(std::initializer_list<std::string_view> parts) {
  CurrentPlay& play = Game().Play;
  if (play.PlayLineCount >= kPlayLineCapacity) return;
  ++play.PlayLineCount;
  WriteLine(play.PlayLineCount, parts);
}

void ReplacePlayLine(std::initializer_list<std::string_view> parts) {
  WriteLine(std::max(Game().Play.PlayLineCount, 1), parts);
}

}  // namespace zephra::engine

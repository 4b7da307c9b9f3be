/*
 * Builds the current play's text lines in the shared game state. Adding raises PlayLineCount
 * before filling the new line; replacing, rewriting and extending leave the count alone. Lines are
 * stored padded with blanks, which are trimmed again on reading or extending.
 */
#include "game/parts/lines/play_lines.h"

#include <algorithm>

#include "game/state.h"
#include "platform/text_helpers.h"

namespace zephra::game {

namespace {

using platform::RightTrimmed;

void WriteLine(int line, std::string_view head, std::initializer_list<std::string_view> parts) {
  PlayLine text(head);
  for (std::string_view part : parts) text += part;
  text.PadToCapacity(' ');
  Game().Play.PlayLines[line] = text;
}

int LastLine() { return std::max(Game().Play.PlayLineCount, 1); }

}  // namespace

void AddPlayLine(std::initializer_list<std::string_view> parts) {
  CurrentPlay& play = Game().Play;
  if (play.PlayLineCount >= kPlayLineCapacity) return;
  ++play.PlayLineCount;
  WriteLine(play.PlayLineCount, {}, parts);
}

void AddBlankThenPlayLine(std::initializer_list<std::string_view> parts) {
  OpenPlayLine();
  AddPlayLine(parts);
}

void OpenPlayLine() { AddPlayLine({}); }

// Without the cap the loop would never end, since a full play takes no more lines.
void OpenPlayLinesTo(int line) {
  while (Game().Play.PlayLineCount < std::min(line, kPlayLineCapacity)) OpenPlayLine();
}

void ReplacePlayLine(std::initializer_list<std::string_view> parts) { WriteLine(LastLine(), {}, parts); }

void WritePlayLine(int line, std::initializer_list<std::string_view> parts) {
  if (line >= 1 && line <= Game().Play.PlayLineCount) WriteLine(line, {}, parts);
}

void ExtendPlayLine(std::initializer_list<std::string_view> parts) {
  const int line = LastLine();
  const PlayLine kept = Game().Play.PlayLines[line];
  // Untrimmed, the padding would fill the capacity and the new parts would be cut off.
  WriteLine(line, RightTrimmed(kept.View()), parts);
}

std::string_view PlayLineText(int line) {
  if (line < 1 || line > kPlayLineCapacity) return {};
  return RightTrimmed(Game().Play.PlayLines[line].View());
}

}  // namespace zephra::game

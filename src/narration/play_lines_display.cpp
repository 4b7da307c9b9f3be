/*
 * Shows a play line by line: ShowPlayLines walks the lines from the first, puts each on a label
 * and in the play list, and waits between them. The row and line counters sit in the one
 * PlayDisplay state, which callers read and change through the same reference.
 */
#include <string_view>

#include "game/game_view.h"
#include "game/parts/fixed_line.h"
#include "game/parts/play_lines.h"
#include "game/state.h"
#include "narration/play_by_play.h"
#include "narration/play_display.h"

namespace zephra::narration {

namespace {

// Label `row` with line `line`: a blank and the line's first 55 characters;
// the tip is the whole line between blanks.
void ShowOnRow(int row, int line) {
  const std::string_view text = game::TrimmedText(game::PlayLineText(line));
  game::FixedLine<1 + kPlayLabelWidth> caption(" ");
  caption += text.substr(0, kPlayLabelWidth);
  game::FixedLine<2 + game::kPlayLineWidth> tip(" ");
  tip += text;
  tip += " ";
  game::CurrentGameView().ShowPlayLabel(row, caption.View(), tip.View());
}

void ListLine(int line) {
  game::FixedLine<1 + game::kPlayLineWidth> item(" ");
  item += game::TrimmedText(game::PlayLineText(line));
  game::CurrentGameView().AddPlayListItem(item.View());
}

}  // namespace

PlayDisplayState& PlayDisplay() {
  static PlayDisplayState state;
  return state;
}

void ShowPlayLines() {
  PlayDisplayState& d = PlayDisplay();
  const int count = game::Game().Play.PlayLineCount;
  d.PlayByPlayRow = 0;
  // The shared state is itself the loop counter, and it ends at count + 1.
  for (d.ShownPlayLine = 1; d.ShownPlayLine <= count; ++d.ShownPlayLine) {
    const int line = d.ShownPlayLine;
    if (++d.PlayByPlayRow > d.PlayByPlayRows) {
      d.PlayByPlayRow = d.PlayByPlayRows;
      game::CurrentGameView().HideBallInPlay();
      for (int k = 1; k < d.PlayByPlayRows; ++k) ShowOnRow(d.PlayByPlayRows - k, line - k);
    }
    ShowOnRow(d.PlayByPlayRow, line);
    ListLine(line);
    PauseBetweenPlays();
  }
}

}  // namespace zephra::narration

#include <string_view>

#include "engine/game/fixed_line.h"
#include "engine/game/play_lines.h"
#include "engine/game_view.h"
#include "engine/state.h"
#include "narration/play_by_play.h"
#include "narration/play_display.h"

namespace zephra::narration {

namespace {

// Label `row` with line `line`: a blank and the line's first 55 characters;
// the tip is the whole line between blanks.
void ShowOnRow(int row, int line) {
  const std::string_view text = engine::TrimmedText(engine::PlayLineText(line));
  engine::FixedLine<1 + kPlayLabelWidth> caption(" ");
  caption += text.substr(0, kPlayLabelWidth);
  engine::FixedLine<2 + engine::kPlayLineWidth> tip(" ");
  tip += text;
  tip += " ";
  engine::CurrentGameView().ShowPlayLabel(row, caption.View(), tip.View());
}

void ListLine(int line) {
  engine::FixedLine<1 + engine::kPlayLineWidth> item(" ");
  item += engine::TrimmedText(engine::PlayLineText(line));
  engine::CurrentGameView().AddPlayListItem(item.View());
}

}  // namespace

PlayDisplayState& PlayDisplay() {
  static PlayDisplayState state;
  return state;
}

void ShowPlayLines() {
  PlayDisplayState& d = PlayDisplay();
  const int count = engine::Game().Play.PlayLineCount;
  d.PlayByPlayRow = 0;
  for (d.ShownPlayLine = 1; d.ShownPlayLine <= count; ++d.ShownPlayLine) {
    const int line = d.ShownPlayLine;
    if (++d.PlayByPlayRow > d.PlayByPlayRows) {
      d.PlayByPlayRow = d.PlayByPlayRows;
      engine::CurrentGameView().HideBallInPlay();
      for (int k = 1; k < d.PlayByPlayRows; ++k) ShowOnRow(d.PlayByPlayRows - k, line - k);
    }
    ShowOnRow(d.PlayByPlayRow, line);
    ListLine(line);
    PauseBetweenPlays();
  }
}

}  // namespace zephra::narration

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The inning log of a text box score read as the play-by-play table's rows.
// `lines` holds report lines 1..count in entries 1.. (entry 0 unused).
namespace zephra::reports {

// The inning log's header, the last line beginning "Inn Out"; 0 when none.
int PlayByPlayHeaderLine(std::span<const std::string> lines);

enum class PlayRowKind { Play, Heading, Note };

struct PlayByPlayRow {
  PlayRowKind Kind = PlayRowKind::Play;
  int Line = 0;
  // A play: its number from 1, and inning, outs, count, bases, score and
  // play, trimmed.
  int PlayNumber = 0;
  std::array<std::string, 6> Cells;
  // A heading or a note: the trimmed line. A heading's batting side.
  std::string Text;
  int Side = 0;
};

// The rows under the header up to the first empty line; separators give no
// row. A heading's side is the home team's when it ends with the home city;
// when both cities are the same, the half innings' order tells them apart
// (each separator ends a half inning, the first half is the visitors').
std::vector<PlayByPlayRow> PlayByPlayRows(std::span<const std::string> lines, std::string_view visitorsCity,
                                          std::string_view homeCity);

}  // namespace zephra::reports

#pragma once

#include <cstdint>

// The look of the play-by-play lines for each shown play: the font size
// chosen in the game preferences, and the batting team's colours when
// "Team Colors" is checked, else the chosen colours.
namespace zephra::gamescreen {

struct PlayByPlayLook {
  double Points = 0;
  std::int32_t Text = 0;
  std::int32_t Back = 0;
  // The frame round the lines.
  std::int32_t Border = 0;
};
PlayByPlayLook PlayByPlayLookNow();

// The lines, their picture and its frame take the look, the error light
// the lines' size.
void StylePlayByPlayLines();

// Every line's caption and tip emptied in the screen's table, which
// outlives the game window: what it holds the next window shows.
void ClearPlayByPlayCaptions();

}  // namespace zephra::gamescreen

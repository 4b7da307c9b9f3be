#pragma once

#include <string_view>

// The telling of a strikeout after the pitch: colour, the out, the day's and
// the season's strikeout counts, streaks and the side struck out.
namespace zephra::engine {

// The names the strikeout is told with.
struct StrikeoutNames {
  std::string_view Batter;
  std::string_view Pitcher;
};

void StrikeoutColourLines(const StrikeoutNames& names);
void StrikeoutOutLines(const StrikeoutNames& names);
// The batter's and the pitcher's strikeouts today, the streak, the season milestone.
void StrikeoutCountLines(const StrikeoutNames& names);
// The side struck out, and runners stranded late in a close game.
void StrikeoutInningLines(const StrikeoutNames& names);

// Strikeouts today of the batter and of the pitcher (0 in a playoff game).
int BatterStrikeoutsToday();
int PitcherStrikeoutsToday();

}  // namespace zephra::engine

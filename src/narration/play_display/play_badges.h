#pragma once

#include <string>

#include "game/parts/step_state.h"

// What the play display shows beside the lines: the pitch badge, the error
// light, the ejection and injury icons, and whether the boxes make way for
// video.
namespace zephra::narration {

// The pitch kind with only its first letter in capitals ("Fastball"); a
// pitch not yet told is a fastball.
std::string PitchKindWord(game::PitchKind kind);

// The badge's caption for the speed and type options, with a blank on each
// side; empty when both are off, so the badge keeps the last play's.
std::string PitchBadgeCaption();

// With video on and its stats hidden, unless the play is entered by hand in
// full.
bool StatsHiddenDuringVideo();

// Where a line's icon goes: over the fielder at `Position`, or when it is 0
// over the runner on `Base`; both 0 for no icon. A line that throws a
// player out shows the icon over the play's pop-up spot (1..9 a fielder,
// 100 the batter, over the catcher).
struct IconSpot {
  int Position = 0;
  int Base = 0;
  bool Shown() const { return Position != 0 || Base != 0; }
};
IconSpot EjectionIconSpot(int line);
IconSpot InjuryIconSpot(int line);

// The error light's caption: the error code with a blank on each side, a
// wild pitch's "WP" alone; empty when the play made no error.
std::string ErrorLightCaption();

}  // namespace zephra::narration

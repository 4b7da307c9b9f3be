#pragma once

namespace zephra::engine {

// Sets LineupKind: "PRO" when the fielders at positions 2..9 share the
// pitcher's real home park and season, else "DRAFT".
void SetLineupKind();

// Hits for the quality of the defence behind the pitcher: the real team's
// own defence taken out (one real team), the nine on the field put in, the
// league mix of the lineups and fielders out of position.
void ApplyDefenceBehindPitcher();

}  // namespace zephra::engine

#pragma once

namespace zephra::engine {

// Whether this game is played with the designated hitter: by the rule of
// the league both teams play in, or in an interleague game by the home
// league's rule when "Use Inter-League DH (Home League Rules)" is checked;
// the home team's own setting overrides either.
bool DesignatedHitterThisGame();

}  // namespace zephra::engine

#pragma once

#include <string_view>

// Clicks on the opening screen's standings.
namespace zephra::shell {

// Loads `team` into side 1 and shows its roster through `openRoster`; the
// opening screen does not reload while it is open, nor once after it
// closes with `skipNextReload`.
void OpenTeamRoster(int team, bool skipNextReload, void (*openRoster)());

// A standings label clicked (kind 1 a team row, 0 a header): the team is
// loaded into side 1 and `openRoster` shows its roster; the opening screen
// skips its next reload. Nothing happens for a header, during a game,
// while the program is busy, or when the user keeps an internet game.
void StandingsLabelClick(int kind, int team, bool busy, void (*openRoster)());

// The standings caption clicked: " Replay Standings - ..." turns to the
// real standings, " Real Standings " back; the league is loaded again and
// repainted.
void StandingsCaptionClick(std::string_view caption);

}  // namespace zephra::shell

#pragma once

// Whether the league is one the user built from spreadsheet imports, kept
// in the rules record: the rules window and the opening screen show it, and
// the outcome model tilts such a league.
namespace zephra::shell {

// Leagues with at least this many imported players count as the user's own.
inline constexpr int kUserCreatedImports = 30;

// Pairs of league teams, one of 1..40 and one of 41..80, whose cities agree
// in their first six characters.
int MirroredTeamPairs();

// Marks or unmarks the open league by its count of imported players; a
// newly marked league draws its tilt, which stays 0 with three mirrored
// pairs or fewer. The rules are written only when they changed.
void MarkUserCreatedLeague(int importedPlayers);

}  // namespace zephra::shell

#pragma once

// The roster screen's header and photo strip: the row of team pictures,
// the title, manager and streak labels and the strip of player photos.
namespace zephra::teams {

class BBROSTER;

// `BBROSTER.DisplayTeam` for `CurrentTeam`.
void ShowTeamHeader(BBROSTER& window);

// `DailyLineupsTeamLabel` and `PresetLineupsTeamLabel`: the nickname with
// " Daily Lineups" and " Lineups", in the nickname label's font and
// colours; a window without such a label is left as it is.
void ShowLineupsCaptions(BBROSTER& window);

// `ArrangePhotoStrip`: the photos of the grid's rows (in a game, of the
// batting order) in the strip under the grid.
void ArrangePhotoStrip(BBROSTER& window);

}  // namespace zephra::teams

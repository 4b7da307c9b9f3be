#pragma once

// The steps before the draft window opens for a team: from the transactions
// list and from the team's roster screen.
namespace zephra::teams {

// The draft log read, the team made the drafting team of a manual draft,
// the window's display defaults and the draft-age preferences set once, and
// the log written back.
void PrepareDraftLog(int team);

// The roster screen's "Draft Players" for the team in side 1 (`CurrentTeam`):
// refused after a playoff game or with no room on the roster (told); else
// the draft log prepared, the team saved as `SavedTeam` and nothing picked.
// True when the draft window may open.
bool PrepareRosterDraft();

}  // namespace zephra::teams

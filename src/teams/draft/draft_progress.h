#pragma once

namespace zephra::teams {

// Places the selected pool player (`SelectedPlayerSlot`) on the team on the
// clock (`DraftTeam`): the team's lowest free roster slot, his draft round
// (`DraftRoundCursor`), the team's manager defaults for him, usage targets
// from his real season and a whole year's availability; a low-usage draftee
// stays inactive. Writes the team, the player and both draft log records;
// with `recordPick` the pick at (`DraftPickCursor`, `DraftRoundCursor`) is
// in the log it writes. A full roster names the team in "This team is
// full!", changes nothing and gives false.
bool PutPlayerOnTeam(bool recordPick);

// "Draft Player": drafts the selected pool player for the team on the
// clock; in a round-by-round draft the pick is recorded and the draft goes
// on at once.
void DraftPlayer();

// "Continue Draft": finds the first open pick of the round-by-round draft
// and lets computer general managers pick until a human general manager is
// on the clock, the pause mode stops the run or the draft is complete.
void ContinueDraft();

}  // namespace zephra::teams

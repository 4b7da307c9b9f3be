#pragma once

// A play entered by hand: the panel filled for the situation, the chosen
// entry turned into the engine's result and each runner's proposed final
// base, the checks that turn "GO" green and the entered play run through
// the normal game step. Each works on the game state and the panel
// (`entry_panel.h`). `FillManualResultList` is declared with the play box's
// contents, which calls it before every call.
namespace zephra::engine {

// A fielder was chosen: the error's code, the locations and the fielding
// sequences for him.
void SelectManualEntryError();
// The location entries of the chosen fielder.
void FillHitLocationList();
// The fielding sequences offered to every runner shown out.
void FillFieldingSequenceList();
// The chosen entry as the engine's result code, with the proposed final
// bases shown in the lists.
void MapManualEntryResult();
// Checks the entry; the first problem is the status caption, else "GO"
// turns green.
void UpdateManualEntryGoStatus();
// What "GO" does: the players in place, the confirmations, the errors
// charged, then the play run by the game step.
void RunManualEntryPlay();

}  // namespace zephra::engine

#pragma once

namespace zephra::engine {

// Decides whether the candidate of the play (`InjuryCandidateSide`,
// `InjuryCandidateSlot`, at `InjuryPosition`, hurt by `InjuryKind`) is
// really hurt, and if so takes him out of the game: his line, the length
// and return date of his injury, the game's injury notes and history line.
// Nobody is hurt in an exhibition, nor while his side could not replace
// him. Leaves `CurrentSide` and `PlayerSlot` on the candidate. True when
// he was hurt; when he was not, `ForcedPitchingChange` is cleared (except
// when a computer manager keeps a thin bench's player in the game).
bool CheckInGameInjury();

}  // namespace zephra::engine

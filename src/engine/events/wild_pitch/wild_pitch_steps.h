#pragma once

// The steps of the wild-pitch resolver its files share.
namespace zephra::engine {

// The runners of a drawn wild pitch, passed ball or balk, lead runner
// first: the play at the plate now and then, the runner on third scoring
// or holding, the others moving up, the runner going on for third, and
// the closing lines of the pitch.
void MoveRunnersOnWildPitch();

// A balk entered by hand: every runner moves up a base.
void ApplyEnteredBalk();

// A wild pitch or passed ball entered by hand: each runner goes to the
// base entered for him, or is put out there.
void ApplyEnteredWildPitch();

}  // namespace zephra::engine

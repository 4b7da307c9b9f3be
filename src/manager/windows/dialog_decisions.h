#pragma once

// The answers of a person managing a side, asked in the decision windows:
// the base coach's questions of his own side and the replay reviews. The
// game window installs them for a game with a person's side; the computer's
// rules answer otherwise.
namespace zephra::manager {

void InstallDialogDecisions();

}  // namespace zephra::manager

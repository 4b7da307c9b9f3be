#pragma once

namespace zephra::shell {

// Puts the main window's program-wide state back to its state at start-up:
// the opening screen's tables and view, the news-refreshed flag, the
// marker's notice and the data root's lock.
void ResetShellState();

}  // namespace zephra::shell

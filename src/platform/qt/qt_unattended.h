#pragma once

// Modal windows with nobody at the screen.
namespace zephra::platform {

// For tests with no person at the screen: a modal window that no hook acts
// on is not shown, and RunModal returns at once as if it had been closed.
void SetModalsUnattended(bool unattended);

}  // namespace zephra::platform

#pragma once

// The ratings windows as the main window opens them: each opens modally and
// returns when it closes.
namespace zephra::ratings {

void OpenBBDEFAULTRATINGSFORM();

}  // namespace zephra::ratings

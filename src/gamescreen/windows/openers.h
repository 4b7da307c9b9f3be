#pragma once

// The game screen's set-up windows as the main window opens them: each
// opens modally and returns when it closes.
namespace zephra::gamescreen {

void OpenBbGameTeams2009();
void OpenBBGAMESETUP();

}  // namespace zephra::gamescreen

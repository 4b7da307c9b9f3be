#pragma once

#include <string>

// The era, park layout and ballpark information windows as their menu
// entries open them: each opens modally and returns when it closes.
namespace zephra::teams {

void OpenBBERAFORM();
// From the main window: any picture of the ballpark folder; the parks are
// read again afterwards.
void OpenBBPARKALLIGN();
// From the ballpark editor: that one picture of the ballpark folder in its
// layout entry, found or made; nothing while the window is already open.
void OpenBBPARKALLIGNForPicture(const std::string& picture);
// From the game window: the game's park picture in its layout entry
// (`CurrentParkLayout`). False, and nothing opened, while the window is
// already open.
bool OpenBBPARKALLIGNForGame();
// From the game window: the park of the game in progress, read only.
void OpenBBBALLPARKINFO();

}  // namespace zephra::teams

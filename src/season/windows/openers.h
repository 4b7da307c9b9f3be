#pragma once

// The season's windows as the main window opens them: each opens modally
// and returns when it closes.
namespace zephra::season {

void OpenBBAUTOPLAY();
void OpenBBRULESFORM();
void OpenBBPLAYOFFS();

}  // namespace zephra::season

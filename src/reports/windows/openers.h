#pragma once

// The report windows as the main window opens them: each opens modally and
// returns when it closes.
namespace zephra::reports {

void OpenBBLEAGUEreports();
void OpenBBTEAMREPORTS();
void OpenBBENCYCLOPEDIA();

}  // namespace zephra::reports

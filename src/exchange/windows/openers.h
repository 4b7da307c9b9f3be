#pragma once

// The file exchange and internet windows as the main window opens them.
namespace zephra::exchange {

void OpenBBINSTALLSEASON();
void OpenBBZIPLEAGUEFILES();
void OpenBBEXPORTGAMES();
void OpenBBINTERNEThost();
void OpenBBINTERNETclient();
// The chat window, modeless.
void OpenBBInternetChat();
void OpenBBIMPORTGAMES();
// "Synchronize League Files", modal.
void OpenBBSYNCHRONIZE();
void OpenBBIMPORTCOACHES();
void OpenBbImportPlayerSpreadsheet();
void OpenBBModTools();
// The player database's "Export Found Players", modal.
void OpenBbExportDataBasePlayers();
// `BBINTchooseteam`, modal: the side an internet host's remote machine
// plays, 0 when none was chosen.
int ShowBBINTchooseteam();

}  // namespace zephra::exchange

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The file exchange and internet windows as the main window opens them.
namespace zephra::exchange {

void OpenBBINSTALLSEASON();
void OpenBBZIPLEAGUEFILES();
void OpenBBLEAGUEADDRESSBOOK();
void OpenBBEXPORTGAMES();
void OpenBBINTERNEThost();
void OpenBBINTERNETclient();
// The chat window, modeless.
void OpenBBInternetChat();
void OpenBBIMPORTGAMES();
// "Synchronize League Files", modal.
void OpenBBSYNCHRONIZE();
void OpenBBIMPORTCOACHES();
// The same from a team's roster or manager editor: only that team's files
// are taken (`ManagerImportTeam`).
void OpenBBIMPORTCOACHESForTeam(int team);
// "Export Manager", modal: the folder chosen for a manager file
// (`ManagerExportFolder`), or `kExportCanceled`.
inline constexpr char kExportCanceled[] = "CANCEL";
std::string ShowBBExportManager();
void OpenBbImportPlayerSpreadsheet();
// "Projection Update", modal.
void OpenBBProjectionUpdate();
void OpenBBModTools();
void OpenBBModToolCreateZips();
void OpenBBModToolInstallZips();
// The player database's "Export Found Players", modal, for these league
// player numbers.
void OpenBbExportDataBasePlayers(std::vector<int> players);
// "Copy Current Data Base", modal, in `mode` "COPY" or "PLAYOFF".
void OpenBBCOPYDATABASE(std::string_view mode);
// `BBINTchooseteam`, modal: the side an internet host's remote machine
// plays, 0 when none was chosen.
int ShowBBINTchooseteam();

}  // namespace zephra::exchange

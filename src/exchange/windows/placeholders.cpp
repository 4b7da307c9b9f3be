#include "exchange/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::exchange {

void OpenBBINSTALLSEASON() { platform::TellNotBuilt("BBINSTALLSEASON"); }  // installs a season
void OpenBBZIPLEAGUEFILES() { platform::TellNotBuilt("BBZIPLEAGUEFILES"); }  // zips the league files
void OpenBBINTERNEThost() { platform::TellNotBuilt("BBINTERNEThost"); }  // hosts an internet game
void OpenBBInternetChat() { platform::TellNotBuilt("BBInternetChat"); }  // the internet chat
void OpenBBINTERNETclient() { platform::TellNotBuilt("BBINTERNETclient"); }  // joins an internet game
void OpenBBIMPORTCOACHES() { platform::TellNotBuilt("BBIMPORTCOACHES"); }  // imports managers
void OpenBbImportPlayerSpreadsheet() { platform::TellNotBuilt("BbImportPlayerSpreadsheet"); }  // a player sheet
void OpenBBModTools() { platform::TellNotBuilt("BBModTools"); }  // team reference mods
void OpenBbExportDataBasePlayers() { platform::TellNotBuilt("BbExportDataBasePlayers"); }  // found players out
int ShowBBINTchooseteam() {  // the remote machine's side
  platform::TellNotBuilt("BBINTchooseteam");
  return 0;
}

}  // namespace zephra::exchange

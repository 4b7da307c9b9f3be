#include "exchange/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::exchange {

void OpenBBINSTALLSEASON() { platform::TellNotBuilt("BBINSTALLSEASON"); }  // installs a season
void OpenBBZIPLEAGUEFILES() { platform::TellNotBuilt("BBZIPLEAGUEFILES"); }  // zips the league files
void OpenBBIMPORTCOACHES() { platform::TellNotBuilt("BBIMPORTCOACHES"); }  // imports managers
void OpenBBModTools() { platform::TellNotBuilt("BBModTools"); }  // team reference mods

}  // namespace zephra::exchange

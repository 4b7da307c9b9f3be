#include "tools/import_windows.h"
#include "store/state/service_waits.h"
#include "tools/player_id_correction.h"

namespace zephra::tools {

void CreateFreeAgents() { store::ReportPlaceholderService(); }  // the league's free agents from the player database
bool NegroLeagueDataFormVisible() { return false; }  // whether the import window is shown

}  // namespace zephra::tools

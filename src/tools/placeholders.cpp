#include "tools/import_windows.h"
#include "tools/player_id_correction.h"

namespace zephra::tools {

void CorrectPlayerIdInBoxFiles() {}  // new player ids into the records and box scores
bool NegroLeagueDataFormVisible() { return false; }  // whether the import window is shown

}  // namespace zephra::tools

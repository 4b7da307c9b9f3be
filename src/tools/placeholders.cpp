#include "tools/import_windows.h"

namespace zephra::tools {

bool NegroLeagueDataFormVisible() { return false; }  // whether the import window is shown

}  // namespace zephra::tools

#include "tools/player_id_correction.h"

namespace zephra::tools {

void CorrectPlayerIdInBoxFiles() {}  // new player ids into the records and box scores

}  // namespace zephra::tools

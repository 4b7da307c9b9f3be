#include "engine/step/play_notes.h"

namespace zephra::engine {

void SendPlayToPeer() {}  // the host's game update to the remote side

}  // namespace zephra::engine

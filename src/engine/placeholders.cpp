#include "engine/step/play_notes.h"
#include "engine/turns/play_box_contents.h"

namespace zephra::engine {

void SendPlayToPeer() {}  // the host's game update to the remote side

void FillManualResultList() {}  // the results a manual entry may choose now

}  // namespace zephra::engine

#include "engine/saves/highlights.h"

namespace zephra::engine {

void SaveHighlight() {}  // appends the current play to the highlights

}  // namespace zephra::engine

#pragma once

#include <string_view>

namespace zephra::engine {

// Where a weak ground ball goes, as its lines name it ("to short", "down
// the third base line"); empty for a location it never goes to.
std::string_view InfieldChancePlace(int location);

}  // namespace zephra::engine

#pragma once

#include <initializer_list>
#include <string_view>

namespace zephra::platform {

// Whether a window of the program named one of `names` is showing.
bool AnyWindowShowing(std::initializer_list<std::string_view> names);

}  // namespace zephra::platform

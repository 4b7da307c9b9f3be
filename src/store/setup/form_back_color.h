#pragma once

#include <cstdint>

namespace zephra::store {

// `FormBackColor`: the pale cream of the program's lists and choice boxes,
// RGB(245, 246, 219) as 0x00BBGGRR.
inline constexpr std::int32_t kFormBackColor = 0x00DBF6F5;

}  // namespace zephra::store

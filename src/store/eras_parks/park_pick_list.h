#pragma once

#include <span>

namespace zephra::store {

// Fills the pick list: neutral park first, empty slots (unnamed or "No Name")
// last, the rest by name.
void BuildParkList();

// The pick list after the names of the given parks changed, as BuildParkList
// would leave it, each park moved only as far as its new name takes it. The
// list must be as BuildParkList leaves it for every other park; a list never
// built is built whole.
void UpdateParkList(std::span<const int> changed);

}  // namespace zephra::store

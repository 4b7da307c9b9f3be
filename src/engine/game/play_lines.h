#pragma once

#include <initializer_list>
#include <string_view>

namespace zephra::engine {

// Adds a line to the current play made of the parts in order; a line past
// the play's capacity is dropped.
void AddPlayLine(std::initializer_list<std::string_view> parts);

// Writes the parts over the last line added (the first line when none).
void ReplacePlayLine(std::initializer_list<std::string_view> parts);

}  // namespace zephra::engine

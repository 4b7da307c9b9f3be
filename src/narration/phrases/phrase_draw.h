#pragma once

#include <string_view>

namespace zephra::narration {

// The text of a phrase id in a variant drawn for it, trimmed.
std::string_view Phrase(int id);

}  // namespace zephra::narration

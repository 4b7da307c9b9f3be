#pragma once

#include <string>
#include <vector>

namespace zephra::narration {

// The built-in award notes, one "First - Last - CODE - Year" entry each, in
// their fixed order. Built on the first call and kept: it is fixed data.
const std::vector<std::string>& LoadPlayerNoteTable();

}  // namespace zephra::narration

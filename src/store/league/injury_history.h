#pragma once

#include <string_view>

namespace zephra::store {

// The league's injury history: one text line per injury, appended.
inline constexpr char kInjuryHistoryFile[] = "BBInjuryHistory.txt";

// Appends line and a line break to the league folder's injury history,
// creating the file when missing. Throws FileError when it cannot be written.
void AppendInjuryHistoryLine(std::string_view line);

}  // namespace zephra::store

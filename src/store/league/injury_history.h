#pragma once

#include <filesystem>
#include <string_view>

namespace zephra::store {

// The league's injury history: one text line per injury, appended.
inline constexpr char kInjuryHistoryFile[] = "BBInjuryHistory.txt";

// Appends line and a line break to the injury history of the league folder
// `folder` (the open league's where none is given), creating the file when
// missing. Throws FileError when it cannot be written.
void AppendInjuryHistoryLine(const std::filesystem::path& folder, std::string_view line);
void AppendInjuryHistoryLine(std::string_view line);

}  // namespace zephra::store

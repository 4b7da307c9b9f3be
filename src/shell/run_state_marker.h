#pragma once

#include <filesystem>
#include <string_view>

// The file at the root of the program's drive that tells whether the
// program is running: "Open" while it runs, "Closed" after an orderly exit.
// The program writes it and never reads it.
namespace zephra::shell {

std::filesystem::path RunStateMarkerPath();

// Rewrites the marker to hold the one quoted word and CR LF. A marker that
// cannot be written is told once per run, then left alone.
void WriteRunStateMarker(std::string_view word);

// Forgets that the user was told, for a new run.
void ResetRunStateMarkerNotice();

}  // namespace zephra::shell

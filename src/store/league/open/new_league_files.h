#pragma once

#include <filesystem>

namespace zephra::store {

// The files a league being made still lacks at its first open, made as that
// open has always made them: the rules record blank, so the open gives it
// every default, and the player file empty, a league of no players yet. A
// file already there stays as it is. Without them the open would judge the
// new league damaged.
void MakeNewLeagueFiles(const std::filesystem::path& folder);

}  // namespace zephra::store

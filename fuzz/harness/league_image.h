#pragma once

#include "store/memory_files.h"
#include "store/setup/folders_state.h"

// The data tree every fuzz target starts from, held in memory.
namespace zephra::fuzz {

// The data tree after a first start of the program on the shipped files:
// the program folder, the setup files and the demo league, with the folders
// the start-up chose. The drive it lies on exists only in memory.
struct LeagueImage {
  store::MemoryFiles Files;
  store::LeagueFolders Folders;
};

// Runs a first start of the program on the build's shipped data folder (read
// from disk once per process) and returns the tree it leaves; the program
// state stays as the start-up leaves it.
LeagueImage FirstStart();

}  // namespace zephra::fuzz

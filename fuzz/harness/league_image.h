#pragma once

#include "store/files/memory_files.h"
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
// state stays as the start-up leaves it, and its loaded team, never loaded
// into a side, is kept for the targets to put back (loaded_team.h).
LeagueImage FirstStart();

// The first start's tree after the loaded team (program_steps.h) was loaded
// into side 1 and saved, which stamps its one-time upgrades and first-load
// repairs into the files, and loaded again, as each later load of an
// autoplayed season finds it. The program state is the second load's, and
// its team is kept for the targets to put back (loaded_team.h).
LeagueImage SettledStart();

}  // namespace zephra::fuzz

#pragma once

#include <filesystem>
#include <string>

#include "store/records/indexed_array.h"

namespace zephra::store {

// The data tree's shared values besides the folders themselves.
struct DataTreeState {
  // Recently used league folders, entry 1 the active league's.
  Array1<std::string, 1, 51> RecentLeagues;
  // The folder the league tools create and work in.
  std::filesystem::path ToolsLeagueFolder;
  // Whether this run told that the first recent entry holds no league: the
  // list is read again at every load of the setup file.
  bool ToldFirstHoldsNoLeague = false;
  // The list of recent leagues that this run found it cannot read (a folder
  // in its place, no permission), told once; it is left as it is, never
  // written, and the list in memory serves the run.
  std::filesystem::path UnreadableRecentList;
  // The running operating system's name and version.
  std::string WindowsVersionName;
};

DataTreeState& DataTree();

}  // namespace zephra::store

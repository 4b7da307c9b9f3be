#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"

// Whole teams, with their players, manager and lineups, copied from another
// league folder into open slots of the open league.
namespace zephra::teams {

struct ImportLine {
  std::string Text;  // the city, with the season in front unless it starts with a number
  int Team = 0;      // the source team number
};

// The teams in use of the league in `folder`, in team-number order; the
// open league's tables are not touched.
std::vector<ImportLine> ImportListLines(const std::filesystem::path& folder);

// The caption over the list: how many teams may come, or one for a tile's slot.
std::string ImportLabelText(bool singleSlot);

// "Import Teams": checks the choice against the open slots, asks, and
// imports each source team into the lowest open slot (or `toolSlot` when it
// is above 0) under the busy pointer. True when teams were imported. File
// errors throw FileError.
bool ImportTeams(const std::filesystem::path& folder, const std::vector<int>& sourceTeams, int toolSlot,
                 const platform::BusyPointer& busy = {});

// One team: source team `source` of `folder` into open slot `target`. Its
// players are appended to the league's player files under new numbers (the
// league's count plus their roster slot), each record carrying its number,
// and the league's player tables take them at the same numbers, the empty
// ones between them included; roster entries of players who belong to
// another team are dropped. False, writing nothing, when either number is no
// team slot or the new numbers would not fit a roster entry.
bool ImportTeam(const std::filesystem::path& folder, int source, int target);

}  // namespace zephra::teams

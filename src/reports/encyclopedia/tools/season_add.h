#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"
#include "reports/encyclopedia/encyclopedia_state.h"

namespace zephra::reports {

// What the add window's controls hold when "Add Data" is pressed.
struct SeasonAddChoices {
  std::filesystem::path SeasonsFolder;  // the folder whose subfolders are listed
  std::vector<std::string> Folders;     // the selected subfolders, in list order
  bool PlayerData = false;
  bool TeamData = false;
  bool DeleteCurrentFirst = false;
  bool RebuildCareer = false;
};

// The subfolders of folder by name, at most 10,000, as the add window
// offers them.
std::vector<std::string> SeasonSubfolders(const std::filesystem::path& folder);

// `AddPlayerData`: appends each selected season folder's players to the
// current encyclopedia, one season per record with a playoff copy after a
// player with playoff games. False when a duplicate question was refused
// (no further folder is read).
bool AddPlayerData(const SeasonAddChoices& choices, const EncyclopediaProgress& progress);

// `AddTeamData`: appends each selected folder's league clubs, with their
// division places, and a playoff copy of a club with playoff games. False
// when a duplicate question was refused.
bool AddTeamData(const SeasonAddChoices& choices, const EncyclopediaProgress& progress);

// The add window's "Add Data": checks the choices, asks, optionally empties
// the encyclopedia, adds the data kinds, recounts the seasons and offers the
// career rebuild. True when the run went through (the window then hides).
// The busy pointer shows from the first question's Yes to the rebuild
// question, and again for the rebuild. The add's own texts go to progress,
// the rebuild's percentages to careerProgress (the encyclopedia window's
// label) while progress keeps "Rebuilding Career...".
bool RunSeasonAdd(const SeasonAddChoices& choices, const EncyclopediaProgress& progress,
                  const platform::BusyPointer& busy = {}, const EncyclopediaProgress& careerProgress = {});

}  // namespace zephra::reports

#pragma once

#include <filesystem>
#include <functional>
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

// What the add run shows as it goes: its own progress line, the career
// rebuild's percentages (the encyclopedia window's label, while the own
// line keeps "Rebuilding Career...") and the recounted seasons before the
// rebuild question.
struct SeasonAddViews {
  EncyclopediaProgress Progress;
  EncyclopediaProgress CareerProgress;
  std::function<void()> Recounted;
};

// The add window's "Add Data": checks the choices, asks, optionally empties
// the encyclopedia, adds the data kinds, recounts the seasons and offers the
// career rebuild. True when the run went through (the window then hides).
// The busy pointer shows from the first question's Yes to the rebuild
// question, and again for the rebuild.
bool RunSeasonAdd(const SeasonAddChoices& choices, const SeasonAddViews& views = {},
                  const platform::BusyPointer& busy = {});

}  // namespace zephra::reports

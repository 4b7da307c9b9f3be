#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/busy_pointer.h"
#include "platform/talk.h"

// Season installation: a season package (a zip of one league folder)
// unpacked into a new folder of the seasons folder, opened as the active
// league and every team brought up to date by a load and a save.
namespace zephra::exchange::files {

// `RemoveDate`: one pass over the trimmed text. A name of 12 or more that
// ends in a date such as "-01-31-2025" or " 01-31-2025" loses those 10
// characters; then a name of 4 or more ending "(1)".."(9)" loses those 3
// (of a name of 7 or more). A name that lost something comes back trimmed,
// any other as it was given.
std::string RemoveDate(std::string_view text);

// The folder name as it is kept while typed: leading "/", "\", "*", "-",
// " ", "=", "%" and "#" removed and, with `removeDate`, `RemoveDate`, again
// and again until nothing changes.
std::string CleanSeasonFolderName(std::string_view text, bool removeDate);

// The folder name a package proposes: its name without the extension.
std::string ProposedSeasonFolder(std::string_view packageName);

// Whether a file of the package list is shown: a name starting "BB" in any
// case, or any with `showAll`.
bool ListsAsSeasonPackage(std::string_view fileName, bool showAll);

// The folder a season installs into: the seasons folder of the data tree
// and the name made one plain folder name.
std::filesystem::path SeasonTarget(std::string_view folderName);

// "Install": checks the name and the package (it must open as a zip and
// hold "Teamdata" and "BBPLAYER"), asks before it fills a folder that holds
// files, unpacks (a new league's folder appears only with every file in
// it), opens the league, loads and saves every team, names the players'
// photos and tells "Season Installed!". `busy` shows the busy pointer over
// the unpacking and the teams' upkeep only. True once the season is installed.
bool InstallSeason(platform::Talk& talk, const std::filesystem::path& package, std::string_view folderText,
                   const platform::BusyPointer& busy = {});

}  // namespace zephra::exchange::files

#pragma once

#include <filesystem>

namespace zephra::store {

// The shipped demo league's folder name, inside the shipped "leagues" folder
// and, once installed, inside the data tree's Seasons folder.
inline constexpr char kDemoLeagueName[] = "Demo League";

// Copies every shipped program file that the program folder lacks (era
// table, parks, layouts); files already there are the user's and are kept.
void InstallShippedProgramFiles(const std::filesystem::path& shippedProgram,
                                const std::filesystem::path& programFolder);

// Copies every shipped picture the data tree lacks: the picture folders
// inside `shippedPictures` ("Ballparks", "TeamLogos", "Uniforms") into the
// data root's folders of those names. Pictures already there are the user's
// and are kept.
void InstallShippedPictures(const std::filesystem::path& shippedPictures);

// When the first recent league holds no league (a first start, where the
// setup file has made the bare Seasons folder the active league, or a
// damaged list), copies the shipped demo league into the Seasons folder,
// keeping any file of it already there, and makes it the active league. A
// first entry other than the Seasons folder stays next in the list, refused
// only if it is chosen. Runs after the setup file is loaded. Returns whether
// it made the demo league active.
bool InstallDemoLeagueWhenNoLeagueIsFirst(const std::filesystem::path& shippedLeagues);

}  // namespace zephra::store

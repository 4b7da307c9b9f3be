#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/busy_pointer.h"
#include "platform/talk.h"

// User zip packages: the logos, uniforms, photos and sounds the league's
// teams use, packed by kind, and packages of those kinds unpacked into the
// data tree's folders.
namespace zephra::exchange::files {

enum class PackageFolder { Logos, Uniforms, Photos, Sounds };

struct PackageKind {
  const char* Word;    // in the name: "Baseball-" + word + "-" + description + ".zip"
  const char* Prefix;  // the name's upper-cased start that marks the kind
  PackageFolder Folder;
};

// The six kinds, in the order of the create window's `IncludeCheck`(0..5).
inline constexpr std::array<PackageKind, 6> kPackageKinds{{
    {"Logos", "BASEBALL-LOGOS", PackageFolder::Logos},
    {"Uniforms", "BASEBALL-UNIFORMS", PackageFolder::Uniforms},
    {"PlayerPhotos", "BASEBALL-PLAYERPHOTOS", PackageFolder::Photos},
    {"ManagerPhotos", "BASEBALL-MANAGERPHOTOS", PackageFolder::Photos},
    {"VictorySongs", "BASEBALL-VICTORYSONGS", PackageFolder::Sounds},
    {"TeamStadiumSounds", "BASEBALL-TEAMSTADIUMSOUNDS", PackageFolder::Sounds},
}};

std::filesystem::path PackageFolderPath(PackageFolder folder);

// The kind's check box caption for a description: "Baseball-Logos-" plus
// the trimmed description and ".zip".
std::string PackageCaption(std::size_t kind, std::string_view description);
// The package's file name: the caption, ".zip" added unless it ends so.
std::string PackageFileName(std::string_view caption);

// The position among a team's 310 stadium sound names (counted from 0) of
// its sound entry n = 1..100: 31 x (n mod 10) + (n div 10).
int StadiumSoundPosition(int n);

// The file names (trimmed, in order) a kind takes from a team of the league
// folder `league` loaded into side 1.
std::vector<std::string> PackageFileNames(const std::filesystem::path& league, std::size_t kind, int team);

// "Create Zips": for each ticked kind a new package of the files of the
// selected teams of the league folder `league` in `folder`, named by the
// captions. Tells the outcome; true when every package was written. The
// busy pointer shows from after the refusals until the count has been told.
bool CreatePackages(platform::Talk& talk, const std::filesystem::path& league, const std::filesystem::path& folder,
                    const std::array<bool, 6>& ticked, const std::array<std::string, 6>& captions,
                    const std::vector<int>& teams, const platform::BusyPointer& busy = {});

// The kind a package's name marks; -1 for none.
int PackageKindOf(std::string_view fileName);
// Whether the install list shows the file: a name of a kind that holds
// ".zip" in any case.
bool ListsAsPackage(std::string_view fileName);

// "Install Zips": unpacks each package of `folder` into its kind's folder.
// A package that does not open as a zip (a ".exe" too) is refused and
// named; entries that would leave the folder or are links are refused and
// named; one question comes before files of the same names are replaced.
// A file of no bytes is an empty package. The files move into place only
// once every package is unpacked and marked (package_moves.h), `moving`
// running before each. The run ends with "Zips Installed!" after any
// notice; true when every package was installed. The busy pointer shows
// only while packages unpack and move, never over a question or message.
bool InstallPackages(platform::Talk& talk, const std::filesystem::path& folder, const std::vector<std::string>& packages,
                     const std::function<void()>& moving = {}, const platform::BusyPointer& busy = {});

}  // namespace zephra::exchange::files

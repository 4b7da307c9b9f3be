/*
 * Builds zip packages from the files the selected teams use, and installs such packages into the
 * data folders. Creating loads a team into side 1, gathers its file names for one kind, and zips
 * those that exist. Installing runs in passes over all packages: unpack to staging, ask about
 * replacing, mark, then move, so a refusal or a failed mark comes before any installed file is
 * touched. The table of kinds links both directions, since its prefixes recognise the names its
 * words produce.
 */
#include "exchange/files/packages/user_packages.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "exchange/files/packages/package_moves.h"
#include "exchange/files/staging/staging_folders.h"
#include "loading/team_load.h"
#include "platform/files/zip.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr int kStadiumSounds = 100;
constexpr char kCreateTitle[] = "Create User Zip Files";
constexpr char kInstallTitle[] = "Install User Zip Files";

std::string Text(std::string_view raw) { return std::string(platform::Trimmed(raw)); }

void AddNamed(std::vector<std::string>& names, std::string_view raw) { names.push_back(Text(raw)); }

// The files of the kind that are there, once each.
std::vector<fs::path> PackageFiles(const fs::path& league, std::size_t kind, const std::vector<int>& teams) {
  const fs::path folder = PackageFolderPath(kPackageKinds[kind].Folder);
  std::vector<fs::path> files;
  std::set<std::string> seen;
  for (const int team : teams) {
    // The team must be in side 1 before its names are asked for, because the player photos are
    // read from that side.
    loading::LoadTeam(league, team, 1);
    for (const std::string& name : PackageFileNames(league, kind, team)) {
      // The set holds capitals and spans all the teams, so "Song.wav" and "SONG.WAV" from two
      // teams are packed once.
      if (!store::IsPlainFileName(name) || !seen.insert(platform::UpperCase(name)).second) continue;
      const fs::path path = store::ResolveFileName(folder, name);
      std::error_code ec;
      if (fs::is_regular_file(path, ec)) files.push_back(path);
    }
  }
  return files;
}

// A package of no files is an empty file, as a new archive starts.
bool WritePackage(const fs::path& archive, const std::vector<fs::path>& files) {
  if (!files.empty()) return platform::CurrentZip().ZipFiles(archive, files);
  std::ofstream empty(archive, std::ios::binary | std::ios::trunc);
  // The stream is false when the file could not be opened, which reports the package as failed.
  return static_cast<bool>(empty);
}

// What the later passes need of a package: the unpacking loop fills it, and the marking and moving
// loops read it.
struct Staged {
  std::string Package;
  fs::path Staging;
  fs::path Target;
};

}  // namespace

fs::path PackageFolderPath(PackageFolder folder) {
  const store::LeagueFolders& folders = store::Folders();
  switch (folder) {
    case PackageFolder::Logos:
      return folders.LogoFolder;
    case PackageFolder::Uniforms:
      return folders.UniformFolder;
    case PackageFolder::Photos:
      return folders.PhotoFolder;
    case PackageFolder::Sounds:
      return folders.SoundFolder;
  }
  // Reached only by a value outside the enumeration; the empty path names no folder.
  return {};
}

// The kind indexes the table unchecked, so it must be 0 to 5. Kind 0 with " My League " gives
// "Baseball-Logos-My League.zip", a name PackageKindOf maps back to 0.
std::string PackageCaption(std::size_t kind, std::string_view description) {
  return std::string("Baseball-") + kPackageKinds[kind].Word + "-" + Text(description) + ".zip";
}

std::string PackageFileName(std::string_view caption) {
  std::string name(caption);
  // The ending is compared in capitals: "Set.ZIP" stays as it is, while "Set" becomes "Set.zip".
  if (!platform::UpperCase(name).ends_with(".ZIP")) name += ".zip";
  return name;
}

// Entry 1 gives 31, entry 10 gives 1, entry 99 gives 288 and entry 100 gives 10. No two entries
// from 1 to 100 share a position, as the quotient stays below 31.
int StadiumSoundPosition(int n) { return 31 * (n % 10) + n / 10; }

std::vector<std::string> PackageFileNames(const fs::path& league, std::size_t kind, int team) {
  std::vector<std::string> names;
  const store::ManagerRecord& manager = store::Managers(team);
  switch (kind) {
    case 0:
      AddNamed(names, store::Teams(team).LogoFile.Raw());
      break;
    case 1:
      AddNamed(names, manager.UniformFiles[1].Raw());
      AddNamed(names, manager.UniformFiles[2].Raw());
      break;
    case 2:
      // The photos come from whatever team side 1 holds; the `team` argument plays no part in this
      // case.
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) AddNamed(names, store::Sides().SidePlayers(1, slot).PhotoFile.Raw());
      break;
    case 3:
      AddNamed(names, manager.ManagerPhoto.Raw());
      break;
    case 4:
      AddNamed(names, manager.VictorySong.Raw());
      break;
    default: {
      // The team's sounds are loaded here, before the record is read, so this kind does not rely
      // on the caller for them.
      store::LoadTeamSounds(team, league);
      const store::TeamSoundsRecord& sounds = store::TeamSounds(team);
      for (int n = 1; n <= kStadiumSounds; ++n) {
        const int position = StadiumSoundPosition(n);
        // The remainder picks the first index and the quotient the second, turning the flat
        // position into the record's two-way table.
        AddNamed(names, sounds.Sounds(position % store::kSoundKinds, position / store::kSoundKinds).Raw());
      }
    }
  }
  return names;
}

bool CreatePackages(platform::Talk& talk, const fs::path& league, const fs::path& folder,
                    const std::array<bool, 6>& ticked, const std::array<std::string, 6>& captions,
                    const std::vector<int>& teams, const platform::BusyPointer& busy) {
  if (teams.empty()) {
    talk.Message("Please select one or more teams!");
    return false;
  }
  if (std::ranges::none_of(ticked, [](bool t) { return t; })) {
    talk.Message("Please select zip files to create!");
    return false;
  }
  platform::SetBusy(busy, true);
  int created = 0;
  std::vector<std::string> failed;
  for (std::size_t kind = 0; kind < kPackageKinds.size(); ++kind) {
    if (!ticked[kind]) continue;
    // The ending is added before the name is cleaned, and the cleaned name is the one written and
    // reported.
    const std::string name = store::CleanFileName(PackageFileName(captions[kind]));
    if (WritePackage(folder / name, PackageFiles(league, kind, teams))) {
      ++created;
    } else {
      // One failed package does not stop the others, but it replaces the closing count with a list
      // of failures and makes the result false.
      failed.push_back(name);
    }
  }
  if (!failed.empty()) {
    // The pointer is cleared before this message, unlike the success path, which clears it after
    // the count is told.
    platform::SetBusy(busy, false);
    std::string text = "These zip files could not be written in " + folder.string() + ":";
    for (const std::string& name : failed) text += "\n" + name;
    talk.Message(text, kCreateTitle);
    return false;
  }
  talk.Message("Zip Files Created: " + std::to_string(created) + "\n\nTeams Included: " +
                     std::to_string(teams.size()) + "\n\nLocation: " + folder.string(),
                 "Zip Files Created!");
  platform::SetBusy(busy, false);
  return true;
}

int PackageKindOf(std::string_view fileName) {
  const std::string upper = platform::UpperCase(fileName);
  for (std::size_t kind = 0; kind < kPackageKinds.size(); ++kind) {
    // No prefix is the start of another, so the order of the table does not affect the match.
    if (upper.starts_with(kPackageKinds[kind].Prefix)) return static_cast<int>(kind);
  }
  return -1;
}

bool ListsAsPackage(std::string_view fileName) {
  // The ending need not come last: "Baseball-Logos-A.zip.exe" is listed too, and whether it opens
  // as a zip is found out when it is installed.
  return PackageKindOf(fileName) >= 0 && platform::UpperCase(fileName).find(".ZIP") != std::string::npos;
}

bool InstallPackages(platform::Talk& talk, const fs::path& folder, const std::vector<std::string>& packages,
                     const std::function<void()>& moving, const platform::BusyPointer& busy) {
  if (packages.empty()) {
    talk.Message("You must select at least one file to install!");
    return false;
  }
  platform::SetBusy(busy, true);
  std::vector<Staged> staged;
  std::vector<StagingFolder> stagingFolders;
  // Reserving room for every package keeps the vector from reallocating, so no StagingFolder is
  // moved while others are added.
  stagingFolders.reserve(packages.size());
  std::vector<std::string> refused;
  bool replaces = false;
  bool unread = false;
  for (const std::string& package : packages) {
    const int kind = PackageKindOf(package);
    // The kind is used as a table index below, so -1 must not get past this line.
    if (kind < 0 || !store::IsPlainFileName(package)) continue;
    const fs::path target = PackageFolderPath(kPackageKinds[static_cast<std::size_t>(kind)].Folder);
    // Numbered by the packages accepted so far, giving package-0, package-1 and so on without gaps
    // for names passed over.
    stagingFolders.emplace_back("package-" + std::to_string(staged.size()));
    Staged s{package, stagingFolders.back().Path(), target};
    std::error_code ec;
    staged.push_back(s);
    const fs::path unpacked = UnpackedFilesIn(s.Staging);
    fs::create_directories(unpacked, ec);
    const platform::UnzipReport report = platform::CurrentZip().ExtractFlat(folder / package, unpacked);
    if (!report.Opened) {
      // Kept apart from the refused list because it alone affects the result: refused entries
      // inside a zip that opened are named but do not make the run return false.
      unread = true;
      refused.push_back(package + " (not a zip file)");
    }
    for (const std::string& entry : report.Refused) refused.push_back(package + ": " + entry);
    // Once one match is found the remaining packages are not compared, as a single question covers
    // them all.
    replaces = replaces || ReplacesInstalledFiles(s.Staging, target);
  }
  if (replaces) {
    platform::SetBusy(busy, false);
    // Answering no ends the run before any mark or move, so the target folders stay as they were.
    if (!talk.YesNo("Some files of these packages are already installed. Replace them?", kInstallTitle)) return false;
    platform::SetBusy(busy, true);
  }
  // Every package is marked before any file moves: a run killed while they
  // move leaves the rest of each for the next start to move.
  try {
    for (const Staged& s : staged) MarkPackageMoving(s.Staging, s.Package, s.Target);
  } catch (const store::FileError& failure) {
    platform::SetBusy(busy, false);
    talk.Message(std::string("Nothing was installed: ") + failure.what(), kInstallTitle);
    return false;
  }
  std::vector<std::string> failed;
  for (const Staged& s : staged) {
    for (std::string& name : MoveUnpackedFiles(s.Staging, s.Target, moving)) failed.push_back(std::move(name));
  }
  platform::SetBusy(busy, false);
  if (!refused.empty()) {
    std::string text = "These were not installed:";
    for (const std::string& name : refused) text += "\n" + name;
    talk.Message(text, kInstallTitle);
  }
  if (!failed.empty()) {
    std::string text = "These files could not be written:";
    for (const std::string& name : failed) text += "\n" + name;
    talk.Message(text, kInstallTitle);
  }
  // The run ends with its closing message whatever a notice above said.
  talk.Message("Zips Installed!");
  return !unread && failed.empty();
}

}  // namespace zephra::exchange::files

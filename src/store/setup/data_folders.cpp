#include "store/setup/data_folders.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "store/setup/edition.h"
#include "store/setup/kept_folders.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/read_only_folder.h"
#include "store/files/file_names.h"
#include "store/files/path_key.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "store/setup/text_items.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

fs::path DriveMarkerPath() { return platform::DefaultDrive() / kDriveMarkerFile; }

void WriteDriveMarker(const fs::path& drive) {
  MakeFolder(platform::DefaultDrive());
  WriteFileAtomically(DriveMarkerPath(), QuotedItemLine(drive.string()));
}

void UseDrive(const fs::path& drive) {
  Folders().DataDrive = drive;
  Folders().DataRoot = platform::DataRootOf(drive);
}

// Brings an edition marker to EditionYear, writing it only when it differs.
void RefreshEditionMarker(const fs::path& path) {
  const std::vector<std::string> items = ReadItemsFromFile(path);
  const double edition = items.empty() ? 0 : Val(items.front());
  if (edition == EditionYear && Files().FileSize(path)) return;
  try {
    WriteFileAtomically(path, std::to_string(EditionYear) + "\n");
  } catch (const FileError&) {
    // Nothing reads the markers for its work; an unwritable one is retried next start.
  }
}

}  // namespace

void LoadDataDriveMarker() {
  if (Folders().ProgramFolder.empty()) Folders().ProgramFolder = platform::ProgramFolder();
  // The drive in use stays for the run: the setup file, which reads the
  // marker, is loaded again by many windows.
  if (!Folders().DataDrive.empty()) {
    ValidateDataDrive();
    return;
  }
  const std::vector<std::string> items = ReadItemsFromFile(DriveMarkerPath());
  fs::path drive = items.empty() ? fs::path() : fs::path(items.front());
  // A copied data folder's marker names the folder it was copied from: the
  // same place in the folder in use serves, or else a first start's drive.
  const KeptFolder kept = InRootInUse(drive);
  if (kept.refused) platform::CurrentDialogs().ShowMessage(RefusedFolderMessage(drive, kept), "Data Folder");
  const bool keptElsewhere = !kept.otherRoot.empty();
  if (keptElsewhere) drive = kept.folder;
  const bool usable = !drive.empty() && drive.is_absolute();
  if (!usable) drive = platform::DefaultDrive();
  if (!usable || keptElsewhere) {
    try {
      WriteDriveMarker(drive);
    } catch (const FileError&) {
      // The default drive is used either way; the marker is written next start.
    }
  }
  UseDrive(drive);
  ValidateDataDrive();
}

void SaveDataDriveMarker() {
  std::string drive = Folders().DataDrive.string();
  while (!drive.empty() && drive.back() == ' ') drive.pop_back();
  WriteDriveMarker(drive);
}

void ValidateDataDrive() {
  const fs::path chosen = Folders().DataDrive;
  const fs::path fallback = platform::DefaultDrive();
  if (chosen == fallback) {
    MakeFolder(fallback);
    return;
  }
  if (Files().IsFolder(chosen)) return;
  platform::CurrentDialogs().ShowMessage(
      "The data folder " + chosen.string() + " is not available. Zephra uses " + fallback.string() +
          " until it is back; your choice of data folder is kept.",
      "Data Folder");
  MakeFolder(fallback);
  UseDrive(fallback);
}

void CreateDataFolders() {
  LeagueFolders& folders = Folders();
  if (folders.DataDrive.empty()) UseDrive(platform::DefaultDrive());
  folders.DataRoot = platform::DataRootOf(folders.DataDrive);
  const fs::path& root = folders.DataRoot;
  MakeFolder(root.parent_path());
  MakeFolder(root);
  for (const char* name : {kPhotoFolderName, kLogoFolderName, kBallparkFolderName, kSoundFolderName,
                           kSeasonsFolderName, kUniformFolderName}) {
    MakeFolder(root / name);
  }
  folders.PhotoFolder = WithTrailingSeparator(root / kPhotoFolderName);
  folders.LogoFolder = WithTrailingSeparator(root / kLogoFolderName);
  folders.BallparkFolder = WithTrailingSeparator(root / kBallparkFolderName);
  folders.SoundFolder = WithTrailingSeparator(root / kSoundFolderName);
  folders.UniformFolder = WithTrailingSeparator(root / kUniformFolderName);
  for (const char* marker : {kSoundEditionFile, kParkEditionFile, kLogosEditionFile}) {
    RefreshEditionMarker(folders.SoundFolder / marker);
  }
}

void MakeFolder(const fs::path& folder) { Files().MakeFolder(folder); }

bool FolderExists(const fs::path& folder) { return !folder.empty() && Files().IsFolder(folder); }

bool CanHoldLeague(const fs::path& folder) {
  const std::string name = folder.string();
  const bool plainName = std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  if (!plainName || !folder.is_absolute()) return false;
  const fs::path& root = Folders().DataRoot;
  return !SamePath(folder, root) && !SamePath(folder, root / kSeasonsFolderName);
}

LeagueFolderKind KindOfLeagueFolder(const fs::path& folder) {
  if (!CanHoldLeague(folder) || !FolderExists(folder)) return LeagueFolderKind::NoLeague;
  // Reading, not only sizing, the file: a folder the user may not look
  // into hides its files as a folder without them would.
  bool unreadable = false;
  std::vector<std::uint8_t> byte;
  for (const char* file : {kTeamFile, kPlayerFile}) {
    const fs::path path = ResolveFileName(folder, file);
    if (Files().IsFolder(path)) continue;
    const ReadStatus status = Files().Read(path, 0, 1, byte);
    if (status == ReadStatus::Read) return LeagueFolderKind::League;
    unreadable = unreadable || status == ReadStatus::Failed;
  }
  return unreadable ? LeagueFolderKind::Unreadable : LeagueFolderKind::NoLeague;
}

bool IsLeagueFolder(const fs::path& folder) { return KindOfLeagueFolder(folder) == LeagueFolderKind::League; }

fs::path WithTrailingSeparator(const fs::path& folder) {
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (text != "/") text += '/';
  return fs::path(text);
}

bool CheckLeagueFolder() {
  LeagueFolders& folders = Folders();
  const bool chosen = !folders.LeagueFolder.empty();
  folders.LeagueFolder = WithTrailingSeparator(folders.LeagueFolder);
  if (chosen && FolderExists(folders.LeagueFolder)) {
    if (Files().CanWrite(folders.LeagueFolder / kLeagueProbeFile)) return true;
    // The league is there but the user may not write it: it is shown as it
    // stands, and no league file is made anywhere else in its place. Kept
    // read-only, the folder passes every later check, so this is told once.
    KeepFolderReadOnly(folders.LeagueFolder);
    platform::CurrentDialogs().ShowMessage("The league folder " + folders.LeagueFolder.string() +
                                               " cannot be written. It is open read-only: nothing is saved into it.",
                                           "League Folder");
    return true;
  }
  const fs::path unusable = folders.LeagueFolder;
  folders.LeagueFolder = WithTrailingSeparator(folders.DataRoot / kSeasonsFolderName);
  MakeFolder(folders.LeagueFolder);
  folders.PhotoFolder = WithTrailingSeparator(folders.PhotoFolder);
  MakeFolder(folders.PhotoFolder);
  if (chosen) {
    platform::CurrentDialogs().ShowMessage(
        "The league folder " + unusable.string() + " is missing or cannot be written. Zephra shows " +
            folders.LeagueFolder.string() + " for now; your choice of league is kept.",
        "League Folder");
  }
  return false;
}

bool IsOpenLeagueFolder(const fs::path& folder) { return SamePath(folder, Folders().LeagueFolder); }

void SetPlayerPhotoFolder(bool privatePhotoFolder) {
  LeagueFolders& folders = Folders();
  fs::path photos = folders.DataRoot / kPhotoFolderName;
  if (privatePhotoFolder) {
    const std::string league = CleanFileName(WithTrailingSeparator(folders.LeagueFolder).parent_path().filename().string());
    if (!league.empty()) {
      photos /= league;
      MakeFolder(photos);
    }
  }
  folders.PhotoFolder = WithTrailingSeparator(photos);
}

void SetPlayerPhotoFolder() { SetPlayerPhotoFolder(League().LeagueRules.PrivatePhotoFolder == 1); }

}  // namespace zephra::store

#pragma once

#include <filesystem>

// The data tree: the chosen data drive (a folder here), the folders of
// pictures, sounds and leagues below it, and the active league's folder.
namespace zephra::store {

inline constexpr char kDriveMarkerFile[] = "Oqsports-Baseball-Drive";
inline constexpr char kLeagueProbeFile[] = "TempZVQ.txt";
inline constexpr char kPhotoFolderName[] = "PlayerPhotos";
inline constexpr char kLogoFolderName[] = "TeamLogos";
inline constexpr char kBallparkFolderName[] = "Ballparks";
inline constexpr char kSoundFolderName[] = "Sounds";
inline constexpr char kSeasonsFolderName[] = "Seasons";
inline constexpr char kUniformFolderName[] = "Uniforms";
inline constexpr char kSoundEditionFile[] = "Baseball-Sound-Edition";
inline constexpr char kParkEditionFile[] = "Baseball-Park-Edition";
inline constexpr char kLogosEditionFile[] = "Baseball-Logos-Edition";

// Reads `DataDrive` from the drive marker in the default drive. A marker that
// is missing, empty or not an absolute folder is replaced by the default
// drive; one naming a folder of another data folder (a copy's original) by
// the same place in this one, or by the default drive with a message
// (kept_folders.h). Then `ValidateDataDrive`.
void LoadDataDriveMarker();

// Writes `DataDrive` to the drive marker. Throws FileError when it cannot.
void SaveDataDriveMarker();

// Makes sure `DataDrive` can be used. A chosen folder that is not there (an
// unplugged disk) is not replaced in the marker: the user is told, and the
// default drive serves until the folder is back.
void ValidateDataDrive();

// Creates the data tree under `DataDrive`, sets `DataRoot` and the picture
// and sound folders, and brings the edition markers to `EditionYear`.
void CreateDataFolders();

// Creates a folder and its parents; failures are ignored.
void MakeFolder(const std::filesystem::path& folder);

bool FolderExists(const std::filesystem::path& folder);

// Whether a league could stand in the folder: an absolute folder named
// without control characters, neither the data root nor its Seasons folder
// (which hold leagues but are none). It need not be there yet.
bool CanHoldLeague(const std::filesystem::path& folder);

enum class LeagueFolderKind { League, NoLeague, Unreadable };

// The one test a folder passes before it becomes the league. A league: a
// folder that can hold one (CanHoldLeague), is there and holds the league's
// team or player file. Unreadable: such a folder whose files the user may
// not read (or look for), so whether it holds a league cannot be told. What
// a damaged recent-leagues list names seldom passes.
LeagueFolderKind KindOfLeagueFolder(const std::filesystem::path& folder);
bool IsLeagueFolder(const std::filesystem::path& folder);

// The path with exactly one separator at its end.
std::filesystem::path WithTrailingSeparator(const std::filesystem::path& folder);

// Ends `LeagueFolder` in one separator and proves it can be written. A
// folder that is there but cannot be written is kept read-only (told once);
// a missing one gives way to the Seasons folder of the data tree for now and
// the user is told; nothing saved is changed. False when the league folder
// was not usable.
bool CheckLeagueFolder();

// Whether `folder` is the open league's folder, `LeagueFolder`.
bool IsOpenLeagueFolder(const std::filesystem::path& folder);

// Sets `PhotoFolder`: the PlayerPhotos folder, or the league's own sub-folder
// of it when the league keeps its photos apart.
void SetPlayerPhotoFolder(bool privatePhotoFolder);
// The same for the open league, by its rule `PrivatePhotoFolder`.
void SetPlayerPhotoFolder();

}  // namespace zephra::store

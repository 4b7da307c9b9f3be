#include "teams/league_tools/photos/picture_cleaning.h"

#include <string>
#include <system_error>

#include "platform/files/folder_files.h"
#include "store/files/file_names.h"
#include "teams/league_tools/photos/player_photos.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr char kPictures[] = "*.JPG*;*.WMF*;*.BMP*";
constexpr std::size_t kShortestChecked = 4;

// Deletes the named file of the folder when it is short; a name from a
// listing is a plain name, so nothing outside the folder is reached.
bool DeleteIfBroken(const fs::path& folder, const std::string& name) {
  if (!store::IsPlainFileName(name)) return false;
  std::error_code error;
  const fs::path file = folder / name;
  if (!fs::is_regular_file(file, error)) return false;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kBrokenPictureBytes) return false;
  return fs::remove(file, error);
}

int CleanPictures(const fs::path& folder) {
  if (folder.empty()) return 0;
  int deleted = 0;
  for (const std::string& name : platform::FolderFiles(folder, kPictures)) deleted += DeleteIfBroken(folder, name) ? 1 : 0;
  return deleted;
}

}  // namespace

int CleanPictureFolders(const PictureFolders& folders) {
  int deleted = CleanPictures(folders.Logos) + CleanPictures(folders.Uniforms) + CleanPictures(folders.Ballparks);
  if (!folders.Photos.empty()) {
    Photos().Listing = ListPhotoFolder(folders.Photos);
    Photos().PhotoListLoaded = true;
    const PhotoListing& listing = Photos().Listing;
    int photosDeleted = 0;
    for (std::size_t i = 0; i < listing.Names.size(); ++i) {
      if (listing.Names[i].size() <= kShortestChecked || listing.Sizes[i] > kBrokenPictureBytes) continue;
      photosDeleted += DeleteIfBroken(folders.Photos, listing.Names[i]) ? 1 : 0;
    }
    // The photos window lists the folder again rather than show deleted files.
    if (photosDeleted > 0) Photos().PhotoListLoaded = false;
    deleted += photosDeleted;
  }
  return deleted + CleanPictures(folders.Uniforms);
}

}  // namespace zephra::teams

/*
 * Unpacks the stadium, sound and logo packages into their data folders, and records a level in the
 * setup so that later starts at the same level skip the work.
 */
#include "store/setup/media_packages.h"

#include "platform/files/folders.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

platform::UnzipReport Unpack(const char* package, const fs::path& folder) {
  if (folder.empty()) return platform::UnzipReport{};  // the data tree is not set up
  MakeFolder(folder);
  return platform::CurrentZip().ExtractFlat(Folders().ProgramFolder / package, folder);
}

}  // namespace

platform::UnzipReport UnzipStadiumPackage() { return Unpack(kStadiumPackage, Folders().BallparkFolder); }

platform::UnzipReport UnzipSoundPackage() { return Unpack(kSoundPackage, Folders().SoundFolder); }

platform::UnzipReport UnzipLogoPackage() {
  return Unpack(kLogoPackage, platform::DataRootOf(platform::DefaultDrive()) / kLogoFolderName);
}

void UpdateMediaPackages() {
  // Edition 2026 gives level 11. The level is stored in one byte, which holds it up to edition
  // 2270.
  const int level = EditionYear - 2015;
  if (Setup().DataUpdateLevel == level) return;
  UnzipStadiumPackage();
  UnzipSoundPackage();
  UnzipLogoPackage();
  // Stored after the unpacking, so an exception there leaves the old level and the next start
  // tries again.
  Setup().DataUpdateLevel = static_cast<std::uint8_t>(level);
  SaveSetupFile();
}

}  // namespace zephra::store

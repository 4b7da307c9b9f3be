#pragma once

#include "platform/files/zip.h"

// The picture and sound packages shipped in the program folder, unpacked
// into the data tree once per edition.
namespace zephra::store {

inline constexpr char kStadiumPackage[] = "BaseballStadiumPackage.zip";
inline constexpr char kSoundPackage[] = "BaseballSoundPackage.zip";
inline constexpr char kLogoPackage[] = "BaseballLogos.zip";

// Each unpacks its package, without the stored folders, into the ballpark
// folder, the sound folder, or the team-logo folder of the default drive's
// data tree. A package that is missing or damaged unpacks nothing.
platform::UnzipReport UnzipStadiumPackage();
platform::UnzipReport UnzipSoundPackage();
platform::UnzipReport UnzipLogoPackage();

// At start-up, after the setup file is loaded: when the packages were last
// unpacked by another edition, unpacks all three and saves the new level.
void UpdateMediaPackages();

}  // namespace zephra::store

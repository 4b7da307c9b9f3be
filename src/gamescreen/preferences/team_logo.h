#pragma once

#include <filesystem>
#include <optional>

namespace zephra::gamescreen {

// The logo of the club loaded in `side` as the game preferences show it: the
// team's logo name must be a picture name of at least 6 characters, not
// begin with a blank, end in ".JPG", ".BMP", ".GIF", ".WMF" or "JPEG" (any
// case), and name a file of at least 50 bytes in `LogoFolder`. Nothing when
// it does not qualify.
std::optional<std::filesystem::path> TeamLogoFile(int side);

}  // namespace zephra::gamescreen

#pragma once

#include <filesystem>
#include <vector>

#include "generator/demo_parks.h"
#include "generator/picture_file.h"

namespace zephra::generator {

// A ballpark seen from behind home plate, its bases where the demo layouts
// put the runner and fielder labels, its outfield wall as deep and as high
// as the park's; `wallColour` tells the parks apart further.
Picture DrawBallpark(const DemoPark& park, std::uint32_t wallColour);

// Writes each demo park's picture and the stock park picture into the
// shipped ballpark folder.
void WriteDemoParkPictures(const std::vector<DemoPark>& parks, const std::filesystem::path& ballparkFolder);

}  // namespace zephra::generator

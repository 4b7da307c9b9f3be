#include "teams/card/developer/developer_mode.h"

#include "platform/folders.h"
#include "store/file_layer.h"

namespace zephra::teams {

bool DeveloperToolsOpen() { return store::Files().IsFolder(platform::DeveloperRoot()); }

std::filesystem::path RatingCheckFolder() { return platform::DeveloperRoot() / kRatingCheckFolder; }

bool RatingCheckOpen() { return store::Files().IsFolder(RatingCheckFolder()); }

}  // namespace zephra::teams

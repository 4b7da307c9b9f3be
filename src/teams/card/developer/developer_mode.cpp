/*
 * Tells whether the developer folder and the rating check's folder inside it exist, asking the
 * file layer anew at each call.
 */
#include "teams/card/developer/developer_mode.h"

#include "platform/files/folders.h"
#include "store/files/file_layer.h"

namespace zephra::teams {

bool DeveloperToolsOpen() { return store::Files().IsFolder(platform::DeveloperRoot()); }

std::filesystem::path RatingCheckFolder() { return platform::DeveloperRoot() / kRatingCheckFolder; }

bool RatingCheckOpen() { return store::Files().IsFolder(RatingCheckFolder()); }

}  // namespace zephra::teams

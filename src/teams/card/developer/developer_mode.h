#pragma once

#include <filesystem>

// The card's developer tools open only while the developer folder exists;
// the rating check has a folder of its own inside it.
namespace zephra::teams {

inline constexpr char kRatingCheckFolder[] = "rating-check";

bool DeveloperToolsOpen();
std::filesystem::path RatingCheckFolder();
bool RatingCheckOpen();

}  // namespace zephra::teams

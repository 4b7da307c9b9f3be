#pragma once

#include <string>
#include <string_view>

// Picture names that league, manager and mod files carry: photos, logos,
// uniforms. They are names inside the picture folders, never paths.
namespace zephra::store {

// A plain name: not blank, no separator and no "..".
bool IsPictureName(std::string_view name);

// A name ending ".JPG", ".BMP", ".GIF", ".WMF" or ".JPEG" in any case: the
// pictures the picture loader reads.
bool HasPictureEnding(std::string_view name);

// A team logo name the loader keeps: a picture name of at least 6
// characters ending ".JPG", "JPEG", ".WMF" or ".BMP" in any case.
bool IsUsableLogoFile(std::string_view trimmed);

// The photo name a player keeps after the load. `stored` is the raw field;
// an unusable one is made from the player's names, and a name that still
// cannot be a picture name becomes blank.
std::string RepairedPhotoFile(std::string_view stored, std::string_view firstName, std::string_view lastName);

// "Last_First.jpg" for the season whose photos were named that way.
std::string LastFirstPhotoFile(std::string_view firstName, std::string_view lastName);

// The default road and home uniform pictures of a team city; blank when the
// city cannot make a picture name.
std::string RoadUniformFile(std::string_view city);
std::string HomeUniformFile(std::string_view city);

// The manager photo name with ".jpg" added, or blank for a name that is not
// a picture name.
std::string ManagerPhotoFile(std::string_view trimmed);

}  // namespace zephra::store

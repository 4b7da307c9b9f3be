#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// The one rule by which the game screen finds a photo, logo or uniform
// file: a plain picture name in its folder, a file long enough to be a
// picture, and one that reads as a picture.
namespace zephra::gamescreen {

enum class PictureKind {
  FielderPhoto,  // a fielder's icon: no metafiles
  PlayerPhoto,   // the runner and batter icons and the large photos
  Logo,
  Uniform,
};

// The name (trimmed) passes the name tests of its kind: ending, length,
// no underscore before the extension of a photo, no folder part.
bool AcceptedPictureName(std::string_view trimmed, PictureKind kind);

// Files no longer than this are no photo; logos and uniforms need 50 bytes.
inline constexpr std::uint64_t kLongestUnusablePhoto = 10;
inline constexpr std::uint64_t kShortestTeamPicture = 50;

// The file of `stored` (a record's blank-padded name) in `folder` when it
// passes every test; nothing otherwise. Only the length is read before the
// picture test, so a missing file is never created.
std::optional<std::filesystem::path> FindPicture(const std::filesystem::path& folder, std::string_view stored,
                                                 PictureKind kind);

}  // namespace zephra::gamescreen

#pragma once

#include <filesystem>

// Cleaning the picture folders of files too short to be pictures.
namespace zephra::teams {

inline constexpr std::uintmax_t kBrokenPictureBytes = 10;

struct PictureFolders {
  std::filesystem::path Logos, Uniforms, Ballparks, Photos;
};

// Deletes the files of 10 bytes or less: in the logo, uniform and ballpark
// folders the JPG, WMF and BMP pictures, in the photo folder every listed
// file whose name is longer than 4 characters. Nothing outside the four
// folders is touched. Answers how many were deleted.
int CleanPictureFolders(const PictureFolders& folders);

}  // namespace zephra::teams

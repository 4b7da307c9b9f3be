#pragma once

#include <filesystem>

namespace zephra::store {

// The windows' background texture, a picture of the program folder.
inline constexpr char kBackgroundPicture[] = "BaseballTexture.jpg";

// `BackgroundPicture`: the texture's file in the program folder.
std::filesystem::path BackgroundPicture();

}  // namespace zephra::store

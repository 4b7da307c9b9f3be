#pragma once

// Window designs give positions in twips; a logical pixel is 15 of them.
namespace zephra::platform {

inline constexpr int kTwipsPerPixel = 15;

}  // namespace zephra::platform

#pragma once

#include <string>
#include <string_view>

namespace zephra::gamescreen {

// The picture a player card shows for the player at (side, slot): his photo
// (a plain name in `PhotoFolder`, a non-empty file that loads), else, while
// photos are on, the stock picture of his card kind, hand and position;
// empty for none.
std::string CardPhotoFile(int side, int slot, std::string_view kind, int position);

}  // namespace zephra::gamescreen

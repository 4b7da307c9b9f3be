#pragma once

namespace zephra::game {

// The degree sign of every text told of the weather: the program's texts are
// Windows-1252, whose degree sign is 0xB0 (0xF8 there is a letter).
inline constexpr char kDegreeMark = '\xB0';

}  // namespace zephra::game

#pragma once

namespace zephra::gamescreen {

// The degree mark of texts the game screen composes: the program's screen
// texts are Windows-1252, whose degree sign is 0xB0. The box score's text
// file keeps its own code page's mark, 248.
inline constexpr char kScreenDegreeMark = '\xB0';

}  // namespace zephra::gamescreen

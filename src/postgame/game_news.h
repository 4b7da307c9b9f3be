#pragma once

namespace zephra::postgame {

// The news items of the finished game for the side `CurrentSide`.
void WriteGameNews();

}  // namespace zephra::postgame

#pragma once

#include "postgame/posting/game_headline.h"

namespace zephra::postgame {

// The facts of the finished game the headline is built from: the winning
// side (the side with more runs) and its players' game lines.
HeadlineFacts GatherHeadlineFacts();

}  // namespace zephra::postgame

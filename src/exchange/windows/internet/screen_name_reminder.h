#pragma once

#include <string_view>

// Once per setup, while the screen name is still the default "MyName" (in
// any case): the question whether to change it, which opens the game
// preferences on their screen-name tab. A failed save is reported under
// `title`.
namespace zephra::exchange {

void RemindOfScreenName(std::string_view title);

}  // namespace zephra::exchange

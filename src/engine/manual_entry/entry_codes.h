#pragma once

#include <string_view>

#include "game/parts/codes.h"

// The result codes of the manual entry: the letters the entry's rules use
// ("S", "GBE", "K+CS") and the engine's code each is dispatched as.
namespace zephra::engine {

// The entries whose code is a steal, caught or not, keep their own letters
// and are told apart by the entry; every other letter is the engine's text.
game::ResultCode EngineResult(std::string_view code);

// Sets the panel's code and the game's result together.
void SetEntryCode(std::string_view code);

// The entry's code letters, empty when none.
std::string_view EntryCode();

// The runners on occupied bases 1..3, in base order.
bool RunnerOn(int base);

}  // namespace zephra::engine

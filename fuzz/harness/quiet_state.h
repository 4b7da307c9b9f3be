#pragma once

// The program-wide state a fuzz target starts from.
namespace zephra::fuzz {

// The seed of the random draws at every input.
inline constexpr unsigned kSeed = 20190401;

// Puts the store, game and narration state back to its start-up values,
// seeds the random draws and answers every question "no" without showing it.
void ResetState();

}  // namespace zephra::fuzz

#pragma once

// The fielding positions the ground-ball plays name.
namespace zephra::engine {

inline constexpr int kPitcher = 1;
inline constexpr int kCatcher = 2;
inline constexpr int kFirstBase = 3;
inline constexpr int kSecondBase = 4;
inline constexpr int kThirdBase = 5;
inline constexpr int kShortstop = 6;

}  // namespace zephra::engine

#pragma once

#include "game/parts/lines/play_line_table.h"

namespace zephra::game {

// The ball-marker animations a resolver stores with a line.
namespace marker {
inline constexpr int kWalk = 2;          // the batter takes first on a walk
inline constexpr int kStandard = 13;     // ball to the line's spot, runners along its path points
inline constexpr int kStepsOnFirst = 93;  // the fielder steps on first himself
inline constexpr int kThrowToFirst = 101;  // 101..104: a throw to first, second, third, home
inline constexpr int kJustFair = 128;
inline constexpr int kOffTheWall = 129;
inline constexpr int kNoThrow = 199;
inline constexpr int kToFielder = 400;  // + position: the ball thrown to that fielder
}  // namespace marker

// Crowd, call and effect sound ids of the lines.
namespace sound {
inline constexpr int kHomeCheer = 60;
inline constexpr int kOvation = 61;
inline constexpr int kGroan = 70;
inline constexpr int kCollision = 37;
inline constexpr int kFireworks = 67;
inline constexpr int kBlowoutGroan = 90;  // the home crowd as the visitors pile on
}  // namespace sound

// Effect sound ids of the lines.
namespace effect {
inline constexpr int kRain = 70;
}  // namespace effect

template <class T>
using PerPlayLine = PlayLineTable<T, 1>;
template <class T, int Last>
using PerPlayLineIndex = PlayLineTable<T, Last>;

// The animation cues of each play line, by line number; 0 means the line
// has no such cue. The animation reads them when the play is shown.
struct PlayLineCues {
  PerPlayLine<int> PlayMarkerCode{};
  PerPlayLine<int> PlayBallLeft{};  // where the ball marker ends: a spot of the park picture
  PerPlayLine<int> PlayBallTop{};
  PerPlayLineIndex<int, 3> PlayPathLeft{};  // runner markers' points 1..3
  PerPlayLineIndex<int, 3> PlayPathTop{};
  PerPlayLineIndex<int, 9> PlayThrowLeft{};  // throw targets by fielding position
  PerPlayLineIndex<int, 9> PlayThrowTop{};
  PerPlayLine<int> PlayBobblePosition{};  // the position of a fielder who bobbled
  PerPlayLine<int> PlayFieldingGrade{};   // -p: a poor play by the fielder at p
  PerPlayLine<int> PlayChasePosition{};  // the fielder who runs to the ball
  PerPlayLine<int> PlayRunScoredFlags{};  // the line tells a run scoring
  PerPlayLine<int> PlayMarkerFlags{};     // a throw-in marker sequence was recorded
  // The hurt player a line announces: 1..9 the fielder at that position,
  // 100 the batter, 100 + base a runner.
  PerPlayLine<int> PlayInjuryMarks{};
};

}  // namespace zephra::game

#pragma once

#include <cstdint>

namespace zephra::engine {

// The base hits that credit the batter with a hit; the single off a batted
// ball that hits a runner credits a little differently from the plain one.
enum class HitKind : std::uint8_t { Single, Double, Triple, HomeRun, SingleOffRunner };

// Credits the current batter's hit and the pitcher's hit allowed: team and
// inning hits, both players' split lines (or playoff lines), the pinch,
// two-out, scoring-position, home, day/night and per-opponent counters, the
// at-bat and the month's hits, each kind as its table row says.
void CreditHit(HitKind kind);

// The batter who stretched his hit one base further: the lines that counted
// the hit count the longer one instead (a double, triple or home run
// `longer`, the kind before it taken back), with the grand slam of a
// home run with the bases loaded and, outside playoff games, the pinch,
// two-out, home, day/night, per-opponent and monthly counters.
void CreditLongerHit(HitKind longer);

}  // namespace zephra::engine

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

}  // namespace zephra::engine

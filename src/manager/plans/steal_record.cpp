/*
 * Turns steals and times caught into attempts and a whole success percentage, filling in attempts
 * where an early season shows none caught.
 */
#include "manager/plans/steal_record.h"

#include <algorithm>
#include <array>
#include <utility>

#include "store/basics/numbers.h"

namespace zephra::manager {

namespace {

// The success rate assumed for a steal count: (more than, rate).
constexpr std::array<std::pair<double, double>, 6> kEarlySuccess = {
    {{40, 0.88}, {35, 0.83}, {25, 0.8}, {20, 0.75}, {10, 0.67}, {4, 0.66}}};

// Rows run from high to low and the first match wins; exactly 40 steals gives 0.83.
double EarlySuccess(double steals) {
  for (const auto& [above, rate] : kEarlySuccess) {
    if (steals > above) return rate;
  }
  return 0.6;
}

}  // namespace

StealRecord StealRecordOf(const store::PlayerRecord& p, double steals) {
  const int caught = p.BattingExtra[1].CS;
  StealRecord r;
  r.steals = steals;
  r.attempts = steals + caught;
  // For 30 steals: 1 + 33 / 0.8 = 42.25 attempts, or 71 percent.
  if (p.Season < 1940 && steals > 0 && caught == 0) r.attempts = 1 + 1.1 * steals / EarlySuccess(steals);
  // Avoids dividing by zero for a runner without attempts.
  r.attempts = std::max(r.attempts, 1.0);
  r.successPercent = static_cast<int>(store::RoundHalfEven(steals / r.attempts * 100));
  return r;
}

bool Speedster(const store::PlayerRecord& p) { return p.SeasonBatting.AB < 10 && p.BattingExtra[1].SB > 10; }

}  // namespace zephra::manager

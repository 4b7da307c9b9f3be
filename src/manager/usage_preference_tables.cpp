#include "manager/usage_preference_tables.h"

#include <array>
#include <cstddef>

namespace zephra::manager {

namespace {

// Columns of both tables by innings per game: below each limit, then the last column.
constexpr std::array<double, 4> kReliefInningLimits = {1.2, 1.6, 2, 2.4};
constexpr std::array<double, 4> kPinchHitInningLimits = {1, 2, 3, 4};

template <std::size_t N>
std::size_t Column(const std::array<double, N>& limits, double value) {
  std::size_t column = 0;
  while (column < N && value >= limits[column]) ++column;
  return column;
}

// Rows by saves per game, each used above its limit.
struct ReliefRow {
  double above;
  std::array<int, 5> inning;
};
constexpr ReliefRow kReliefRows[] = {
    {0.3, {9, 8, 7, 6, 0}},
    {0.2, {8, 7, 6, 5, 0}},
    {0.1, {7, 6, 5, 4, 0}},
};
// A pure reliever with few saves.
constexpr std::array<int, 5> kFewSavesRow = {4, 3, 2, 1, 0};

// One score situation's list. Its base comes from the complete games per
// start: the first step whose limit the ratio is below, else `baseElse`.
// Rows by plate appearances per inning pitched, below each limit, then the
// last; the last column (4 or more innings per game) keeps the base.
struct BaseStep {
  double below;
  int base;
};
struct PinchHitTable {
  std::array<BaseStep, 3> steps;
  std::size_t stepCount;
  int baseElse;
  std::array<double, 3> rowLimits;
  std::array<std::array<int, 4>, 4> inning;
};
constexpr PinchHitTable kPinchHitTables[] = {
    // leading by 3 or more
    {{{{0.05, 8}, {0.2, 9}}}, 2, 10, {0.02, 0.06, 0.12}, {{{2, 3, 4, 5}, {3, 5, 6, 7}, {6, 7, 8, 8}, {8, 9, 9, 10}}}},
    // leading by 1 or 2
    {{{{0.05, 8}, {0.25, 9}}}, 2, 10, {0.02, 0.06, 0.14}, {{{1, 1, 2, 3}, {1, 3, 5, 6}, {6, 7, 8, 9}, {7, 8, 9, 9}}}},
    // tied
    {{{{0.1, 7}, {0.25, 8}, {0.5, 9}}}, 3, 10, {0.05, 0.08, 0.17}, {{{1, 2, 2, 3}, {1, 3, 5, 6}, {6, 7, 7, 8}, {6, 7, 8, 9}}}},
    // trailing
    {{{{0.1, 7}, {0.6, 8}}}, 2, 9, {0.04, 0.12, 0.22}, {{{1, 2, 2, 3}, {1, 3, 5, 5}, {4, 5, 6, 7}, {5, 6, 7, 7}}}},
};

int Base(const PinchHitTable& table, double completeGameRatio) {
  for (std::size_t i = 0; i < table.stepCount; ++i) {
    if (completeGameRatio < table.steps[i].below) return table.steps[i].base;
  }
  return table.baseElse;
}

}  // namespace

int ReliefFromInning(double saveShare, double inningsPerGame, bool hasStarts) {
  const std::size_t column = Column(kReliefInningLimits, inningsPerGame);
  for (const ReliefRow& row : kReliefRows) {
    if (saveShare > row.above) return row.inning[column];
  }
  return hasStarts ? 0 : kFewSavesRow[column];
}

store::Array1<std::uint8_t, 1, 4> PinchHitForWhen(double perInning, double inningsPerGame, double completeGameRatio,
                                                  int season) {
  store::Array1<std::uint8_t, 1, 4> lists{};
  const std::size_t column = Column(kPinchHitInningLimits, inningsPerGame);
  for (int situation = 1; situation <= 4; ++situation) {
    const PinchHitTable& table = kPinchHitTables[situation - 1];
    int inning = Base(table, completeGameRatio);
    if (situation == 1 && (inningsPerGame > 8 || completeGameRatio > 0.25)) inning = 10;
    if (column < 4) inning = table.inning[Column(table.rowLimits, perInning)][column];
    if (situation == 4 && completeGameRatio > 0.8) inning = 10;
    if (season < 1901 && inningsPerGame > 2) inning = 10;
    lists[situation] = static_cast<std::uint8_t>(inning);
  }
  return lists;
}

}  // namespace zephra::manager

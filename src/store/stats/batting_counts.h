#pragma once

#include <cstdint>
#include <string>

#include "store/records/players/stat_lines.h"
#include "store/stats/stat_texts.h"

namespace zephra::store {

struct StatLineResults;

// The counts of a batting line (or a line against a pitcher) widened to 32
// bits, so lines can be summed and subtracted without overflowing a field.
struct BattingCounts {
  std::int32_t AB = 0;
  std::int32_t H = 0;
  std::int32_t Doubles = 0;
  std::int32_t Triples = 0;
  std::int32_t HR = 0;
  std::int32_t BB = 0;
  std::int32_t IBB = 0;
  std::int32_t K = 0;
  std::int32_t RBI = 0;
  std::int32_t SH = 0;
  std::int32_t SF = 0;
  std::int32_t HBP = 0;

  friend BattingCounts operator+(BattingCounts a, const BattingCounts& b);
  friend BattingCounts operator-(BattingCounts a, const BattingCounts& b);
};

BattingCounts CountsOf(const BattingStatLine& line);

// H + 2B + 2 x 3B + 3 x HR.
std::int32_t TotalBases(const BattingCounts& c);

// The rates of one line; a rate whose denominator is not above 0 is 0.
double AverageOf(const BattingCounts& c);
double OnBaseOf(const BattingCounts& c);
double SluggingOf(const BattingCounts& c);

// Stores a line's counts as the shared totals (`SumAtBats` and its
// companions); the at-bats are at least 1 so that rates can divide by them.
void StoreLineTotals(const BattingCounts& sum, StatLineResults& out);

// Writes the average, on-base and slugging texts of one line.
void AssignRateTexts(const BattingCounts& c, std::string& average, std::string& onBase, std::string& slugging);

}  // namespace zephra::store

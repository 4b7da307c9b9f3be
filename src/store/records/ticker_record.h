#pragma once

#include <cstddef>
#include <cstdint>

namespace zephra::store {

inline constexpr char kTickerFile[] = "BBTICKER";
// The previous league day's ticker, kept when a new day begins.
inline constexpr char kPreviousTickerFile[] = "BBTICKER2";
inline constexpr std::size_t kTickerRecordLength = 1500;

// The head of one snapshot of the league ticker: the game it shows and the
// league day it belongs to.
struct TickerRecordHead {
  std::int16_t GameNumber = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
};

template <class Io>
void Fields(Io& io, TickerRecordHead& r) {
  io(r.GameNumber, r.Month, r.Day);
}

}  // namespace zephra::store

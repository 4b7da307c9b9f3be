#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::store {

inline constexpr char kNewsFile[] = "BBnews";
inline constexpr int kNewsRecordLength = 100;

// One league news item about a team or a player.
struct NewsRecord {
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t TeamNumber = 0;
  std::int16_t PlayerNumber = 0;
  FixedText<1> Kind;  // "T" team, "P" player
  FixedText<50> Text;
  FixedText<15> BoxFileName;
};

template <class Io>
void Fields(Io& io, NewsRecord& r) {
  io(r.Month, r.Day, r.TeamNumber, r.PlayerNumber, r.Kind, r.Text, r.BoxFileName);
}

}  // namespace zephra::store

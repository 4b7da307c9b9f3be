#pragma once

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::store {

inline constexpr char kTickerFile[] = "BBTICKER";
// The previous league day's ticker, kept when a new day begins.
inline constexpr char kPreviousTickerFile[] = "BBTICKER2";
inline constexpr std::size_t kTickerRecordLength = 1500;

// One snapshot of one game of the league day: the game, the day, the
// ticker clock (hours x 100 + minutes) and the score at that moment. The
// rest of the record's slot is never written.
struct TickerRecord {
  std::int16_t GameNumber = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::int16_t Clock = 0;
  std::uint8_t Inning = 0;
  std::uint8_t SideAtBat = 0;  // 1 visitors, 2 home
  std::uint8_t Final = 0;      // 1 once the game is over
  std::uint8_t VisitorTeam = 0;
  std::uint8_t HomeTeam = 0;
  std::uint8_t VisitorRuns = 0;
  std::uint8_t HomeRuns = 0;
  FixedText<40> VisitorPitcher;  // "Name(W-L)", "W:Name(W-L)" after the game
  FixedText<40> HomePitcher;
  FixedText<50> BattingHighlight;
  FixedText<50> PitchingHighlight;
  bool operator==(const TickerRecord&) const = default;
};

template <class Io>
void Fields(Io& io, TickerRecord& r) {
  io(r.GameNumber, r.Month, r.Day, r.Clock, r.Inning, r.SideAtBat, r.Final, r.VisitorTeam, r.HomeTeam, r.VisitorRuns,
     r.HomeRuns, r.VisitorPitcher, r.HomePitcher, r.BattingHighlight, r.PitchingHighlight);
}

}  // namespace zephra::store

#pragma once

// The statistics lines that the player records nest, and one single-game
// high. Each line is packed exactly as the player files store it.

#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::store {

// One batting line (17 bytes). Lines against a pitcher use the same layout
// and count what the batters did against him.
struct BattingStatLine {
  std::int16_t AB = 0;
  std::uint8_t HR = 0;
  std::uint8_t Triples = 0;
  std::uint8_t Doubles = 0;
  std::int16_t H = 0;
  std::int16_t BB = 0;
  std::int16_t K = 0;
  std::int16_t RBI = 0;
  std::uint8_t IBB = 0;
  std::uint8_t HBP = 0;
  std::uint8_t SH = 0;
  std::uint8_t SF = 0;
  bool operator==(const BattingStatLine&) const = default;
};

template <class Io>
void Fields(Io& io, BattingStatLine& r) {
  io(r.AB, r.HR, r.Triples, r.Doubles, r.H, r.BB, r.K, r.RBI, r.IBB, r.HBP, r.SH, r.SF);
}

// The batting and running counters not split by hand (12 bytes); one per stat set.
struct BattingExtraLine {
  std::int16_t G = 0;
  std::uint8_t R = 0;
  std::uint8_t SB = 0;
  std::uint8_t CS = 0;
  std::uint8_t HitStreak = 0;      // kept in stat set 2
  std::uint8_t LongHitStreak = 0;  // kept in stat set 2
  std::uint8_t GrandSlams = 0;
  std::uint8_t GIDP = 0;
  std::uint8_t SeasonSH = 0;  // imported with a real season; copied into SeasonBatting
  std::uint8_t SeasonSF = 0;
  FixedText<1> Field11;
  bool operator==(const BattingExtraLine&) const = default;
};

template <class Io>
void Fields(Io& io, BattingExtraLine& r) {
  io(r.G, r.R, r.SB, r.CS, r.HitStreak, r.LongHitStreak, r.GrandSlams, r.GIDP, r.SeasonSH, r.SeasonSF,
     r.Field11);
}

// One pitching line (26 bytes); one per stat set. Blown saves are SvOpp - Sv;
// innings pitched are Outs / 3.
struct PitchingStatLine {
  std::uint8_t G = 0;
  std::uint8_t GS = 0;
  std::uint8_t GF = 0;
  std::uint8_t CG = 0;
  std::uint8_t Sv = 0;
  std::uint8_t SvOpp = 0;
  std::uint8_t Hold = 0;
  std::uint8_t Field7 = 0;  // summed into the team's pitching totals
  std::uint8_t W = 0;
  std::uint8_t L = 0;
  std::int16_t ER = 0;
  std::int16_t R = 0;
  std::uint8_t ShO = 0;
  std::uint8_t WP = 0;
  std::uint8_t BK = 0;
  std::int16_t BF = 0;
  std::int16_t Outs = 0;
  std::uint8_t GIDPInduced = 0;
  std::uint8_t Pickoffs = 0;
  FixedText<3> Field23;
  bool operator==(const PitchingStatLine&) const = default;
};

template <class Io>
void Fields(Io& io, PitchingStatLine& r) {
  io(r.G, r.GS, r.GF, r.CG, r.Sv, r.SvOpp, r.Hold, r.Field7, r.W, r.L, r.ER, r.R, r.ShO, r.WP, r.BK, r.BF,
     r.Outs, r.GIDPInduced, r.Pickoffs, r.Field23);
}

// One fielding line at one position (10 bytes). Innings are kept elsewhere:
// real innings in the player record, replay outs in the extended record.
struct FieldingStatLine {
  std::uint8_t G = 0;
  std::int16_t PO = 0;
  std::int16_t A = 0;
  std::uint8_t E = 0;
  std::uint8_t DP = 0;
  std::uint8_t TP = 0;
  std::uint8_t Great = 0;
  std::uint8_t GS = 0;
  bool operator==(const FieldingStatLine&) const = default;
};

template <class Io>
void Fields(Io& io, FieldingStatLine& r) {
  io(r.G, r.PO, r.A, r.E, r.DP, r.TP, r.Great, r.GS);
}

// One single-game high (9 bytes). The player card lists an entry only when
// GameNumber is above 0 and Month is 1..12.
struct BestGameEntry {
  std::int16_t Value = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t Opponent = 0;      // team number of the opposing team
  std::int16_t GameNumber = 0;    // record of the game among the played games
  FixedText<2> Field7;
  bool operator==(const BestGameEntry&) const = default;
};

template <class Io>
void Fields(Io& io, BestGameEntry& r) {
  io(r.Value, r.Month, r.Day, r.Opponent, r.GameNumber, r.Field7);
}

}  // namespace zephra::store

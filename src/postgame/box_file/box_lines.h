#pragma once

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::postgame {

// A box-score file: six records of this length in the league folder.
inline constexpr std::size_t kBoxRecordLength = 30000;
inline constexpr int kBoxRecordCount = 6;
// Each side's box keeps the first 25 players who took part, in roster-slot
// order; entry e of side s is box entry (s - 1) x 25 + e of the tables.
inline constexpr int kBoxEntriesPerSide = 25;
inline constexpr int kBoxEntries = 2 * kBoxEntriesPerSide;
constexpr int BoxEntry(int side, int e) { return (side - 1) * kBoxEntriesPerSide + e; }

// A batting line of one game, every counter a byte, in the order of the
// player file's batting line.
struct BoxStatLine {
  std::uint8_t AB = 0;
  std::uint8_t HR = 0;
  std::uint8_t Triples = 0;
  std::uint8_t Doubles = 0;
  std::uint8_t H = 0;
  std::uint8_t BB = 0;
  std::uint8_t K = 0;
  std::uint8_t RBI = 0;
  std::uint8_t IBB = 0;
  std::uint8_t HBP = 0;
  std::uint8_t SH = 0;
  std::uint8_t SF = 0;
  bool operator==(const BoxStatLine&) const = default;
};

template <class Io>
void Fields(Io& io, BoxStatLine& r) {
  io(r.AB, r.HR, r.Triples, r.Doubles, r.H, r.BB, r.K, r.RBI, r.IBB, r.HBP, r.SH, r.SF);
}

// The running and extra batting counters of one game.
struct BoxBattingExtra {
  std::uint8_t G = 0;
  std::uint8_t R = 0;
  std::uint8_t SB = 0;
  std::uint8_t CS = 0;
  std::uint8_t GrandSlams = 0;
  std::uint8_t GIDP = 0;
  bool operator==(const BoxBattingExtra&) const = default;
};

template <class Io>
void Fields(Io& io, BoxBattingExtra& r) {
  io(r.G, r.R, r.SB, r.CS, r.GrandSlams, r.GIDP);
}

// The pitching line of one game.
struct BoxExtraLine {
  std::uint8_t G = 0;
  std::uint8_t GS = 0;
  std::uint8_t LastPitcher = 0;  // 1 when he was the last pitcher his side used
  std::uint8_t CG = 0;
  store::SpareBytes<1> Unused4;
  std::uint8_t SvOpp = 0;
  std::uint8_t Hold = 0;
  store::SpareBytes<3> Unused7;
  std::uint8_t ER = 0;
  std::uint8_t R = 0;
  std::uint8_t ShO = 0;
  std::uint8_t WP = 0;
  std::uint8_t BK = 0;
  std::uint8_t BF = 0;
  std::uint8_t Outs = 0;
  bool operator==(const BoxExtraLine&) const = default;
};

template <class Io>
void Fields(Io& io, BoxExtraLine& r) {
  io(r.G, r.GS, r.LastPitcher, r.CG, r.Unused4, r.SvOpp, r.Hold, r.Unused7, r.ER, r.R, r.ShO, r.WP, r.BK, r.BF,
     r.Outs);
}

// The fielding line of one game at one position. At position 9 the triple
// plays byte holds the pitcher's double plays induced instead.
struct BoxFieldingEntry {
  std::uint8_t G = 0;
  std::uint8_t PO = 0;
  std::uint8_t A = 0;
  std::uint8_t E = 0;
  std::uint8_t DP = 0;
  std::uint8_t TP = 0;
  std::uint8_t Great = 0;
  bool operator==(const BoxFieldingEntry&) const = default;
};

template <class Io>
void Fields(Io& io, BoxFieldingEntry& r) {
  io(r.G, r.PO, r.A, r.E, r.DP, r.TP, r.Great);
}

}  // namespace zephra::postgame

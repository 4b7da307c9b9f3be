#pragma once

// A player's statistics against each opposing team: the record of
// "BBPlayer3", parallel to "BBPLAYER". Every table has one entry per
// opponent index (see OpponentIndex in team_numbers.h). The packed record
// (9321 bytes) is shorter than its 10000-byte slot.

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kPlayerFile3[] = "BBPlayer3";
inline constexpr std::size_t kPlayerRecord3Length = 10000;

struct PlayerRecord3 {
  template <class T>
  using Table = Array1<T, 1, 120>;
  std::uint8_t TablesStamp = 0;  // 91 once built from the older tables
  Table<std::uint8_t> OppGames;
  Table<std::int16_t> OppAB;
  Table<std::uint8_t> OppH;
  Table<std::uint8_t> OppDoubles;
  Table<std::uint8_t> OppTriples;
  Table<std::uint8_t> OppHR;
  Table<std::uint8_t> OppRBI;
  Table<std::uint8_t> OppR;
  Table<std::uint8_t> OppSB;
  Table<std::uint8_t> OppCS;
  Table<std::uint8_t> OppBB;
  Table<std::uint8_t> OppK;
  Table<std::uint8_t> OppHBP;
  Table<std::uint8_t> OppSH;
  Table<std::uint8_t> OppSF;
  Table<std::uint8_t> OppPitchedGames;
  Table<std::int16_t> OppABAgainst;
  Table<std::uint8_t> OppHAllowed;
  Table<std::uint8_t> OppDoublesAllowed;
  Table<std::uint8_t> OppTriplesAllowed;
  Table<std::uint8_t> OppHRAllowed;
  Table<std::uint8_t> OppER;
  Table<std::uint8_t> OppRAllowed;
  Table<std::uint8_t> OppBBAllowed;
  Table<std::uint8_t> OppKPitched;
  Table<std::uint8_t> OppW;
  Table<std::uint8_t> OppL;
  Table<std::uint8_t> OppSv;
  Table<std::int16_t> OppOuts;  // innings x 3
  Table<std::uint8_t> OppHBPAllowed;
  Table<std::uint8_t> OppSHAllowed;
  Table<std::uint8_t> OppSFAllowed;
  Table<std::uint8_t> OppGS;
  SpareBytes<5000> Field4321;
};

template <class Io>
void Fields(Io& io, PlayerRecord3& r) {
  io(r.TablesStamp, r.OppGames, r.OppAB, r.OppH, r.OppDoubles, r.OppTriples, r.OppHR, r.OppRBI, r.OppR, r.OppSB,
     r.OppCS, r.OppBB, r.OppK, r.OppHBP, r.OppSH, r.OppSF);
  io(r.OppPitchedGames, r.OppABAgainst, r.OppHAllowed, r.OppDoublesAllowed, r.OppTriplesAllowed, r.OppHRAllowed,
     r.OppER, r.OppRAllowed, r.OppBBAllowed, r.OppKPitched, r.OppW, r.OppL, r.OppSv, r.OppOuts, r.OppHBPAllowed,
     r.OppSHAllowed, r.OppSFAllowed, r.OppGS, r.Field4321);
}

}  // namespace zephra::store

#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kCareerFilePrefix[] = "Career-";
inline constexpr int kCareerRecordLength = 1200;
inline constexpr int kCareerRecordBytes = 1041;
inline constexpr int kFirstCareerSeason = 1870;
inline constexpr int kLastCareerSeason = 2100;

// One player's career in an encyclopedia's career file: the sums of his
// seasons, in the first 1041 bytes of a 1200-byte slot. Names come first
// name first, unlike the player record.
struct CareerRecord {
  FixedText<15> FirstName;
  FixedText<15> LastName;
  FixedText<15> ThirdName;
  std::int16_t BirthYear = 0;  // 0 when none is known
  FixedText<1> Bats;
  FixedText<1> Throws;
  std::int32_t Games = 0;
  std::int32_t AtBats = 0;
  std::int32_t Hits = 0;
  std::int16_t Doubles = 0;
  std::int16_t Triples = 0;
  std::int16_t HomeRuns = 0;
  std::int32_t Walks = 0;
  std::int32_t Strikeouts = 0;
  std::int16_t SacrificeHits = 0;
  std::int16_t SacrificeFlies = 0;
  std::int32_t RunsBattedIn = 0;
  std::int32_t Runs = 0;
  std::int16_t StolenBases = 0;
  std::int16_t CaughtStealing = 0;
  std::int32_t HitByPitch = 0;
  std::int16_t GroundedIntoDoublePlays = 0;
  std::int32_t PitchingGames = 0;
  std::int32_t GamesStarted = 0;
  std::int32_t Outs = 0;  // outs recorded as a pitcher
  std::int16_t Wins = 0;
  std::int16_t Losses = 0;
  std::int16_t Saves = 0;
  std::int16_t CompleteGames = 0;
  std::int16_t Shutouts = 0;
  std::int32_t HitsAllowed = 0;
  std::int32_t AtBatsAgainst = 0;
  std::int16_t DoublesAllowed = 0;
  std::int16_t TriplesAllowed = 0;
  std::int16_t HomeRunsAllowed = 0;
  std::int32_t WalksAllowed = 0;
  std::int32_t StrikeoutsPitching = 0;
  std::int16_t SacrificeHitsAllowed = 0;
  std::int16_t SacrificeFliesAllowed = 0;
  std::int32_t RunsBattedInAgainst = 0;
  std::int32_t RunsAllowed = 0;
  std::int32_t EarnedRuns = 0;
  std::int16_t HitBatsmen = 0;
  std::int16_t IntentionalWalksAllowed = 0;
  Array1<std::int16_t, 1, 9> FieldingGames{};
  Array1<std::int16_t, 1, 9> FieldingErrors{};
  Array1<std::int16_t, 1, 9> DoublePlays{};
  Array1<std::int16_t, 1, 9> TriplePlays{};
  Array1<std::int16_t, 1, 9> Putouts{};
  Array1<std::int16_t, 1, 9> Assists{};
  Array1<std::int16_t, 1, 9> GreatPlays{};
  Array1<std::int16_t, 1, 9> FieldingStarts{};
  std::int16_t PassedBalls = 0;
  std::uint8_t CheckByte = 0;  // 99 when TeamCode was written
  FixedText<3> TeamCode;       // blank on every career the encyclopedia builds
  std::uint8_t PlayoffMark = 0;  // 251 on a career of playoff games
  std::uint8_t RecordMark = 0;   // 222 once the counters below are kept
  std::int16_t BattersFaced = 0;
  std::int16_t PitchingExtra = 0;
  std::int16_t WildPitches = 0;
  std::int16_t Balks = 0;
  std::int16_t IntentionalWalks = 0;
  Array1<std::int16_t, 1, 9> PoorPlays{};
  Array1<std::int32_t, 1, 9> FieldOuts{};
  std::uint8_t LayoutMark = 0;  // 77 once the season table is kept
  // Per season its at-bats plus outs recorded; 0 for a season not in the career.
  Array1<std::int16_t, kFirstCareerSeason, kLastCareerSeason> Seasons{};
  std::uint8_t ReachedOnInterference = 0;
  SpareBytes<200> Reserved841;
};

template <class Io>
void Fields(Io& io, CareerRecord& r) {
  io(r.FirstName, r.LastName, r.ThirdName, r.BirthYear, r.Bats, r.Throws, r.Games, r.AtBats, r.Hits, r.Doubles,
     r.Triples, r.HomeRuns, r.Walks, r.Strikeouts, r.SacrificeHits, r.SacrificeFlies, r.RunsBattedIn, r.Runs,
     r.StolenBases, r.CaughtStealing, r.HitByPitch, r.GroundedIntoDoublePlays);
  io(r.PitchingGames, r.GamesStarted, r.Outs, r.Wins, r.Losses, r.Saves, r.CompleteGames, r.Shutouts, r.HitsAllowed,
     r.AtBatsAgainst, r.DoublesAllowed, r.TriplesAllowed, r.HomeRunsAllowed, r.WalksAllowed, r.StrikeoutsPitching,
     r.SacrificeHitsAllowed, r.SacrificeFliesAllowed, r.RunsBattedInAgainst, r.RunsAllowed, r.EarnedRuns,
     r.HitBatsmen, r.IntentionalWalksAllowed);
  io(r.FieldingGames, r.FieldingErrors, r.DoublePlays, r.TriplePlays, r.Putouts, r.Assists, r.GreatPlays,
     r.FieldingStarts, r.PassedBalls, r.CheckByte, r.TeamCode, r.PlayoffMark, r.RecordMark);
  io(r.BattersFaced, r.PitchingExtra, r.WildPitches, r.Balks, r.IntentionalWalks, r.PoorPlays, r.FieldOuts,
     r.LayoutMark, r.Seasons, r.ReachedOnInterference, r.Reserved841);
}

}  // namespace zephra::store

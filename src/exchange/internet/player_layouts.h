/*
 * Lays out the payloads of seven messages with four field tables. Messages of the same shape share
 * a table and differ in their tag, so a change to a shared table alters both messages. Offsets
 * count from the first byte after the tag, and element numbers from 0.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/playoff_stats_record.h"

// The players' records and counters the host sends after each play, and
// the pitch-count limits of the game start ("TIRED").
namespace zephra::exchange {

enum class PlayerRecordsField { Player, Player2 };
enum class PlayoffLineField { PlayoffStats };
enum class FieldBaseRunField {
  FieldingLines, Runs, RunsBattedIn, BattingSide, FieldingSide, EarnedRuns, RunsAllowed, Padding,
};
enum class TiredField { EstimatedPitchCount, PitchLimitToday, EstimatedPitchCountFlag };

// One fielding line's image: where each of its counters lies, one byte
// each but putouts and assists (16-bit); its last byte carries nothing.
inline constexpr std::size_t kFieldingLineImage = 10;
namespace fielding_line {
inline constexpr std::size_t kGames = 0;
// Two bytes, so the next counter starts at 3; assists likewise fill 3 and 4.
inline constexpr std::size_t kPutouts = 1;
inline constexpr std::size_t kAssists = 3;
inline constexpr std::size_t kErrors = 5;
inline constexpr std::size_t kDoublePlays = 6;
inline constexpr std::size_t kTriplePlays = 7;
inline constexpr std::size_t kGreatPlays = 8;
}  // namespace fielding_line

namespace player_fields {

// The second image starts where the first ends, so its offset follows the first record's length.
// Both together have to fit the 6200 payload bytes of a 6220-byte message.
inline constexpr std::array<WireField, 2> kRecords = {{
    ImageField(PlayerRecordsField::Player, "SidePlayers", 0, store::kPlayerRecordLength),
    ImageField(PlayerRecordsField::Player2, "SidePlayers2", store::kPlayerRecordLength, store::kPlayerRecord2Length),
}};
static_assert(InFieldOrder(kRecords));

inline constexpr std::array<WireField, 1> kPlayoff = {{
    ImageField(PlayoffLineField::PlayoffStats, "SidePlayoffStats", 0, store::kPlayoffStatsRecordLength),
}};
static_assert(InFieldOrder(kPlayoff));

// The indexes flatten several subscripts. For Runs, s = 3, d = 2, p = 100 gives 200 + 100 + 99 =
// 399, the last element, at byte 599; RunsBattedIn with h = 2 adds 400 and ends at byte 1399. An
// EarnedRuns or RunsAllowed value of 20 is dropped by FieldReader::Number.
inline constexpr std::array<WireField, 8> kFieldBaseRun = {{
    ImageField(FieldBaseRunField::FieldingLines, "FieldingLines", 0, kFieldingLineImage).Times(20),  // 10(s-2)+(k-1)
    ByteField(FieldBaseRunField::Runs, "Runs", 200).Times(400),  // 200(s-2)+100(d-1)+(p-1)
    ByteField(FieldBaseRunField::RunsBattedIn, "RunsBattedIn", 600).Times(800),  // 400(h-1)+ the same
    ByteField(FieldBaseRunField::BattingSide, "BattingSide", 1400),
    ByteField(FieldBaseRunField::FieldingSide, "FieldingSide", 1401).In(1, 2),
    ByteField(FieldBaseRunField::EarnedRuns, "EarnedRuns", 1402).Times(100).In(0, 19),
    ByteField(FieldBaseRunField::RunsAllowed, "RunsAllowed", 1502).Times(100).In(0, 19),
    // Behind the record's 1602 bytes: no meaning, "*" from the host.
    ImageField(FieldBaseRunField::Padding, "Padding", 1602, 4698),
}};
static_assert(InFieldOrder(kFieldBaseRun));

// The three tables share one index: d = 2, p = 1 is element 100, found at bytes 200, 600 and 900.
inline constexpr std::array<WireField, 3> kTired = {{
    ShortField(TiredField::EstimatedPitchCount, "EstimatedPitchCount", 0).Times(200),  // 100(d-1)+(p-1)
    ShortField(TiredField::PitchLimitToday, "PitchLimitToday", 400).Times(200),
    ByteField(TiredField::EstimatedPitchCountFlag, "EstimatedPitchCountFlag", 800).Times(200),
}};
static_assert(InFieldOrder(kTired));

}  // namespace player_fields

inline constexpr WireLayout<PlayerRecordsField> kBatterMessage{Tag::Batter, 6220, player_fields::kRecords};
inline constexpr WireLayout<PlayerRecordsField> kPitcherMessage{Tag::Pitcher, 6220, player_fields::kRecords};
inline constexpr WireLayout<PlayoffLineField> kBatterPlayoffMessage{Tag::BatterPlayoff, 520, player_fields::kPlayoff};
inline constexpr WireLayout<PlayoffLineField> kPitcherPlayoffMessage{Tag::PitcherPlayoff, 520, player_fields::kPlayoff};
// Padding ends at 1602 + 4698 = 6300, which with the tag makes 6320.
inline constexpr WireLayout<FieldBaseRunField> kNetFieldBaseRunRecord{Tag::FieldBaseRun, 6320,
                                                                      player_fields::kFieldBaseRun};
inline constexpr WireLayout<FieldBaseRunField> kNetFieldBaseRunPlayoffRecord{Tag::FieldBaseRunPlayoff, 6320,
                                                                             player_fields::kFieldBaseRun};
// The fields fill the payload exactly: 800 + 200 flags + 20 for the tag = 1020.
inline constexpr WireLayout<TiredField> kTiredMessage{Tag::Tired, 1020, player_fields::kTired};

}  // namespace zephra::exchange

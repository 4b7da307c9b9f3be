/*
 * Describes, byte by byte, the fixed-length messages that carry a whole game to the remote before
 * play. Each enum names the fields of one message, a constexpr table gives their offsets from the
 * end of the 20-byte tag, and a WireLayout joins the table to a tag and the whole length. Repeated
 * fields are flat arrays, and the formula beside a row turns side and slot, counted from 1, into
 * an element. Both machines have to hold the same tables, since no offsets travel with the data.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"
#include "game/parts/game_counts.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/state/sides.h"

// The game start's messages from the host: the rules, the game's set-up,
// the two teams, every rostered player, the playoff lines, the managers,
// the pre-game play-by-play and each side's scoresheet cells.
namespace zephra::exchange {

enum class RulesField { Rules };
// Many of these names recur in GameStateField with other shapes: GameEntryCodes has 200 elements
// here and 303 there, WindSpeed one byte here and two there. An index or width can't be carried
// over from one message to the other.
enum class GameDataField {
  SideTeam, RemoteSide, HostSide, UseDHThisGame, CurrentPark, ParkImageKind, ParkImageEra, CurrentMonth, CurrentDay,
  Inning, Outs, RestoringGame, Temperature, WindSpeed, WindDirection, Precipitation, GameType, DesignatedHitterSpot,
  BattingOrder, BattingOrderPosition, Fielders, CurrentYear, PitchersUsed, GameEntryCodes, PitchersUsedCount,
  BattingSide, FieldingSide, SideMarker, BattingSpot, RunnerOnBase, UsedInGame, ShowEstimatedPitchCounts, DayNight,
  HideRealStats,
};
enum class TeamGameDataField { Teams };
enum class PlayerGameDataField { Player, Player2, Side, Slot };
enum class PlayerPlayoffDataField { PlayoffStats };
enum class ManagerField { Manager };
enum class PreGameLinesField { PitchLogCount, PitchLog };
enum class AtBatTextField { Side, ScoresheetCells, Reserved };

// The pitch log entries the game start carries, whatever the count.
inline constexpr int kPitchLogSent = 220;
namespace game_start_fields {

constexpr int kLastSlot = store::kRosterSlots;
// Bounds PitchersUsedCount and, with an element 0 in each side's row, gives the 21 elements per
// side of PitchersUsed.
constexpr int kLastPitcherSent = 20;
constexpr int kLastInning = 50;

inline constexpr std::array<WireField, 1> kRules = {{ImageField(RulesField::Rules, "LeagueRules", 0, 10000)}};
static_assert(InFieldOrder(kRules));

// Elements are found by formula: side 2, slot 5 of GameEntryCodes is 100 + 4 = 104, at byte 266,
// and side 2, pitcher 3 of PitchersUsed is 21 + 3 = 24, at byte 144. No field covers bytes 110 to
// 117 or 572 to 573, so the offsets after them are not the sum of the widths before. The last
// field ends at 577 of a 1000-byte payload.
inline constexpr std::array<WireField, 34> kGameData = {{
    ByteField(GameDataField::SideTeam, "SideTeam", 0).Times(2).In(1, store::kMaxTeamNumber),
    ByteField(GameDataField::RemoteSide, "RemoteSide", 2).In(1, 2),
    ByteField(GameDataField::HostSide, "HostSide", 3).In(1, 2),
    TextField(GameDataField::UseDHThisGame, "UseDHThisGame", 4, 1),
    ShortField(GameDataField::CurrentPark, "CurrentPark", 5),
    ByteField(GameDataField::ParkImageKind, "ParkImageKind", 7).In(0, 2),
    ByteField(GameDataField::ParkImageEra, "ParkImageEra", 8),
    ByteField(GameDataField::CurrentMonth, "CurrentMonth", 9).In(1, 12),
    ByteField(GameDataField::CurrentDay, "CurrentDay", 10).In(1, 31),
    ByteField(GameDataField::Inning, "Inning", 11).In(1, kLastInning),
    ByteField(GameDataField::Outs, "Outs", 12).In(0, 3),
    TextField(GameDataField::RestoringGame, "RestoringGame", 13, 1),
    ShortField(GameDataField::Temperature, "Temperature", 14),
    ByteField(GameDataField::WindSpeed, "WindSpeed", 16),
    TextField(GameDataField::WindDirection, "WindDirection", 17, 15),
    TextField(GameDataField::Precipitation, "Precipitation", 32, 15),
    TextField(GameDataField::GameType, "GameType", 47, 1),
    ByteField(GameDataField::DesignatedHitterSpot, "DesignatedHitterSpot", 48).Times(2).In(1, game::kLineupSpots),
    ByteField(GameDataField::BattingOrder, "BattingOrder", 50).Times(20).In(0, kLastSlot),  // 10(s-1)+(k-1)
    ByteField(GameDataField::BattingOrderPosition, "BattingOrderPosition", 70).Times(20).In(0, 12),
    ByteField(GameDataField::Fielders, "Fielders", 90).Times(20).In(0, kLastSlot),
    ShortField(GameDataField::CurrentYear, "CurrentYear", 118).In(1800, 2200),
    ByteField(GameDataField::PitchersUsed, "PitchersUsed", 120).Times(42).In(0, kLastSlot),  // 21(s-1)+n
    ByteField(GameDataField::GameEntryCodes, "GameEntryCodes", 162).Times(200),  // 100(s-1)+(p-1)
    ByteField(GameDataField::PitchersUsedCount, "PitchersUsedCount", 362).Times(2).In(0, kLastPitcherSent),
    ByteField(GameDataField::BattingSide, "BattingSide", 364).In(1, 2),
    ByteField(GameDataField::FieldingSide, "FieldingSide", 365).In(1, 2),
    // The value 2, which no receiver reads.
    ByteField(GameDataField::SideMarker, "SideMarker", 366),
    ByteField(GameDataField::BattingSpot, "BattingSpot", 367).Times(2).In(1, game::kLineupSpots),
    ByteField(GameDataField::RunnerOnBase, "RunnerOnBase", 369).Times(3),
    ByteField(GameDataField::UsedInGame, "UsedInGame", 372).Times(200).In(0, 1),
    ByteField(GameDataField::ShowEstimatedPitchCounts, "ShowEstimatedPitchCounts", 574).In(0, 1),
    TextField(GameDataField::DayNight, "DayNight", 575, 1),
    ByteField(GameDataField::HideRealStats, "HideRealStats", 576).In(0, 1),
}};
static_assert(InFieldOrder(kGameData));

inline constexpr std::array<WireField, 1> kTeams = {{
    ImageField(TeamGameDataField::Teams, "Teams", 0, store::kTeamRecordLength).Times(2),
}};
static_assert(InFieldOrder(kTeams));

// Player2 starts where the player record ends, but Side and Slot stand at fixed offsets, so the
// two records together may take at most 6200 bytes. Each message names its own side and slot, so a
// player can be placed without counting the messages before it.
inline constexpr std::array<WireField, 4> kPlayer = {{
    ImageField(PlayerGameDataField::Player, "SidePlayers", 0, store::kPlayerRecordLength),
    ImageField(PlayerGameDataField::Player2, "SidePlayers2", store::kPlayerRecordLength, store::kPlayerRecord2Length),
    DigitsField(PlayerGameDataField::Side, "Side", 6200, 3).In(1, 2),
    DigitsField(PlayerGameDataField::Slot, "Slot", 6203, 3).In(1, kLastSlot),
}};
static_assert(InFieldOrder(kPlayer));

// Side 2, slot 3 is element 102. The payload is 100000 bytes for 200 records, which leaves at most
// 500 bytes for each.
inline constexpr std::array<WireField, 1> kPlayoff = {{
    ImageField(PlayerPlayoffDataField::PlayoffStats, "SidePlayoffStats", 0, store::kPlayoffStatsRecordLength)
        .Times(2 * kLastSlot),  // 100(s-1)+(p-1)
}};
static_assert(InFieldOrder(kPlayoff));

// Has no side field: the two manager messages share this table and differ only in their tag.
inline constexpr std::array<WireField, 1> kManager = {{
    ImageField(ManagerField::Manager, "Manager", 0, store::kManagerRecordLength),
}};
static_assert(InFieldOrder(kManager));

// All 220 entries travel, so the length is the same for a count of 5 or 220. They have 32000 - 2
// bytes to fit in, at most 145 each.
inline constexpr std::array<WireField, 2> kPreGameLines = {{
    ShortField(PreGameLinesField::PitchLogCount, "PitchLogCount", 0),
    ImageField(PreGameLinesField::PitchLog, "PitchLog", 2, kPitchLogImage).Times(kPitchLogSent),
}};
static_assert(InFieldOrder(kPreGameLines));

// One message covers one side, given in byte 0, so s in the formula runs to 100 here instead of
// meaning a side. With k = 3 and s = 5 the element is 204, at byte 1 + 204 x 20 = 4081. The 1400
// cells end at 28001, where Reserved fills the payload up to 32000.
inline constexpr std::array<WireField, 3> kAtBatText = {{
    ByteField(AtBatTextField::Side, "Side", 0).In(1, 2),
    TextField(AtBatTextField::ScoresheetCells, "ScoresheetCells", 1, 20).Times(1400),  // 100(k-1)+(s-1)
    TextField(AtBatTextField::Reserved, "Reserved", 28001, 3999),
}};
static_assert(InFieldOrder(kAtBatText));

}  // namespace game_start_fields

inline constexpr WireLayout<RulesField> kRulesMessage{Tag::Rules, 10020, game_start_fields::kRules};
inline constexpr WireLayout<GameDataField> kNetGameDataRecord{Tag::GameData, 1020, game_start_fields::kGameData};
inline constexpr WireLayout<TeamGameDataField> kTeamGameDataMessage{Tag::TeamGameData, 2020, game_start_fields::kTeams};
inline constexpr WireLayout<PlayerGameDataField> kPlayerGameDataMessage{Tag::PlayerGameData, 6226,
                                                                        game_start_fields::kPlayer};
inline constexpr WireLayout<PlayerPlayoffDataField> kPlayerPlayoffDataMessage{Tag::PlayerPlayoffData, 100020,
                                                                              game_start_fields::kPlayoff};
inline constexpr WireLayout<ManagerField> kManager1Message{Tag::Manager1, 20020, game_start_fields::kManager};
inline constexpr WireLayout<ManagerField> kManager2Message{Tag::Manager2, 20020, game_start_fields::kManager};
inline constexpr WireLayout<PreGameLinesField> kNetPreGameLinesRecord{Tag::PreGamePbpLines, 32020,
                                                                      game_start_fields::kPreGameLines};
inline constexpr WireLayout<AtBatTextField> kNetAtBatTextRecord{Tag::AbText, 32020, game_start_fields::kAtBatText};

}  // namespace zephra::exchange

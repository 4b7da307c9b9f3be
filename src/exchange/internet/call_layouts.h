/*
 * Describes where each value of the lineup, play call and play box messages lies, as tables of
 * offsets, widths, repeat counts and allowed ranges. Each enum names the values of one message,
 * its table places them, and the WireLayout at the end joins the table to a tag and a message
 * length. The enumerators and the table entries stand in the same order, so an enumerator's number
 * is also its index in the table. Offsets are written out by hand and some leave gaps, so a new
 * entry must not overlap its neighbours.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"

// The managers' decisions: "LINEUP" either way, "PLAYCALL" from the remote
// and "PLAYBOX" from the host.
namespace zephra::exchange {

// A new enumerator needs a table entry at the same position and a larger array size in kLineup.
enum class LineupField {
  BattingOrder, BattingOrderPosition, Fielders, BullpenStatus, GameEntryCodes, PitchersUsedCount, PitchersUsed,
  DesignatedHitterSpot, RunnerOnBase, CancelLineupMarker, PendingEntryCode, PitcherDHSpot, PinchRunnerSpot,
  PinchHitterIn, UsedBlockMarker, UsedInGame,
};

enum class PlayCallField {
  PlayCall, InfieldAlignment, PickoffBase, FirstBaseHoldMode, NoThrow, SqueezeKind, OutfieldAlignment,
};

enum class PlayBoxField {
  CallingSide, BattingSide, FieldingSide, InfieldAlignment, PitchesThrown, PitcherBallsThrown, BasePercent,
  FirstBaseHoldMode, BullpenWarmUp, RosterLimit, SeptemberRosterLimit, PlayoffRosterLimit, PitchByPitchMode,
  PickoffThrowCount, PlayoffGame, Balls, Strikes, DoubleSwitchMarks, OutfieldAlignment, MoundTrips,
  MinimumBattersFaced, RainChance, HideRealStats, Reserved,
};

namespace call_fields {

// Two-sided lists are laid end to end, s being the side from 1. For BullpenStatus, side 2 and p =
// 5 give 101 + 5 = 106, so byte 30 + 106 = 136; p may be 0 there, which is why a side takes 101
// bytes. GameEntryCodes counts p from 1: side 2, p = 1 gives 100, so byte 332. PitchersUsed with
// side 2, n = 3 gives 22, so byte 456. Byte 481 belongs to no field.
inline constexpr std::array<WireField, 16> kLineup = {{
    ByteField(LineupField::BattingOrder, "BattingOrder", 0).Times(10),
    ByteField(LineupField::BattingOrderPosition, "BattingOrderPosition", 10).Times(10),
    ByteField(LineupField::Fielders, "Fielders", 20).Times(10),
    ByteField(LineupField::BullpenStatus, "BullpenStatus", 30).Times(202),  // 101(s-1)+p
    ByteField(LineupField::GameEntryCodes, "GameEntryCodes", 232).Times(200),  // 100(s-1)+(p-1)
    ByteField(LineupField::PitchersUsedCount, "PitchersUsedCount", 432).Times(2),
    ByteField(LineupField::PitchersUsed, "PitchersUsed", 434).Times(40),  // 20(s-1)+(n-1)
    ByteField(LineupField::DesignatedHitterSpot, "DesignatedHitterSpot", 474).In(1, 10),
    ByteField(LineupField::RunnerOnBase, "RunnerOnBase", 475).Times(3),
    TextField(LineupField::CancelLineupMarker, "CancelLineupMarker", 478, 1).Times(2),
    ByteField(LineupField::PendingEntryCode, "PendingEntryCode", 480),
    ByteField(LineupField::PitcherDHSpot, "PitcherDHSpot", 482).Times(2).In(0, 10),
    ByteField(LineupField::PinchRunnerSpot, "PinchRunnerSpot", 484).In(0, 10),
    ByteField(LineupField::PinchHitterIn, "PinchHitterIn", 485),
    // 99: the block of used players below is there.
    ByteField(LineupField::UsedBlockMarker, "UsedBlockMarker", 486),
    ByteField(LineupField::UsedInGame, "UsedInGame", 487).Times(100),
}};
// Stops the build when the table fails the order check, before a misplaced entry can reach a
// message.
static_assert(InFieldOrder(kLineup));

// Bytes 35 to 234 belong to no field, so PickoffBase starts at 235 and not right behind the 15
// characters of InfieldAlignment.
inline constexpr std::array<WireField, 7> kPlayCall = {{
    TextField(PlayCallField::PlayCall, "PlayCall", 0, 20),
    TextField(PlayCallField::InfieldAlignment, "InfieldAlignment", 20, 15),
    ByteField(PlayCallField::PickoffBase, "PickoffBase", 235).In(0, 3),
    TextField(PlayCallField::FirstBaseHoldMode, "FirstBaseHoldMode", 236, 1),
    ByteField(PlayCallField::NoThrow, "NoThrow", 237),
    TextField(PlayCallField::SqueezeKind, "SqueezeKind", 238, 8),
    TextField(PlayCallField::OutfieldAlignment, "OutfieldAlignment", 246, 10),
}};
static_assert(InFieldOrder(kPlayCall));

// InfieldAlignment has 10 characters here but 15 in kPlayCall, so the two entries are not
// interchangeable. DoubleSwitchMarks holds nine bytes a side: side 2, k = 4 gives 9 + 3 = 12, so
// byte 49 + 12 = 61. Bytes 79 to 81 belong to no field.
inline constexpr std::array<WireField, 24> kPlayBox = {{
    TextField(PlayBoxField::CallingSide, "CallingSide", 0, 20),
    ByteField(PlayBoxField::BattingSide, "BattingSide", 20).In(1, 2),
    ByteField(PlayBoxField::FieldingSide, "FieldingSide", 21).In(1, 2),
    TextField(PlayBoxField::InfieldAlignment, "InfieldAlignment", 22, 10),
    ByteField(PlayBoxField::PitchesThrown, "PitchesThrown", 32).Times(2),
    ByteField(PlayBoxField::PitcherBallsThrown, "PitcherBallsThrown", 34).Times(2),
    ByteField(PlayBoxField::BasePercent, "BasePercent", 36).Times(3).In(0, 100),
    TextField(PlayBoxField::FirstBaseHoldMode, "FirstBaseHoldMode", 39, 1),
    ByteField(PlayBoxField::BullpenWarmUp, "BullpenWarmUp", 40),
    ByteField(PlayBoxField::RosterLimit, "RosterLimit", 41),
    ByteField(PlayBoxField::SeptemberRosterLimit, "SeptemberRosterLimit", 42),
    ByteField(PlayBoxField::PlayoffRosterLimit, "PlayoffRosterLimit", 43),
    ByteField(PlayBoxField::PitchByPitchMode, "PitchByPitchMode", 44).In(0, 1),
    ByteField(PlayBoxField::PickoffThrowCount, "PickoffThrowCount", 45),
    TextField(PlayBoxField::PlayoffGame, "PlayoffGame", 46, 1),
    ByteField(PlayBoxField::Balls, "Balls", 47).In(0, 3),
    ByteField(PlayBoxField::Strikes, "Strikes", 48).In(0, 2),
    ByteField(PlayBoxField::DoubleSwitchMarks, "DoubleSwitchMarks", 49).Times(18).In(0, 12),  // 9(s-1)+(k-1)
    TextField(PlayBoxField::OutfieldAlignment, "OutfieldAlignment", 67, 10),
    ByteField(PlayBoxField::MoundTrips, "MoundTrips", 77),
    ByteField(PlayBoxField::MinimumBattersFaced, "MinimumBattersFaced", 78),
    ByteField(PlayBoxField::RainChance, "RainChance", 82).In(0, 100),
    ByteField(PlayBoxField::HideRealStats, "HideRealStats", 83),
    // Not filled: blanks, as the rest of the payload.
    TextField(PlayBoxField::Reserved, "Reserved", 84, 135),
}};
static_assert(InFieldOrder(kPlayBox));

}  // namespace call_fields

// The length is more than the fields need: the last byte of UsedInGame is 487 + 99 = 586.
inline constexpr WireLayout<LineupField> kNetLineupRecord{Tag::Lineup, 670, call_fields::kLineup};
inline constexpr WireLayout<PlayCallField> kNetPlayCallRecord{Tag::PlayCall, 321, call_fields::kPlayCall};
inline constexpr WireLayout<PlayBoxField> kNetPlayBoxRecord{Tag::PlayBox, 337, call_fields::kPlayBox};

}  // namespace zephra::exchange

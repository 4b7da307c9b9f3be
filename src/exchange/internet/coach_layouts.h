/*
 * Lays out four messages of a play: the base coach's question, its one-character answer, the
 * chances of a matchup and the newest play line. Each enum is paired with a table in the same
 * order, and the WireLayout constants at the end bind each table to its tag and message length.
 * Numbers travel in different forms, as digits in the coach's question and as binary values in the
 * chances and the play line, so the kind of field matters as much as its offset.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"

// The small messages of the play step: the base coach's question and its
// answer, the matchup's chances and the newest play line.
namespace zephra::exchange {

enum class BaseCoachField {
  BaseCoachQuestion, DecidingSide, FielderPosition, BaseCoachRunnerSlot, HitLabelText, FirstAndThirdBothGo,
};
enum class BaseCoachChoiceField { BaseCoachAsked };
enum class ChanceGridField {
  HomeRunChance, TripleChance, DoubleChance, HitChance, WalkChance, StrikeoutChance, HitByPitchChance, StrikeChance,
  PitchByPitchMode,
};
enum class QuickPrintField {
  PlayLineCount, PlayLine, StretchSafeFlag, PlayMarkerCode, PlayEffectSounds, PlayCrowdSounds, PlayExtraSounds,
  PlayPathTop, PlayBallTop, RunnerTargetBase, PlayThrowTop, ThrowTargetBase, PlayFieldingGrade, Padding,
};

namespace coach_fields {

// The fields follow each other without gaps, so widening one moves those behind it: the slot takes
// three digits at 52 to 54, and HitLabelText starts at 55.
inline constexpr std::array<WireField, 6> kBaseCoach = {{
    TextField(BaseCoachField::BaseCoachQuestion, "BaseCoachQuestion", 0, 50),
    DigitsField(BaseCoachField::DecidingSide, "DecidingSide", 50, 1),
    DigitsField(BaseCoachField::FielderPosition, "FielderPosition", 51, 1),
    DigitsField(BaseCoachField::BaseCoachRunnerSlot, "BaseCoachRunnerSlot", 52, 3),
    TextField(BaseCoachField::HitLabelText, "HitLabelText", 55, 50),
    DigitsField(BaseCoachField::FirstAndThirdBothGo, "FirstAndThirdBothGo", 105, 1),
}};
static_assert(InFieldOrder(kBaseCoach));

inline constexpr std::array<WireField, 1> kBaseCoachChoice = {{
    TextField(BaseCoachChoiceField::BaseCoachAsked, "BaseCoachAsked", 0, 1),
}};
static_assert(InFieldOrder(kBaseCoachChoice));

// The doubles take eight bytes each. Bytes 56 to 63 belong to no field, so StrikeChance stands at
// 64 and not straight after HitByPitchChance.
inline constexpr std::array<WireField, 9> kChanceGrid = {{
    DoubleField(ChanceGridField::HomeRunChance, "HomeRunChance", 0),
    DoubleField(ChanceGridField::TripleChance, "TripleChance", 8),
    DoubleField(ChanceGridField::DoubleChance, "DoubleChance", 16),
    DoubleField(ChanceGridField::HitChance, "HitChance", 24),
    DoubleField(ChanceGridField::WalkChance, "WalkChance", 32),
    DoubleField(ChanceGridField::StrikeoutChance, "StrikeoutChance", 40),
    DoubleField(ChanceGridField::HitByPitchChance, "HitByPitchChance", 48),
    DoubleField(ChanceGridField::StrikeChance, "StrikeChance", 64),
    ByteField(ChanceGridField::PitchByPitchMode, "PitchByPitchMode", 72).In(0, 1),
}};
static_assert(InFieldOrder(kChanceGrid));

// Shorts take two bytes and longs four, so repeated longs step by four: the fifth PlayThrowTop is
// at 131 + 4 * 4 = 147, and the ninth ends at 166, just before ThrowTargetBase. The gaps at 42, 51
// to 62, 75 to 78 and 95 to 130 belong to no field and must be kept, or the later offsets no
// longer hold. PlayFieldingGrade is signed and can carry values below zero.
inline constexpr std::array<WireField, 14> kQuickPrint = {{
    ByteField(QuickPrintField::PlayLineCount, "PlayLineCount", 0),
    TextField(QuickPrintField::PlayLine, "PlayLines", 1, 40),
    TextField(QuickPrintField::StretchSafeFlag, "StretchSafeFlag", 41, 1),
    ShortField(QuickPrintField::PlayMarkerCode, "PlayMarkerCode", 43).In(0, 999),
    ShortField(QuickPrintField::PlayEffectSounds, "PlayEffectSounds", 45).In(0, 255),
    ShortField(QuickPrintField::PlayCrowdSounds, "PlayCrowdSounds", 47).In(0, 255),
    ShortField(QuickPrintField::PlayExtraSounds, "PlayExtraSounds", 49).In(0, 255),
    LongField(QuickPrintField::PlayPathTop, "PlayPathTop", 63).Times(3).In(1, 4),
    LongField(QuickPrintField::PlayBallTop, "PlayBallTop", 79).In(1, 4),
    LongField(QuickPrintField::RunnerTargetBase, "RunnerTargetBase", 83).Times(3),
    LongField(QuickPrintField::PlayThrowTop, "PlayThrowTop", 131).Times(9).In(1, 4),
    ByteField(QuickPrintField::ThrowTargetBase, "ThrowTargetBase", 167).In(0, 4),
    SignedByteField(QuickPrintField::PlayFieldingGrade, "PlayFieldingGrade", 168),
    // Behind the record's 169 bytes: no meaning, "*" from the host.
    ImageField(QuickPrintField::Padding, "Padding", 169, 331),
}};
static_assert(InFieldOrder(kQuickPrint));

}  // namespace coach_fields

// The length is 20 more than the end of the last field, 106 here; the same holds for the choice
// message (1 and 21) and the play line (500 and 520).
inline constexpr WireLayout<BaseCoachField> kBaseCoachMessage{Tag::BaseCoach, 126, coach_fields::kBaseCoach};
inline constexpr WireLayout<BaseCoachChoiceField> kBaseCoachChoiceMessage{Tag::BaseCoachChoice, 21,
                                                                          coach_fields::kBaseCoachChoice};
inline constexpr WireLayout<ChanceGridField> kNetChanceGridRecord{Tag::ChanceGrid, 220, coach_fields::kChanceGrid};
inline constexpr WireLayout<QuickPrintField> kNetQuickPrintRecord{Tag::QuickPrint, 520, coach_fields::kQuickPrint};

}  // namespace zephra::exchange

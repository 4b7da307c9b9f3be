/*
 * Describes the payload of one message as a table that both sides walk. PlayField names the
 * fields, kFields gives each its kind, offset, element count and accepted range, and
 * kNetPlayRecord ties the table to its tag and length. A FieldWriter built on that layout places
 * values at the listed offsets, and a FieldReader built on it finds them there again. Offsets
 * count from the first payload byte, after the 20-byte tag.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"
#include "store/state/sides.h"

// "PLAYBYPLAY": the play the host has shown, for the remote to show the
// same way. Per-line tables keep line k at element k (element 0 carries
// nothing); the animation points go as spot codes, line by line.
namespace zephra::exchange {

// The enumerators stand in the same order as the rows of kFields, from EditionYear to Padding. A
// new field needs its enumerator and its row at the same place, and the array's size of 81 raised
// with them.
enum class PlayField {
  EditionYear, PlayLineCount, PlayLines, ContinuationCode, DecidingSide, BallsBeforePitch, StrikesBeforePitch,
  PitchSpeed, Balls, Strikes, PlayMarkerCode, PlayThrowLeft, PlayThrowTop, PlayPathLeft, PlayPathTop, BatterHand,
  FielderPosition, ChanceResultCode, ResultCode, HitLocation, ThrowToCoverFlag, FielderCoversBase, RunnerOnBase,
  HitDepthDetail, HitDepth, BuntPhraseFlag, BattedBallType, DoubleKind, ErrorCodeText, PlayEffectSounds,
  PlayCrowdSounds, PlayExtraSounds, PlayCrowdVolumes, DisplayVideoChalkboard, BuntOn, PickoffAttempt, PlayBallLeft,
  PlayBallTop, BaseSituation, RainDelayOccurred, RunnerSafe, HitDistance, RunnerTargetBase, MarkedLines,
  HomeRunPlayLine, BallHangTime, BootFlag, PitchStrategy, RunnersGoing, RunnerGoing, DoublePlayRecorded, PopUpCode,
  PlayMarkerFlags, FoulErrorFlag, GameTimeHours, GameTimeMinutes, GameTimeMinutesText, PitchIncidentFlag1,
  PitchIncidentFlag2, PitchIncidentFlag3, SlideKind, PlayFieldingGrade, OutfieldAlignment, InfieldAlignment,
  OutsBeforePlay, ForcedPitchingChange, GrounderPhraseDone, ThrowTargetBase, UnassistedFlag, NoDoublesPhraseFlag,
  WallCatchChance, CollisionFlag, ErrorFielderSlot, InjuredPlayerSlot, InjuredPlayerSide, StealRunnerSlot,
  PlayEventFlagB, WeakGrounderFlag, FlyPhraseFlag, PlayEventFlagA, Padding,
};

// At most this many play lines travel; the host keeps its own count.
inline constexpr int kLinesSent = 40;
// The throw points and path points of one line.
inline constexpr int kThrowPointsSent = 9;
// The offsets in kFields are written out, not worked out from these counts. The throw tables take
// 40 * 9 * 2 = 720 bytes each, so PlayThrowLeft at 2522 ends where PlayThrowTop starts, at 3242.
// With 10 points it would need 800 bytes and run into that table, so a changed count means moving
// the offsets on both machines.
inline constexpr int kPathPointsSent = 4;

namespace play_fields {

using enum PlayField;
// Upper limit for the fields that carry a roster slot. Zero is accepted as well, so code that
// indexes by such a slot has to allow for it.
constexpr int kLastSlot = store::kRosterSlots;
// The 40 lines as an unsigned size for element counts; the int kLinesSent serves as a range limit.
constexpr std::size_t kLines = kLinesSent;
// These tables have 51 elements, more than the 40 lines sent. As bytes they fill 51 each, which is
// why the three sound tables start at 4757, 4808 and 4859; the volumes, 8 bytes each, run from
// 4910 up to 5318.
constexpr std::size_t kLineTable = kLines + 11;  // elements 0..50

// Element k of a field starts at its offset plus k widths: element 10 of PlayThrowLeft, row 1 and
// point 1 counted from 0, lies at 2522 + 10 * 2 = 2542. FieldReader::Number drops a value outside
// the In range and leaves the variable as it was, so a ThrowTargetBase of 5 changes nothing; Value
// does not apply the range. PlayFieldingGrade is a Short because it goes down to -9, which a Byte
// field would clamp to 0. Bytes between fields, such as 2 to 14, belong to no row, and neither
// walker reaches them through the table.
inline constexpr std::array<WireField, 81> kFields = {{
    ShortField(EditionYear, "EditionYear", 0),
    ByteField(PlayLineCount, "PlayLineCount", 15),
    TextField(PlayLines, "PlayLines", 16, 60).Times(kLines),
    TextField(ContinuationCode, "ContinuationCode", 2416, 20),
    ByteField(DecidingSide, "DecidingSide", 2436).In(0, 2),
    ByteField(BallsBeforePitch, "BallsBeforePitch", 2437).In(0, 4),
    ByteField(StrikesBeforePitch, "StrikesBeforePitch", 2438).In(0, 3),
    ByteField(PitchSpeed, "PitchSpeed", 2439),
    ByteField(Balls, "Balls", 2440).In(0, 4),
    ByteField(Strikes, "Strikes", 2441).In(0, 3),
    ShortField(PlayMarkerCode, "PlayMarkerCode", 2442).Times(kLines).In(0, 999),
    ShortField(PlayThrowLeft, "PlayThrowLeft", 2522).Times(kLines * kThrowPointsSent),
    ShortField(PlayThrowTop, "PlayThrowTop", 3242).Times(kLines * kThrowPointsSent).In(1, 4),
    ShortField(PlayPathLeft, "PlayPathLeft", 3962).Times(kLines * kPathPointsSent),
    ShortField(PlayPathTop, "PlayPathTop", 4282).Times(kLines * kPathPointsSent).In(1, 4),
    ByteField(BatterHand, "BatterHand", 4602).In(1, 2),
    ByteField(FielderPosition, "FielderPosition", 4603).In(0, 10),
    TextField(ChanceResultCode, "ChanceResultCode", 4604, 30),
    TextField(ResultCode, "ResultCode", 4634, 30),
    ShortField(HitLocation, "HitLocation", 4664).In(0, 999),
    TextField(ThrowToCoverFlag, "ThrowToCoverFlag", 4666, 1),
    TextField(FielderCoversBase, "FielderCoversBase", 4667, 1),
    ByteField(RunnerOnBase, "RunnerOnBase", 4668).Times(7),
    TextField(HitDepthDetail, "HitDepthDetail", 4680, 2),
    TextField(HitDepth, "HitDepth", 4682, 2),
    ByteField(BuntPhraseFlag, "BuntPhraseFlag", 4684),
    TextField(BattedBallType, "BattedBallType", 4685, 15),
    TextField(DoubleKind, "DoubleKind", 4700, 15),
    TextField(ErrorCodeText, "ErrorCodeText", 4755, 2),
    ByteField(PlayEffectSounds, "PlayEffectSounds", 4757).Times(kLineTable),
    ByteField(PlayCrowdSounds, "PlayCrowdSounds", 4808).Times(kLineTable),
    ByteField(PlayExtraSounds, "PlayExtraSounds", 4859).Times(kLineTable),
    DoubleField(PlayCrowdVolumes, "PlayCrowdVolumes", 4910).Times(kLineTable),
    ByteField(DisplayVideoChalkboard, "DisplayVideoChalkboard", 5733),
    TextField(BuntOn, "BuntOn", 5789, 1),
    TextField(PickoffAttempt, "PickoffAttempt", 5790, 1),
    ShortField(PlayBallLeft, "PlayBallLeft", 5791).Times(kLines),
    ShortField(PlayBallTop, "PlayBallTop", 5871).Times(kLines).In(1, 4),
    TextField(BaseSituation, "BaseSituation", 5951, 3),
    ByteField(RainDelayOccurred, "RainDelayOccurred", 5954),
    TextField(RunnerSafe, "RunnerSafe", 5957, 1),
    ShortField(HitDistance, "HitDistance", 5958).In(0, 999),
    ByteField(RunnerTargetBase, "RunnerTargetBase", 5960).Times(5).In(0, 4),
    ByteField(MarkedLines, "MarkedLines", 5966).Times(3).In(0, kLinesSent),
    ByteField(HomeRunPlayLine, "HomeRunPlayLine", 5970).In(0, kLinesSent),
    DoubleField(BallHangTime, "BallHangTime", 5988),
    ByteField(BootFlag, "BootFlag", 5996),
    TextField(PitchStrategy, "PitchStrategy", 6007, 10),
    TextField(RunnersGoing, "RunnersGoing", 6017, 1),
    TextField(RunnerGoing, "RunnerGoing", 6018, 1).Times(4),
    TextField(DoublePlayRecorded, "DoublePlayRecorded", 6023, 1),
    ByteField(PopUpCode, "PopUpCode", 6028),
    ByteField(PlayMarkerFlags, "PlayMarkerFlags", 6032).Times(kLines + 1),
    ByteField(FoulErrorFlag, "FoulErrorFlag", 6074),
    ByteField(GameTimeHours, "GameTimeHours", 6136).In(0, 99),
    ByteField(GameTimeMinutes, "GameTimeMinutes", 6137).In(0, 59),
    TextField(GameTimeMinutesText, "GameTimeMinutesText", 6138, 4),
    ByteField(PitchIncidentFlag1, "PitchIncidentFlag1", 6142),
    ByteField(PitchIncidentFlag2, "PitchIncidentFlag2", 6143),
    ByteField(PitchIncidentFlag3, "PitchIncidentFlag3", 6144),
    ByteField(SlideKind, "SlideKind", 6157),
    ShortField(PlayFieldingGrade, "PlayFieldingGrade", 6161).Times(kLineTable).In(-9, 9),
    TextField(OutfieldAlignment, "OutfieldAlignment", 6263, 15),
    TextField(InfieldAlignment, "InfieldAlignment", 6278, 15),
    ByteField(OutsBeforePlay, "OutsBeforePlay", 6396).In(0, 3),
    ByteField(ForcedPitchingChange, "ForcedPitchingChange", 6443).In(0, 2),
    ByteField(GrounderPhraseDone, "GrounderPhraseDone", 6495),
    ByteField(ThrowTargetBase, "ThrowTargetBase", 6540).In(0, 4),
    ByteField(UnassistedFlag, "UnassistedFlag", 6548),
    ByteField(NoDoublesPhraseFlag, "NoDoublesPhraseFlag", 6549),
    ByteField(WallCatchChance, "WallCatchChance", 6550),
    TextField(CollisionFlag, "CollisionFlag", 6551, 1),
    ByteField(ErrorFielderSlot, "ErrorFielderSlot", 6553).In(0, kLastSlot),
    ByteField(InjuredPlayerSlot, "InjuredPlayerSlot", 6618).In(0, kLastSlot),
    ByteField(InjuredPlayerSide, "InjuredPlayerSide", 6619).In(0, 2),
    ByteField(StealRunnerSlot, "StealRunnerSlot", 6620).In(0, kLastSlot),
    ByteField(PlayEventFlagB, "PlayEventFlagB", 6621),
    ByteField(WeakGrounderFlag, "WeakGrounderFlag", 6622),
    ByteField(FlyPhraseFlag, "FlyPhraseFlag", 6623),
    ByteField(PlayEventFlagA, "PlayEventFlagA", 6624),
    // Behind the record's 6627 bytes: no meaning, "*" from the host.
    ImageField(Padding, "Padding", 6627, 333),
}};
// Stops the build when the rows fail the order check, before a field could be looked up in another
// one's row.
static_assert(InFieldOrder(kFields));

}  // namespace play_fields

// The length counts the tag: 20 + 6627 + 333 = 6980. It has to agree with the "PLAYBYPLAY" row of
// the tag table, since a FieldReader takes nothing from a message shorter than the length given
// here.
inline constexpr WireLayout<PlayField> kNetPlayRecord{Tag::PlayByPlay, 6980, play_fields::kFields};

}  // namespace zephra::exchange

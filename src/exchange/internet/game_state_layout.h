/*
 * Lays out the one message that refreshes the remote's copy of the game: a 20-byte tag and 6300
 * bytes of fields at fixed offsets. Tables by side and slot travel whole each time, while the
 * growing lists send only a few elements: three pitch log entries, one game note, one scoresheet
 * cell. The enum names the fields, kFields places them, and kNetGameStateRecord joins the table to
 * the tag and length. Host and remote have to agree on every offset, as the payload doesn't
 * describe itself.
 */
#pragma once

#include <array>

#include "exchange/internet/wire_layout.h"

// "UPDATE": the game's state after each step, from the host to the remote.
// Tables by side and slot vary the slot fastest; the element each field's
// walker uses is written beside it there.
namespace zephra::exchange {

// Listed in the order of the rows in kFields; a new field goes in at the same place in both.
// Several plural names hold a single element here: GameNoteSides, GameNoteSlots, GameNoteInnings,
// GameNoteTexts and GameNoteKinds each carry one value for one note, while GameNoteMarks has two.
enum class GameStateField {
  Inning, Outs, Balls, Strikes, BattingSide, FieldingSide, InningRuns, RunnerOnBase, BattingSpot, GameEntryCodes,
  SubstituteCodes, PitchersUsedCount, PitchersUsed, TeamRuns, TeamHits, TeamErrors, PitcherPitchesThrown,
  PitcherBallsThrown, InjuryEjectionNotes, BasePercent, BullpenStatus, GameOver, LoopSide, LosingPitcherSide,
  StarPlayerSlot, LosingPitcherSlot, SavePitcherSlot, TeamDoublePlays, TeamLeftOnBase, BattingOrder,
  BattingOrderPosition, Fielders, Precipitation, Temperature, WindDirection, WindSpeed, GameStartTemperature,
  BoxWindSpeed, BoxSkyCondition, BoxWindDirection, BoxPrecipitation, EstimatedPitchCount, PitchLimitToday,
  PitcherRestMarks, UsedInGame, ForcedPitchingChange, HitBatsmanFlag, ScoresheetColumn, ScoresheetCellText,
  ScoresheetCellColumn, ScoresheetCellSide, ScoresheetCellSlot, PitchLogCount, PitchLogEntries, PitcherEntryText,
  PitcherExitText, WarmUpCount, CurrentPark, RainDelayOccurred, RainDelaySide, PlayingHurt, GameNoteCount,
  GameNoteSides, GameNoteSlots, GameNoteInnings, GameNoteTexts, GameNoteKinds, GameNoteMarks, InningBatters,
  InningErrors, InningHits, TeamCities, TeamNicknames, TeamAbbreviations, TeamFirstColors, TeamSecondColors,
  ChallengesLeft, HoldRunnerFlags, PitchBlockMarker, PitchesThrown, StealNoteSide, StolenBaseNoteCount,
  CaughtStealingNoteCount, StolenBaseNoteLines, CaughtStealingNoteLines, Padding,
};

namespace game_state_fields {

using enum GameStateField;

// Several index schemes are in use, so take the formula of the row itself. For side 2, slot 5:
// 101s+p gives 207, with room for side 0 and slot 0 (303 elements); 101(s-1)+p gives 106, with
// room for slot 0 only (202); 100(s-1)+(p-1) gives 104, with neither (200). The element is then
// scaled by the field's width: EstimatedPitchCount holds two-byte values, so element 106 is at
// 2047 + 212 = 2259. In PitcherEntryText a side has 20 places, so a 21st pitcher of side 1 would
// fall on side 2's first.
inline constexpr std::array<WireField, 86> kFields = {{
    ByteField(Inning, "Inning", 0),
    ByteField(Outs, "Outs", 1).In(0, 3),
    ByteField(Balls, "Balls", 2).In(0, 4),
    ByteField(Strikes, "Strikes", 3).In(0, 3),
    ByteField(BattingSide, "BattingSide", 4),
    ByteField(FieldingSide, "FieldingSide", 5),
    ByteField(InningRuns, "InningRuns", 6).Times(100),             // (s-1)x50+(n-1)
    ByteField(RunnerOnBase, "RunnerOnBase", 106).Times(3),
    ByteField(BattingSpot, "BattingSpot", 109).Times(2),
    ByteField(GameEntryCodes, "GameEntryCodes", 111).Times(303),   // 101s+p
    TextField(SubstituteCodes, "SubstituteCodes", 414, 2).Times(303),
    ByteField(PitchersUsedCount, "PitchersUsedCount", 1020).Times(3),  // s
    ByteField(PitchersUsed, "PitchersUsed", 1023).Times(300),      // 100s+n
    ByteField(TeamRuns, "TeamRuns", 1323).Times(2),
    ByteField(TeamHits, "TeamHits", 1325).Times(2),
    ByteField(TeamErrors, "TeamErrors", 1327).Times(2),
    ShortField(PitcherPitchesThrown, "PitcherPitchesThrown", 1329).Times(2),
    ShortField(PitcherBallsThrown, "PitcherBallsThrown", 1333).Times(2),
    TextField(InjuryEjectionNotes, "InjuryEjectionNotes", 1357, 20),
    ByteField(BasePercent, "BasePercent", 1377).Times(3),
    ByteField(BullpenStatus, "BullpenStatus", 1380).Times(202).In(0, 2),  // 101(s-1)+p
    TextField(GameOver, "GameOver", 1784, 1),
    ByteField(LoopSide, "LoopSide", 1785),
    ByteField(LosingPitcherSide, "LosingPitcherSide", 1786),
    ByteField(StarPlayerSlot, "StarPlayerSlot", 1787),
    ByteField(LosingPitcherSlot, "LosingPitcherSlot", 1788),
    ByteField(SavePitcherSlot, "SavePitcherSlot", 1789),
    ByteField(TeamDoublePlays, "TeamDoublePlays", 1790).Times(2),
    ByteField(TeamLeftOnBase, "TeamLeftOnBase", 1792).Times(2),
    ByteField(BattingOrder, "BattingOrder", 1794).Times(20),       // 10(s-1)+(i-1)
    ByteField(BattingOrderPosition, "BattingOrderPosition", 1814).Times(20),
    ByteField(Fielders, "Fielders", 1834).Times(20),
    TextField(Precipitation, "Precipitation", 1862, 12),
    ShortField(Temperature, "Temperature", 1874),
    TextField(WindDirection, "WindDirection", 1876, 20),
    ShortField(WindSpeed, "WindSpeed", 1896),
    ByteField(GameStartTemperature, "GameStartTemperature", 1898),
    ByteField(BoxWindSpeed, "BoxWindSpeed", 1899),
    TextField(BoxSkyCondition, "BoxSkyCondition", 1900, 20),
    TextField(BoxWindDirection, "BoxWindDirection", 1920, 15),
    TextField(BoxPrecipitation, "BoxPrecipitation", 1935, 15),
    ShortField(EstimatedPitchCount, "EstimatedPitchCount", 2047).Times(202),  // 101(s-1)+p
    ShortField(PitchLimitToday, "PitchLimitToday", 2451).Times(202),
    ShortField(PitcherRestMarks, "PitcherRestMarks", 2855).Times(202),
    ByteField(UsedInGame, "UsedInGame", 3259).Times(200),          // 100(s-1)+(p-1)
    ByteField(ForcedPitchingChange, "ForcedPitchingChange", 3459),
    TextField(HitBatsmanFlag, "HitBatsmanFlag", 3460, 1),
    ByteField(ScoresheetColumn, "ScoresheetColumn", 3661).Times(2),
    TextField(ScoresheetCellText, "ScoresheetCellText", 3663, 30),
    ByteField(ScoresheetCellColumn, "ScoresheetCellColumn", 3693),
    ByteField(ScoresheetCellSide, "ScoresheetCellSide", 3694),
    ByteField(ScoresheetCellSlot, "ScoresheetCellSlot", 3695),
    ShortField(PitchLogCount, "PitchLogCount", 3696),
    ImageField(PitchLogEntries, "PitchLogEntries", 3698, kPitchLogImage).Times(3),
    TextField(PitcherEntryText, "PitcherEntryText", 4127, 8).Times(40),  // 20(s-1)+(n-1)
    TextField(PitcherExitText, "PitcherExitText", 4447, 8).Times(40),
    ByteField(WarmUpCount, "WarmUpCount", 4767).Times(202),        // 101(s-1)+p
    ShortField(CurrentPark, "CurrentPark", 4969),
    ByteField(RainDelayOccurred, "RainDelayOccurred", 4971),
    ByteField(RainDelaySide, "RainDelaySide", 4972),
    ByteField(PlayingHurt, "PlayingHurt", 4973).Times(200),        // 100(s-1)+(p-1)
    ByteField(GameNoteCount, "GameNoteCount", 5173),
    ByteField(GameNoteSides, "GameNoteSides", 5174),
    ByteField(GameNoteSlots, "GameNoteSlots", 5175),
    ByteField(GameNoteInnings, "GameNoteInnings", 5176),
    TextField(GameNoteTexts, "GameNoteTexts", 5177, 30),
    ByteField(GameNoteKinds, "GameNoteKinds", 5207),
    ByteField(GameNoteMarks, "GameNoteMarks", 5208).Times(2),
    ByteField(InningBatters, "InningBatters", 5210).Times(2),
    ByteField(InningErrors, "InningErrors", 5212).Times(2),
    ByteField(InningHits, "InningHits", 5214).Times(2),
    TextField(TeamCities, "TeamCities", 5216, 20).Times(2),
    // A 16-bit length, then that many characters (15 for a nickname, 3
    // for an abbreviation).
    ImageField(TeamNicknames, "TeamNicknames", 5256, 17).Times(2),
    ImageField(TeamAbbreviations, "TeamAbbreviations", 5290, 5).Times(2),
    LongField(TeamFirstColors, "TeamFirstColors", 5300).Times(2),
    LongField(TeamSecondColors, "TeamSecondColors", 5308).Times(2),
    ByteField(ChallengesLeft, "ChallengesLeft", 5316).Times(3),    // s
    ShortField(HoldRunnerFlags, "HoldRunnerFlags", 5321).Times(3),
    // 199: the block of per-player pitch counts below is there.
    ByteField(PitchBlockMarker, "PitchBlockMarker", 5329),
    ByteField(PitchesThrown, "PitchesThrown", 5330).Times(200),    // 100(s-1)+(p-1)
    // In the record's reserved bytes: the stolen-base and caught-stealing
    // notes of the side that batted in the play just made, its counts and
    // its last three lines of each (element k: line count - k).
    ByteField(StealNoteSide, "StealNoteSide", 5530).In(1, 2),
    ByteField(StolenBaseNoteCount, "StolenBaseNoteCount", 5531),
    ByteField(CaughtStealingNoteCount, "CaughtStealingNoteCount", 5532),
    TextField(StolenBaseNoteLines, "StolenBaseNoteLines", 5533, 50).Times(3),
    TextField(CaughtStealingNoteLines, "CaughtStealingNoteLines", 5683, 50).Times(3),
    // Behind the record's 5930 bytes: no meaning, "*" from the host.
    ImageField(Padding, "Padding", 5930, 370),
}};
static_assert(InFieldOrder(kFields));

}  // namespace game_state_fields

// The length is 20 for the tag, 5930 for the record and 370 for the padding. RunPass waits for the
// full length in the tag's entry, copies that many bytes and drops them, so that length has to
// match this one: with a shorter one the loop would look for the next tag in the middle of the
// fields, and an unknown tag ends the connection. The copy goes into a store of kLongestMessage
// bytes, which has to be large enough for it.
inline constexpr WireLayout<GameStateField> kNetGameStateRecord{Tag::Update, 6320, game_state_fields::kFields};

}  // namespace zephra::exchange

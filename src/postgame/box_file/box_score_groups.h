/*
 * Lays out the two groups of fields that BoxScoreRecord and BoxScoreSummary both hold, and hands
 * them member by member to an Io object through a Fields overload for each group. The order of the
 * names in Fields is the order of the bytes in the file, so a member added to a struct but not to
 * its Fields is not carried. The header starts at byte 0 in both forms. BoxGameLines follows the
 * text lines, so it starts at byte 159 + 80 * 100 = 8159 in the full record and at 159 + 80 * 85 =
 * 6959 in the short one.
 */
#pragma once

#include <cstdint>

#include "postgame/box_file/box_tables.h"
#include "store/records/fixed_text.h"

namespace zephra::postgame {

// The groups that record 1 of a box-score file shares with its short view.

// Bytes 0..158: teams, line score, decisions, date, schedule game, line count.
struct BoxHeader {
  PerBoxSide<std::uint8_t> SideTeam;
  PerBoxSide<std::uint8_t> TeamRuns;
  // Bytes 4..103: the 50 innings of side 1, then those of side 2. Inning 3 of side 2 is at 4 + 50
  // + 2 = byte 56.
  PerBoxInning<std::uint8_t, 50> InningRuns;
  PerBoxSide<std::uint8_t> TeamHits;
  PerBoxSide<std::uint8_t> TeamErrors;
  PerBoxSide<std::uint8_t> TeamLeftOnBase;
  std::uint8_t WinningSide = 0;
  std::uint8_t WinningPitcherSlot = 0;
  std::uint8_t LosingPitcherSide = 0;
  std::uint8_t LosingPitcherSlot = 0;
  std::uint8_t SavePitcherSlot = 0;
  std::uint8_t Day = 0;
  std::uint8_t Month = 0;
  // Two bytes starting at odd byte 117, with no padding before them, so the struct's layout in
  // memory cannot stand in for the file's.
  std::int16_t Year = 0;
  store::FixedText<1> DayNight;
  store::FixedText<20> SavedDate;  // the computer's date when written
  // Fills bytes 140..155; without it ScheduleGame would leave byte 156 and the rest of the record
  // would shift.
  store::SpareBytes<16> Reserved140;
  std::int16_t ScheduleGame = 0;
  std::uint8_t LineCount = 0;
  bool operator==(const BoxHeader&) const = default;
};

template <class Io>
void Fields(Io& io, BoxHeader& r) {
  io(r.SideTeam, r.TeamRuns, r.InningRuns, r.TeamHits, r.TeamErrors, r.TeamLeftOnBase, r.WinningSide,
     r.WinningPitcherSlot, r.LosingPitcherSide, r.LosingPitcherSlot, r.SavePitcherSlot, r.Day, r.Month, r.Year,
     r.DayNight, r.SavedDate, r.Reserved140, r.ScheduleGame, r.LineCount);
}

// The players' game lines and the state of the game, from the player
// numbers to the game event counters.
struct BoxGameLines {
  PerBoxEntry<std::int16_t> PlayerNumbers;  // 0: the entry is unused
  PerBoxEntryHand<BoxStatLine> Batting;
  PerBoxEntry<BoxStatLine> TwoOutRisp;
  PerBoxEntry<BoxStatLine> PinchHit;
  PerBoxEntry<BoxBattingExtra> BattingExtra;
  PerBoxEntryHand<BoxStatLine> Against;
  PerBoxEntry<BoxExtraLine> Pitching;
  PerBoxEntryPosition<BoxFieldingEntry> Fielding;
  PerBoxEntry<std::uint8_t> InjuryMonth;
  PerBoxEntry<std::uint8_t> InjuryDay;
  store::FixedText<25> WinningPitcherText;
  store::FixedText<25> LosingPitcherText;
  store::FixedText<25> SavePitcherText;
  PerBoxSide<store::FixedText<7>> TeamRecordTexts;  // won-lost of each club
  PerBoxEntry<std::int16_t> EntryPitches;
  std::int16_t Park = 0;
  std::int16_t Outs = 0;
  std::uint8_t BattingSide = 0;
  std::uint8_t FieldingSide = 0;
  std::uint8_t Inning = 0;
  store::FixedText<1> UseDH;
  PerBoxSide<std::uint8_t> BattingSpot;
  PerBoxSideSpot<std::uint8_t> BattingOrder;
  PerBoxSideSpot<std::uint8_t> Fielders;
  PerBoxSideSpot<std::uint8_t> BattingOrderPosition;
  PerBoxSide<std::uint8_t> PitchersUsedCount;
  // Room for 20 pitchers a side, while PitcherBallsThrown in the full record has 15.
  store::Array2<std::uint8_t, 1, 20, 1, 2> PitchersUsed;
  PerBoxSlot<std::uint8_t> GameEntryCodes;
  store::Array2<std::uint8_t, 1, 9, 1, 2> SpotPlayerCount;
  PerBoxSlot<store::FixedText<6>> SubstituteCodes;
  PerBoxSlot<std::uint8_t> EstimatedPitchCount;
  PerBoxSlot<std::uint8_t> UsedInGame;
  PerBoxSlot<std::uint8_t> SlotPitchesThrown;
  store::FixedText<1> GameType;
  // Indexed 0..2, so it takes three bytes; a PerBoxSide table takes two and would move every field
  // after it.
  store::Array1<std::uint8_t, 0, 2> DoublePlays;  // by side; byte 0 unused
  store::Array1<std::uint8_t, 0, 2> TriplePlays;
  PerBoxEntry<std::uint8_t> EntryPassedBalls;
  PerBoxEntry<std::uint8_t> EntryStolenVsCatcher;
  PerBoxEntry<std::uint8_t> EntryCaughtStealingVsCatcher;
  std::uint8_t WindSpeed = 0;
  std::uint8_t Temperature = 0;
  store::FixedText<15> WindDirection;
  store::FixedText<15> Precipitation;
  store::Array1<std::uint8_t, 1, 3> RunnerOnBase;
  PerBoxEntry<std::uint8_t> EntryStolenVsPitcher;
  PerBoxEntry<std::uint8_t> EntryCaughtStealingVsPitcher;
  store::Array2<std::uint8_t, 1, kBoxEntries, 1, 6> GameEventCounters;
  bool operator==(const BoxGameLines&) const = default;
};

template <class Io>
void Fields(Io& io, BoxGameLines& r) {
  // The three calls run on as one list, so moving a member between them keeps the layout only when
  // the overall order stays the same.
  io(r.PlayerNumbers, r.Batting, r.TwoOutRisp, r.PinchHit, r.BattingExtra, r.Against, r.Pitching, r.Fielding,
     r.InjuryMonth, r.InjuryDay, r.WinningPitcherText, r.LosingPitcherText, r.SavePitcherText, r.TeamRecordTexts,
     r.EntryPitches);
  io(r.Park, r.Outs, r.BattingSide, r.FieldingSide, r.Inning, r.UseDH, r.BattingSpot, r.BattingOrder, r.Fielders,
     r.BattingOrderPosition, r.PitchersUsedCount, r.PitchersUsed, r.GameEntryCodes, r.SpotPlayerCount,
     r.SubstituteCodes, r.EstimatedPitchCount, r.UsedInGame, r.SlotPitchesThrown, r.GameType, r.DoublePlays,
     r.TriplePlays);
  io(r.EntryPassedBalls, r.EntryStolenVsCatcher, r.EntryCaughtStealingVsCatcher, r.WindSpeed, r.Temperature,
     r.WindDirection, r.Precipitation, r.RunnerOnBase, r.EntryStolenVsPitcher, r.EntryCaughtStealingVsPitcher,
     r.GameEventCounters);
}

}  // namespace zephra::postgame

/*
 * Describes record 1 as one fixed layout of 30000 bytes and passes its members to an Io object in
 * file order. The nested header and game lines go through their own Fields overloads; the groups
 * after them follow at fixed offsets, held in place by reserved spans whose names give their first
 * byte. LoadBoxScore reads into a record of this type and corrects it in place before the game is
 * restored, and PlayedGameBox hands out read-only records of played games.
 */
#pragma once

#include <cstdint>

#include "postgame/box_file/box_score_groups.h"
#include "postgame/box_file/box_tables.h"
#include "store/records/fixed_text.h"

namespace zephra::postgame {

// Record 1 of a box-score file: the header, the line score, the first 80
// lines of the text box score, the game lines of the players who took part
// and the state of the game. A marker byte (99 or 123) in front of a group
// says the group was written.
struct BoxScoreRecord {
  BoxHeader Header;
  // Bytes 159..8158. Record 2 has room for 150 lines of 150 characters, so a line past the 80th or
  // text past the 100th character fits only there.
  store::Array1<store::FixedText<100>, 1, 80> Lines;
  BoxGameLines Game;
  store::Array2<std::uint8_t, 1, kBoxEntries, 1, 12> SituationCounters;
  // Bytes 19770..25011. The 20000 bytes read for the short view end inside this span, so no group
  // after it is reached that way.
  store::SpareBytes<5242> Reserved19770;
  std::uint8_t BuntSinglesMarker = 0;
  PerBoxSlot<std::uint8_t> BuntSingles;
  std::uint8_t InsideParkMarker = 0;
  PerBoxSlot<std::uint8_t> InsideParkHomeRuns;
  std::uint8_t LongestHomeRunMarker = 0;
  PerBoxEntry<std::int16_t> LongestHomeRun;
  // LoadBoxScore hands the count on to the game only when this is 99; otherwise the game keeps its
  // own.
  std::uint8_t SeriesGamesMarker = 0;
  std::uint8_t PlayoffSeriesGamesPlayed = 0;
  std::uint8_t SuspensionMarker = 0;
  PerBoxSlot<std::uint8_t> Suspensions;
  std::uint8_t MissedGamesMarker = 0;
  // Did not play while injured, by the player's suspension flag: 0 and 1.
  PerBoxSlot<std::uint8_t> MissedInjured;
  PerBoxSlot<std::uint8_t> MissedSuspended;
  std::uint8_t EjectedMarker = 0;
  PerBoxEntry<std::uint8_t> Ejected;
  std::uint8_t ReachedMarker = 0;
  PerBoxEntry<std::uint8_t> ReachedOnInterference;
  std::uint8_t InterferenceMarker = 0;
  PerBoxEntry<std::uint8_t> InterferenceCommitted;
  PerBoxEntry<std::uint8_t> DesignatedHitterGames;
  std::uint8_t BracketMarker = 0;
  std::uint8_t Bracket = 0;
  std::uint8_t DefenceMarker = 0;  // 123
  PerBoxEntryPosition<std::uint8_t> DefensiveOuts;
  PerBoxEntryPosition<std::int16_t> OutOfAreaPlays;
  PerBoxEntry<std::int16_t> CatcherFieldedBalls;
  // The second index is the position itself, 7..9 and not 1..3, and takes three columns:
  // HomeRunsRobbed(entry, 8) is the centre fielder's.
  PerBoxEntryOutfield<std::uint8_t> HomeRunsRobbed;
  PerBoxEntryOutfield<std::int16_t> ExtraBasesAllowed;
  PerBoxSide<std::uint8_t> ReplayChallenges;
  std::uint8_t SummaryMarker = 0;
  std::int16_t SummaryScheduleGame = 0;
  store::FixedText<75> SummaryHeadline;
  PerBoxSide<store::FixedText<50>> SummarySideNotes;
  // (side, top performer 1..3).
  store::Array2<store::FixedText<60>, 1, 2, 1, 3> SummaryHitterLines;
  store::Array2<std::uint8_t, 1, 2, 1, 3> SummaryHitterScores;
  PerBoxEntry<std::uint8_t> EntryLeftOnBase;
  std::uint8_t CalledForRain = 0;
  PerBoxSlot<std::uint8_t> BullpenUseCount;
  PerBoxSlot<std::uint8_t> BullpenStatus;
  PerBoxSlot<std::uint8_t> WarmUpCount;
  std::uint8_t GameWinningRbiSide = 0;
  std::uint8_t ComputerLineupMarker = 0;
  PerBoxSide<std::uint8_t> ComputerLineupUsed;
  std::uint8_t GameClockMarker = 0;
  std::int16_t GameClock = 0;
  PerBoxSide<std::uint8_t> SideGameFlags;
  store::Array1<std::uint8_t, 1, 3> BasePercent;
  store::Array1<std::uint8_t, 1, 3> HoldRunnerFlags;
  // The throwing hand of the starting pitcher each side faced.
  PerBoxSide<store::FixedText<1>> OpposingStarterHand;
  // Byte 29439 follows from 50 box entries: the fields since BuntSinglesMarker at byte 25012 take
  // 2177 bytes plus 45 for each entry, and 25012 + 2177 + 45 * 50 = 29439. Another entry count or
  // a wider field moves all that follows.
  store::SpareBytes<2> Reserved29439;
  store::SpareBytes<330> Reserved29441;
  PerBoxInning<std::uint8_t, 50> InningErrors;
  PerBoxSide<store::FixedText<1>> SideUsesDH;
  store::FixedText<1> PlayoffGame;
  std::uint8_t PlayoffSeriesIndex = 0;
  // May be 0 beside a series index; LoadBoxScore then works it out from the series.
  std::uint8_t PlayoffRound = 0;
  // (n-th pitcher 1..15, side).
  store::Array2<std::uint8_t, 1, 15, 1, 2> PitcherBallsThrown;
  PerBoxSide<std::uint8_t> ScoresheetColumn;
  std::uint8_t Complete = 0;  // 1: records 2..6 were written with this one
  std::int16_t WinningPitcherNumber = 0;
  std::int16_t LosingPitcherNumber = 0;
  std::int16_t SavePitcherNumber = 0;
  std::uint8_t Balls = 0;
  std::uint8_t Strikes = 0;
  // Pairs with GameWinningRbiSide, far ahead in the record; LoadBoxScore checks each on its own
  // and gives the game 0 for one out of range.
  std::uint8_t GameWinningRbiSlot = 0;
  std::uint8_t GameMvpSlot = 0;
  store::FixedText<80> GameTitle;
  store::SpareBytes<1> Reserved29999;
  bool operator==(const BoxScoreRecord&) const = default;
};

template <class Io>
void Fields(Io& io, BoxScoreRecord& r) {
  io(r.Header, r.Lines, r.Game, r.SituationCounters, r.Reserved19770);
  io(r.BuntSinglesMarker, r.BuntSingles, r.InsideParkMarker, r.InsideParkHomeRuns, r.LongestHomeRunMarker,
     r.LongestHomeRun, r.SeriesGamesMarker, r.PlayoffSeriesGamesPlayed, r.SuspensionMarker, r.Suspensions,
     r.MissedGamesMarker, r.MissedInjured, r.MissedSuspended, r.EjectedMarker, r.Ejected, r.ReachedMarker,
     r.ReachedOnInterference, r.InterferenceMarker, r.InterferenceCommitted, r.DesignatedHitterGames,
     r.BracketMarker, r.Bracket);
  io(r.DefenceMarker, r.DefensiveOuts, r.OutOfAreaPlays, r.CatcherFieldedBalls, r.HomeRunsRobbed,
     r.ExtraBasesAllowed, r.ReplayChallenges, r.SummaryMarker, r.SummaryScheduleGame, r.SummaryHeadline,
     r.SummarySideNotes, r.SummaryHitterLines, r.SummaryHitterScores, r.EntryLeftOnBase, r.CalledForRain,
     r.BullpenUseCount, r.BullpenStatus, r.WarmUpCount);
  io(r.GameWinningRbiSide, r.ComputerLineupMarker, r.ComputerLineupUsed, r.GameClockMarker, r.GameClock,
     r.SideGameFlags, r.BasePercent, r.HoldRunnerFlags, r.OpposingStarterHand, r.Reserved29439, r.Reserved29441,
     r.InningErrors, r.SideUsesDH, r.PlayoffGame, r.PlayoffSeriesIndex, r.PlayoffRound, r.PitcherBallsThrown,
     r.ScoresheetColumn, r.Complete, r.WinningPitcherNumber, r.LosingPitcherNumber, r.SavePitcherNumber,
     r.Balls, r.Strikes, r.GameWinningRbiSlot, r.GameMvpSlot, r.GameTitle, r.Reserved29999);
}

}  // namespace zephra::postgame

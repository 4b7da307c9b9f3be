#pragma once

// A player's extended statistics: the record of "BBPLAYER2", parallel to
// "BBPLAYER" (same record number). The packed record (4964 bytes) is shorter
// than its 5000-byte slot; the rest of the slot is left as it is.

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"

namespace zephra::store {

inline constexpr char kPlayerFile2[] = "BBPLAYER2";
inline constexpr std::size_t kPlayerRecord2Length = 5000;

// Percentages of the era's rate per at-bat (100 = league average) that
// replace a player's real rates while alternate-reality ratings are on.
// All zero until first drawn.
struct AlternateRealityValues {
  std::int16_t AltHitIndex = 0;
  std::int16_t AltDoubleIndex = 0;
  std::int16_t AltTripleIndex = 0;
  std::int16_t AltHomeRunIndex = 0;
  std::int16_t AltWalkIndex = 0;
  std::int16_t AltStrikeoutIndex = 0;
  std::int16_t AltHitsAllowedIndex = 0;
  std::int16_t AltDoublesAllowedIndex = 0;
  std::int16_t AltTriplesAllowedIndex = 0;
  std::int16_t AltHomeRunsAllowedIndex = 0;
  std::int16_t AltWalksAllowedIndex = 0;
  std::int16_t AltStrikeoutsPitchedIndex = 0;
  std::uint8_t AltDurability = 0;
};

template <class Io>
void Fields(Io& io, AlternateRealityValues& r) {
  io(r.AltHitIndex, r.AltDoubleIndex, r.AltTripleIndex, r.AltHomeRunIndex, r.AltWalkIndex,
     r.AltStrikeoutIndex, r.AltHitsAllowedIndex, r.AltDoublesAllowedIndex, r.AltTriplesAllowedIndex,
     r.AltHomeRunsAllowedIndex, r.AltWalksAllowedIndex, r.AltStrikeoutsPitchedIndex, r.AltDurability);
}

// The older per-opponent tables: 44 tables of 80 entries, one per league
// team 1..80. Each carried-over table is named after the table of
// PlayerRecord3 it migrates into; TableN are the old tables that are not
// carried over (N is the table's number counted from 1 in record order).
struct OldOpponentTables {
  template <class T>
  using Table = Array1<T, 1, 80>;
  Table<std::uint8_t> OppGames;     // 1
  Table<std::int16_t> OppAB;        // 2
  Table<std::uint8_t> OppH;         // 3
  Table<std::uint8_t> OppDoubles;   // 4
  Table<std::uint8_t> OppTriples;   // 5
  Table<std::uint8_t> OppHR;        // 6
  Table<std::uint8_t> OppRBI;       // 7
  Table<std::uint8_t> OppR;         // 8
  Table<std::uint8_t> OppSB;        // 9
  Table<std::uint8_t> OppCS;        // 10
  Table<std::uint8_t> OppBB;        // 11
  Table<std::uint8_t> OppK;         // 12
  Table<std::uint8_t> OppHBP;       // 13
  Table<std::uint8_t> OppSH;        // 14
  Table<std::uint8_t> OppSF;        // 15
  SpareBytes<80> Table16;
  SpareBytes<80> Table17;
  SpareBytes<80> Table18;
  SpareBytes<80> Table19;
  SpareBytes<80> Table20;
  SpareBytes<80> Table21;
  Table<std::uint8_t> OppPitchedGames;    // 22
  Table<std::int16_t> OppABAgainst;       // 23
  Table<std::uint8_t> OppHAllowed;        // 24
  Table<std::uint8_t> OppDoublesAllowed;  // 25
  Table<std::uint8_t> OppTriplesAllowed;  // 26
  Table<std::uint8_t> OppHRAllowed;       // 27
  Table<std::uint8_t> OppER;              // 28
  Table<std::uint8_t> OppRAllowed;        // 29
  Table<std::uint8_t> OppBBAllowed;       // 30
  Table<std::uint8_t> OppKPitched;        // 31
  Table<std::uint8_t> OppW;               // 32
  Table<std::uint8_t> OppL;               // 33
  Table<std::uint8_t> OppSv;              // 34
  Table<std::int16_t> OppOuts;            // 35
  Table<std::uint8_t> OppHBPAllowed;      // 36
  Table<std::uint8_t> OppSHAllowed;       // 37
  Table<std::uint8_t> OppSFAllowed;       // 38
  Table<std::uint8_t> OppGS;              // 39
  SpareBytes<80> Table40;
  SpareBytes<80> Table41;
  SpareBytes<80> Table42;
  SpareBytes<80> Table43;
  SpareBytes<80> Table44;
};

template <class Io>
void Fields(Io& io, OldOpponentTables& r) {
  io(r.OppGames, r.OppAB, r.OppH, r.OppDoubles, r.OppTriples, r.OppHR, r.OppRBI, r.OppR, r.OppSB, r.OppCS,
     r.OppBB, r.OppK, r.OppHBP, r.OppSH, r.OppSF, r.Table16, r.Table17, r.Table18, r.Table19, r.Table20,
     r.Table21);
  io(r.OppPitchedGames, r.OppABAgainst, r.OppHAllowed, r.OppDoublesAllowed, r.OppTriplesAllowed, r.OppHRAllowed,
     r.OppER, r.OppRAllowed, r.OppBBAllowed, r.OppKPitched, r.OppW, r.OppL, r.OppSv, r.OppOuts, r.OppHBPAllowed,
     r.OppSHAllowed, r.OppSFAllowed, r.OppGS, r.Table40, r.Table41, r.Table42, r.Table43, r.Table44);
}

struct PlayerRecord2 {
  // Byte 1 is 123 once the record is initialised, byte 2 the nickname stamp.
  Array1<std::uint8_t, 1, 2> RecordStamp;
  FixedText<25> Nickname;
  FixedText<9> LoadScratch;  // cleared at every team load
  std::int16_t Field36 = 0;
  // 99 with the flag 1: the player's playing time came from a spreadsheet
  // import.
  std::uint8_t PlayingTimeMark = 0;
  std::uint8_t PlayingTimeFlag = 0;
  std::int16_t Field40 = 0;
  std::uint8_t Field42 = 0;
  AlternateRealityValues AltReality;
  Array1<BattingStatLine, 1, 2> DayNightBatting;  // 1 day, 2 night
  Array1<BattingStatLine, 1, 2> DayNightAgainst;
  OldOpponentTables OpponentTablesOld;
  Array1<std::int16_t, 1, 3> LeftOnBase;
  std::uint8_t FreeAgentFieldingMark = 0;  // 199 once the free-agent fielding rebuild ran
  std::uint8_t Stamp3903 = 0;
  std::uint8_t Field3904 = 0;  // stamp of the inherited-runner reset
  Array1<std::int16_t, 2, 3> InheritedRunners;
  Array1<std::int16_t, 2, 3> InheritedRunnersScored;
  std::uint8_t Field3913 = 0;
  std::uint8_t Field3914 = 0;  // stamp of the pitch-counter reset
  std::int16_t Pitches = 0;
  std::int16_t Strikes = 0;
  std::uint8_t Field3919 = 0;
  std::uint8_t Field3920 = 0;  // stamp of the fielding games-started reset
  std::uint8_t Field3921 = 0;
  std::uint8_t Field3922 = 0;  // stamp of the streak reset
  std::int16_t DecisionStreak = 0;  // above 0 wins in a row, below 0 losses
  std::int16_t LongWinStreak = 0;
  std::int16_t Field3927 = 0;
  std::int16_t Field3929 = 0;
  Array1<BestGameEntry, 1, 30> BestGames;  // 1..14 batting, 20..28 pitching categories
  std::uint8_t Stamp4201 = 0;
  double Field4202 = 0;  // outs of the game held by best-game entry 26 (tie-break)
  double Field4210 = 0;  // outs of the game held by best-game entry 27 (tie-break)
  std::uint8_t Field4218 = 0;
  std::uint8_t Field4219 = 0;
  std::uint8_t Field4220 = 0;
  std::uint8_t Field4221 = 0;
  std::uint8_t Stamp4222 = 0;
  std::uint8_t Stamp4223 = 0;
  std::uint8_t Stamp4224 = 0;
  Array2<std::int16_t, 1, 9, 2, 3> PoorPlays;  // (position, stat set)
  std::uint8_t Stamp4261 = 0;
  Array1<std::uint8_t, 1, 6> MonthGames;  // April = 1
  Array1<std::uint8_t, 1, 6> MonthWins;
  Array1<std::uint8_t, 1, 6> MonthLosses;
  Array1<std::uint8_t, 1, 6> MonthSaves;
  Array1<std::int16_t, 1, 6> MonthOuts;
  Array1<std::uint8_t, 1, 6> MonthEarnedRuns;
  std::uint8_t Stamp4304 = 0;
  Array1<std::int16_t, 2, 3> RunSupportOuts;
  Array1<std::int16_t, 2, 3> RunSupportRuns;
  Array1<std::uint8_t, 1, 3> CatcherPickoffs;
  std::uint8_t Stamp4316 = 0;
  Array2<std::int16_t, 1, 9, 2, 3> OutsAtPosition;  // (position, stat set)
  std::int32_t Salary = 0;
  Array1<std::int16_t, 2, 3> CatcherCounter;
  Array2<std::int16_t, 1, 9, 2, 3> FieldingCounter;  // (position, stat set)
  Array2<std::uint8_t, 7, 9, 2, 3> HomeRunsRobbed;   // (position, stat set)
  Array2<std::uint8_t, 7, 9, 2, 3> OutfieldCounter;  // (position, stat set)
  std::uint8_t NoteStamp = 0;
  FixedText<100> Notes;
  std::uint8_t HeightFeet = 0;
  std::uint8_t HeightInches = 0;
  std::int16_t Weight = 0;
  std::uint8_t InjuryType = 0;
  std::uint8_t Field4515 = 0;  // stamp of the Field4516 reset
  std::uint8_t Field4516 = 0;
  std::uint8_t Field4517 = 0;  // stamp of the PullStarterOpener derivation
  std::uint8_t PullStarterOpener = 0;
  std::uint8_t Field4519 = 0;
  std::uint8_t DurabilityOverrideStamp = 0;  // 199 when DurabilityOverride applies
  std::uint8_t DurabilityOverride = 0;
  std::uint8_t Field4522 = 0;
  std::uint8_t Field4523 = 0;  // stamp of the suspension-counter reset
  std::uint8_t Ejections = 0;
  std::uint8_t GamesMissedSuspended = 0;
  std::int16_t GamesMissedInjured = 0;
  std::uint8_t Suspended = 0;
  std::uint8_t Field4529 = 0;  // stamp of the DH counter reset
  Array1<std::int16_t, 2, 3> DHStarts;
  Array1<std::int16_t, 2, 3> DHGames;
  std::uint8_t Field4538 = 0;  // stamp of the catcher-interference reset
  std::uint8_t CatcherInterferences = 0;
  std::uint8_t Field4540 = 0;  // stamp of the pitchers' BuntSac derivation
  Array1<std::int16_t, 2, 3> LongestHomeRun;
  std::uint8_t Field4545 = 0;
  std::uint8_t Field4546 = 0;  // stamp of the split reset
  Array1<std::int16_t, 1, 7> SplitOuts;  // 1 road, 2 home, 3 starter, 4 relief
  Array1<std::int16_t, 1, 7> SplitEarnedRuns;
  std::uint8_t Field4575 = 0;  // stamp of the no-hitter reset
  std::uint8_t NoHitters = 0;
  std::uint8_t PerfectGames = 0;
  std::uint8_t Field4578 = 0;  // stamp of the PullForCloser derivation
  std::uint8_t Field4579 = 0;
  std::uint8_t FirstNameFixMark = 0;  // 123 once the first-name corrections have run
  std::uint8_t CorrectionsAppliedMark = 0;  // 99 once the built-in corrections are applied
  std::uint8_t Field4582 = 0;  // stamp of BooOnTheRoad
  std::uint8_t BooOnTheRoad = 0;
  std::uint8_t Field4584 = 0;  // stamp of the status-block reset
  Array1<std::uint8_t, 2, 3> BuntSingles;
  Array1<std::uint8_t, 2, 3> InsideParkHR;
  std::uint8_t OneHitters = 0;
  std::uint8_t Cycles = 0;
  Array1<std::uint8_t, 2, 7> MultiHitGames;  // 7 = "7+"
  Array1<std::uint8_t, 2, 7> MultiHRGames;
  std::uint8_t Field4603 = 0;
  FixedText<2> Field4604;      // "XX" in a new record
  std::uint8_t Field4606 = 0;  // stamp of the fast pitchers' BaseRun raise
  std::uint8_t Field4607 = 0;  // stamp of the starter/relief check boxes
  std::uint8_t Field4608 = 0;  // stamp of the five check boxes below
  std::uint8_t InjuryExempt = 0;
  std::uint8_t DeactivateOverTargetAB = 0;
  std::uint8_t DeactivateOverTargetIP = 0;
  std::uint8_t NoComputerGMActivate = 0;
  std::uint8_t ConservativeBaseRunning = 0;
  SpareBytes<350> Field4614;
};

template <class Io>
void Fields(Io& io, PlayerRecord2& r) {
  io(r.RecordStamp, r.Nickname, r.LoadScratch, r.Field36, r.PlayingTimeMark, r.PlayingTimeFlag, r.Field40, r.Field42,
     r.AltReality, r.DayNightBatting, r.DayNightAgainst, r.OpponentTablesOld, r.LeftOnBase, r.FreeAgentFieldingMark,
     r.Stamp3903, r.Field3904, r.InheritedRunners, r.InheritedRunnersScored, r.Field3913, r.Field3914,
     r.Pitches, r.Strikes, r.Field3919, r.Field3920, r.Field3921, r.Field3922, r.DecisionStreak,
     r.LongWinStreak, r.Field3927, r.Field3929, r.BestGames);
  io(r.Stamp4201, r.Field4202, r.Field4210, r.Field4218, r.Field4219, r.Field4220, r.Field4221, r.Stamp4222,
     r.Stamp4223, r.Stamp4224, r.PoorPlays, r.Stamp4261, r.MonthGames, r.MonthWins, r.MonthLosses,
     r.MonthSaves, r.MonthOuts, r.MonthEarnedRuns, r.Stamp4304, r.RunSupportOuts, r.RunSupportRuns,
     r.CatcherPickoffs, r.Stamp4316, r.OutsAtPosition, r.Salary, r.CatcherCounter, r.FieldingCounter,
     r.HomeRunsRobbed, r.OutfieldCounter, r.NoteStamp, r.Notes);
  io(r.HeightFeet, r.HeightInches, r.Weight, r.InjuryType, r.Field4515, r.Field4516, r.Field4517,
     r.PullStarterOpener, r.Field4519, r.DurabilityOverrideStamp, r.DurabilityOverride, r.Field4522,
     r.Field4523, r.Ejections, r.GamesMissedSuspended, r.GamesMissedInjured, r.Suspended, r.Field4529,
     r.DHStarts, r.DHGames, r.Field4538, r.CatcherInterferences, r.Field4540, r.LongestHomeRun, r.Field4545,
     r.Field4546, r.SplitOuts, r.SplitEarnedRuns, r.Field4575, r.NoHitters, r.PerfectGames, r.Field4578,
     r.Field4579, r.FirstNameFixMark, r.CorrectionsAppliedMark, r.Field4582, r.BooOnTheRoad, r.Field4584);
  io(r.BuntSingles, r.InsideParkHR, r.OneHitters, r.Cycles, r.MultiHitGames, r.MultiHRGames, r.Field4603,
     r.Field4604, r.Field4606, r.Field4607, r.Field4608, r.InjuryExempt, r.DeactivateOverTargetAB,
     r.DeactivateOverTargetIP, r.NoComputerGMActivate, r.ConservativeBaseRunning, r.Field4614);
}

}  // namespace zephra::store

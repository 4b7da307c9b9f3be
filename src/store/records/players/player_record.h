/*
 * Describes a fixed 1200-byte record as a plain struct, plus one template, Fields, that passes its
 * members to an Io object in stored order. The struct holds data only; whatever moves a record in
 * or out does so through that list. Since the list takes the record by non-const reference, an Io
 * may either read the members or fill them, so one list can serve both directions. List order and
 * member widths together decide where each value lies. A member named Field plus a number carries
 * its zero-based byte offset, which gives fixed points for checking a change.
 */
#pragma once

// One player of the league: the record of "BBPLAYER" (record number =
// player number). The same layout serves the scratch, rookie, import and
// encyclopedia player files.
//
// Index rules of the line arrays, all range-checked:
//   Batting(statSet, hand), Against(statSet, hand)  stat set 1..3, hand 1..2
//   Fielding(position, statSet)                     position 1..9, stat set 1..3
//   DepthRank(position, hand)                       position 2..10 (10 = DH), hand 1..2
// Hand 1 is against left-handers, hand 2 against right-handers.

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"

namespace zephra::store {

inline constexpr char kPlayerFile[] = "BBPLAYER";
// The members fill this length exactly: Field1198 and VelocityMarker take bytes 1198 and 1199.
// There is no spare tail as in the extended records, so a new member has to take its bytes from
// one of the SpareBytes blocks.
inline constexpr std::size_t kPlayerRecordLength = 1200;

// Two-byte members can start at odd offsets in the stored record: Season follows 3 x 15 + 4 = 49
// bytes. A compiler usually pads before such a member, so the struct in memory need not match the
// stored bytes and must not be copied as one raw block.
struct PlayerRecord {
  FixedText<15> LastName;
  FixedText<15> FirstName;
  FixedText<15> ShortName;
  std::uint8_t OldTeamNumber = 0;  // copied once into Team (see TeamMigrated)
  FixedText<1> Bats;               // "L", "R" or "S"; a stored "B" is a switch hitter
  FixedText<1> Throws;
  std::uint8_t Age = 0;
  std::int16_t Season = 0;
  std::int16_t League = 0;  // era-table league 1..20
  std::int16_t HomePark = 0;
  std::uint8_t Inactive = 0;
  // First checkpoint of the layout: three names (45), four single bytes (4), three two-byte
  // numbers (6) and Inactive (1) add up to 56.
  std::uint8_t Field56 = 0;
  std::uint8_t Durability = 0;
  std::uint8_t BatterType = 0;
  // Ratings stored plus 100 are shown as the value minus 100.
  std::uint8_t BuntHit = 0;
  // For a rating held plus 100, a stored 95 reads as -5, which is how an unsigned byte carries a
  // negative rating. The default 0 would read as -100, so a neutral rating is stored as 100.
  std::uint8_t SBJump = 0;
  std::uint8_t BaseRun = 0;
  std::uint8_t BuntSac = 0;
  std::uint8_t BatterGB = 0;
  // The first index runs fastest, as in the date table of the pitch counts: line (hand - 1) * 3 +
  // (statSet - 1). Batting(2, 2) is therefore at 1 * 3 + 1 = 4, the fifth of six lines.
  Array2<BattingStatLine, 1, 3, 1, 2> Batting;
  BattingStatLine BattingHome;
  BattingStatLine BattingSpareA;
  BattingStatLine BattingTwoOutRisp;
  BattingStatLine BattingPinch;
  BattingStatLine BattingSpareB;
  // The eleven batting lines before this block start at offset 64 and end at 251, which leaves 187
  // / 11 = 17 bytes for a line. A change to BattingStatLine's stored size would shift this and all
  // later members.
  SpareBytes<9> Field251;
  Array1<BattingExtraLine, 1, 3> BattingExtra;
  Array1<std::uint8_t, 1, 10> SavedLineupSpot;
  Array1<std::uint8_t, 1, 10> SavedLineupPosition;
  SpareBytes<10> Field316;
  SpareBytes<10> Field326;
  SpareBytes<10> Field336;
  Array2<BattingStatLine, 1, 3, 1, 2> Against;
  BattingStatLine AgainstHome;
  BattingStatLine AgainstSpareA;
  BattingStatLine AgainstTwoOutRisp;
  BattingStatLine AgainstSpareB;
  Array1<PitchingStatLine, 1, 3> Pitching;
  std::uint8_t ReliefRating = 0;
  std::uint8_t ExcludedFromLeaders = 0;
  std::uint8_t NeverPullForPinchHitter = 0;
  std::uint8_t DontPitchInRelief = 0;
  std::uint8_t DontPitchAsStarter = 0;
  std::uint8_t PitcherType = 0;
  std::uint8_t Field600 = 0;
  std::uint8_t HoldRunners = 0;
  std::uint8_t CloserRating = 0;
  std::uint8_t ClutchPitching = 0;
  std::uint8_t StarterRating = 0;
  std::uint8_t FastballSpeed = 0;
  std::uint8_t SpecialtyPitch = 0;
  std::uint8_t ReachedOnInterference = 0;
  std::uint8_t PitcherTypeDerived = 0;
  std::uint8_t Uniform = 0;
  std::uint8_t UniformMarker = 0;
  std::uint8_t PullRelieverChoice = 0;
  std::uint8_t UseAsPinchRunner = 0;
  std::uint8_t DontPullForLateDefensiveSub = 0;
  std::int16_t ContractYear = 0;
  Array1<std::uint8_t, 1, 9> Range;
  std::uint8_t PBRate = 0;
  std::uint8_t CatcherArm = 0;
  std::uint8_t OutfieldArm = 0;
  std::uint8_t DPPivot = 0;
  std::uint8_t GameWinningRBI = 0;
  std::uint8_t Field630 = 0;  // stamp of the inactive-period check
  // An inactive period is spread over four arrays that share the index 1..5. This one lies before
  // Fielding and the other three after ConsecutiveGamesCaught, so code that moves or clears an
  // entry has to touch all four.
  Array1<std::uint8_t, 1, 5> InactiveFromMonth;
  // Position runs fastest: Fielding(3, 2) is line (2 - 1) * 9 + (3 - 1) = 11, counted from 0.
  Array2<FieldingStatLine, 1, 9, 1, 3> Fielding;
  std::uint8_t GameMVPs = 0;
  std::int16_t ConsecutiveGamesCaught = 0;
  Array1<std::uint8_t, 1, 5> InactiveFromDay;
  Array1<std::uint8_t, 1, 5> InactiveToMonth;
  Array1<std::uint8_t, 1, 5> InactiveToDay;
  // Has no entry for stat set 3, so a loop over the three stat sets of Pitching cannot index this
  // array as well.
  Array1<std::uint8_t, 1, 2> QualityStarts;  // by stat set 1..2
  std::uint8_t DisplayWithBatters = 0;
  std::uint8_t DisplayWithPitchers = 0;
  FixedText<3> OriginalTeam;
  std::uint8_t OriginalTeamMarker = 0;
  BattingStatLine SeasonBatting;
  BattingStatLine SeasonAgainst;
  std::uint8_t Field966 = 0;
  Array1<std::uint8_t, 1, 4> RecentPitchCounts;
  std::uint8_t BullpenSpot = 0;
  std::uint8_t LongRelief = 0;
  std::uint8_t MopUp = 0;
  Array1<std::uint8_t, 1, 2> SetupRank;   // by batter's hand
  Array1<std::uint8_t, 1, 2> CloserRank;  // by batter's hand
  SpareBytes<5> Field978;
  // Positions start at 2, so the pitcher has no rank here. The last byte is DepthRank(10, 2), at
  // (2 - 1) * 9 + (10 - 2) = 17 of 0..17.
  Array2<std::uint8_t, 2, 10, 1, 2> DepthRank;
  Array1<std::uint8_t, 2, 10> Field1001;
  // Caught-stealing entries take two bytes and stolen entries one, so each pair of tables covers 3
  // x 2 + 3 = 9 bytes.
  Array1<std::int16_t, 1, 3> CaughtStealingVsCatcher;
  Array1<std::uint8_t, 1, 3> StolenVsCatcher;
  Array1<std::int16_t, 1, 3> CaughtStealingVsPitcher;
  Array1<std::uint8_t, 1, 3> StolenVsPitcher;
  Array1<std::uint8_t, 1, 3> PassedBalls;
  Array1<std::uint8_t, 1, 2> PinchHitRank;  // by pitcher's hand
  std::int16_t TargetAtBats = 0;
  std::int16_t TargetInnings = 0;
  std::uint8_t TargetGames = 0;
  std::uint8_t TargetStarts = 0;
  std::uint8_t AvailableFromMonth = 0;
  std::uint8_t AvailableFromDay = 0;
  std::uint8_t AvailableToMonth = 0;
  std::uint8_t AvailableToDay = 0;
  std::uint8_t StealsOf2nd = 0;
  std::uint8_t StealsOf3rd = 0;
  std::uint8_t StealsOfHome = 0;
  std::int16_t PlayerId = 0;
  std::uint8_t Field1048 = 0;
  std::uint8_t CaughtStealing2nd = 0;
  std::uint8_t CaughtStealing3rd = 0;
  std::uint8_t CaughtStealingHome = 0;
  Array1<std::uint8_t, 1, 2> Power;  // by pitcher's hand
  std::uint8_t HitAndRun = 0;
  std::uint8_t PullForPinchRunners = 0;
  std::uint8_t NeverPullForPinchRunners = 0;
  // Test for 99 before using this as a calendar month; a date table with months 1..12 has no entry
  // for it.
  std::uint8_t ReturnMonth = 0;  // 99 = out for the season
  std::uint8_t ReturnDay = 0;
  // Covers positions 1..9 only; unlike DepthRank it has no entry 10 for the DH.
  Array1<std::int16_t, 1, 9> InningsAtPosition;
  // A new record holds 0 here, which does not count as migrated. OldTeamNumber keeps its byte
  // after the copy, because removing it would shift the whole record.
  std::uint8_t TeamMigrated = 0;  // 251 once OldTeamNumber is in Team
  Array1<std::uint8_t, 1, 4> StarterDontPitchPast;  // by game situation
  std::uint8_t DontPitchWhenBehind = 0;
  std::uint8_t DontPitchWhenLeading = 0;
  std::uint8_t EpcAdjustment = 0;
  std::uint8_t PullStarterChoice = 0;
  FixedText<3> FranchiseCode;
  std::uint8_t Field1089 = 0;
  std::uint8_t Field1090 = 0;  // copied into the extended record at load
  // Starts at 1091, right after Field1090, and its 30 characters end where Field1121 begins.
  FixedText<30> PhotoFile;
  SpareBytes<3> Field1121;
  std::uint8_t PitchOnlyInBlowouts = 0;
  std::uint8_t DontPitchInBlowouts = 0;
  std::uint8_t DontPitchUntil = 0;
  std::uint8_t DontPitchPast = 0;
  std::uint8_t TimesDeactivated = 0;
  std::uint8_t OneBatterMax = 0;
  std::uint8_t OneInningMax = 0;
  std::uint8_t LimitBattingVsLHP = 0;
  std::uint8_t LimitBattingVsRHP = 0;
  std::uint8_t DontUseAsLateDefensiveSub = 0;
  std::uint8_t UseAsLateDefensiveSub = 0;
  std::uint8_t PullForLateDefensiveSub = 0;
  Array1<std::uint8_t, 1, 2> PreferredBatSpot;  // by pitcher's hand
  Array1<std::uint8_t, 1, 4> PinchHitForWhen;   // by game situation
  std::uint8_t PullWhenTired = 0;
  std::uint8_t PullForCloser = 0;
  std::uint8_t ClutchLocked = 0;
  // The index is the calendar month minus 3, so September is 6. March (0) and October (7) fall
  // outside the range and need handling before the access.
  Array1<std::uint8_t, 1, 6> MonthlyAtBats;  // April = 1
  Array1<std::uint8_t, 1, 6> MonthlyHits;
  Array1<std::uint8_t, 1, 6> MonthlyHomeRuns;
  std::uint8_t DraftRound = 0;
  std::int16_t Field1164 = 0;
  // Only the at-bats of this group have two bytes; the hits, home runs and RBI beside them hold at
  // most 255.
  std::int16_t RispAtBats = 0;
  std::uint8_t RispHits = 0;
  std::uint8_t RispHomeRuns = 0;
  std::uint8_t RispRBI = 0;
  std::uint8_t Risp2OutAtBats = 0;
  std::uint8_t Risp2OutHits = 0;
  std::uint8_t Risp2OutHomeRuns = 0;
  std::uint8_t Risp2OutRBI = 0;
  std::uint8_t LoadedAtBats = 0;
  std::uint8_t LoadedHits = 0;
  std::uint8_t LoadedHomeRuns = 0;
  std::uint8_t LoadedRBI = 0;
  std::uint8_t SituationMarker = 0;
  std::uint8_t TotalsRecord = 0;
  // Two bytes wide, so it can hold team numbers above the 255 that limits OldTeamNumber.
  std::int16_t Team = 0;  // see team_numbers.h
  std::uint8_t Regular = 0;
  FixedText<3> PreviousTeam;
  std::uint8_t TradedFlag = 0;
  // Starts at stat set 2; index 1 is out of range here although Batting and Pitching accept it.
  Array1<std::uint8_t, 2, 3> Field1188;  // runners left on base, stat sets 2..3
  std::uint8_t PermanentEPC = 0;
  std::uint8_t PermanentEPCStamp = 0;
  std::uint8_t Potential = 0;
  std::uint8_t ConsecutiveDaysPlayed = 0;
  std::uint8_t Field1194 = 0;
  std::uint8_t Fringe = 0;
  std::uint8_t VsRightSpecialist = 0;
  std::uint8_t VsLeftSpecialist = 0;
  std::uint8_t Field1198 = 0;  // stamp of the platoon check boxes
  std::uint8_t VelocityMarker = 0;
};

// Each member has to be listed exactly once, in declaration order. Leaving one out would shift
// everything after it, and swapping two of equal width would exchange their values while the total
// length stayed right.
template <class Io>
void Fields(Io& io, PlayerRecord& r) {
  // The list is split over several io calls, and their order matters as much as the order of the
  // arguments within each.
  io(r.LastName, r.FirstName, r.ShortName, r.OldTeamNumber, r.Bats, r.Throws, r.Age, r.Season, r.League,
     r.HomePark, r.Inactive, r.Field56, r.Durability, r.BatterType, r.BuntHit, r.SBJump, r.BaseRun, r.BuntSac,
     r.BatterGB);
  io(r.Batting, r.BattingHome, r.BattingSpareA, r.BattingTwoOutRisp, r.BattingPinch, r.BattingSpareB,
     r.Field251, r.BattingExtra, r.SavedLineupSpot, r.SavedLineupPosition, r.Field316, r.Field326, r.Field336);
  io(r.Against, r.AgainstHome, r.AgainstSpareA, r.AgainstTwoOutRisp, r.AgainstSpareB, r.Pitching);
  io(r.ReliefRating, r.ExcludedFromLeaders, r.NeverPullForPinchHitter, r.DontPitchInRelief,
     r.DontPitchAsStarter, r.PitcherType, r.Field600, r.HoldRunners, r.CloserRating, r.ClutchPitching,
     r.StarterRating, r.FastballSpeed, r.SpecialtyPitch, r.ReachedOnInterference, r.PitcherTypeDerived,
     r.Uniform, r.UniformMarker, r.PullRelieverChoice, r.UseAsPinchRunner, r.DontPullForLateDefensiveSub,
     r.ContractYear, r.Range, r.PBRate, r.CatcherArm, r.OutfieldArm, r.DPPivot, r.GameWinningRBI, r.Field630,
     r.InactiveFromMonth);
  // InactiveFromMonth has already gone out at the end of the call before; only the other three
  // parts of the inactive periods belong here.
  io(r.Fielding, r.GameMVPs, r.ConsecutiveGamesCaught, r.InactiveFromDay, r.InactiveToMonth, r.InactiveToDay,
     r.QualityStarts, r.DisplayWithBatters, r.DisplayWithPitchers, r.OriginalTeam, r.OriginalTeamMarker,
     r.SeasonBatting, r.SeasonAgainst, r.Field966, r.RecentPitchCounts, r.BullpenSpot, r.LongRelief, r.MopUp,
     r.SetupRank, r.CloserRank, r.Field978, r.DepthRank, r.Field1001);
  io(r.CaughtStealingVsCatcher, r.StolenVsCatcher, r.CaughtStealingVsPitcher, r.StolenVsPitcher, r.PassedBalls,
     r.PinchHitRank, r.TargetAtBats, r.TargetInnings, r.TargetGames, r.TargetStarts, r.AvailableFromMonth,
     r.AvailableFromDay, r.AvailableToMonth, r.AvailableToDay, r.StealsOf2nd, r.StealsOf3rd, r.StealsOfHome,
     r.PlayerId, r.Field1048, r.CaughtStealing2nd, r.CaughtStealing3rd, r.CaughtStealingHome, r.Power,
     r.HitAndRun, r.PullForPinchRunners, r.NeverPullForPinchRunners, r.ReturnMonth, r.ReturnDay,
     r.InningsAtPosition, r.TeamMigrated, r.StarterDontPitchPast, r.DontPitchWhenBehind,
     r.DontPitchWhenLeading, r.EpcAdjustment, r.PullStarterChoice, r.FranchiseCode, r.Field1089, r.Field1090,
     r.PhotoFile, r.Field1121);
  // Runs from offset 1124, after the three bytes of Field1121, to the end of the record.
  io(r.PitchOnlyInBlowouts, r.DontPitchInBlowouts, r.DontPitchUntil, r.DontPitchPast, r.TimesDeactivated,
     r.OneBatterMax, r.OneInningMax, r.LimitBattingVsLHP, r.LimitBattingVsRHP, r.DontUseAsLateDefensiveSub,
     r.UseAsLateDefensiveSub, r.PullForLateDefensiveSub, r.PreferredBatSpot, r.PinchHitForWhen,
     r.PullWhenTired, r.PullForCloser, r.ClutchLocked, r.MonthlyAtBats, r.MonthlyHits, r.MonthlyHomeRuns,
     r.DraftRound, r.Field1164, r.RispAtBats, r.RispHits, r.RispHomeRuns, r.RispRBI, r.Risp2OutAtBats,
     r.Risp2OutHits, r.Risp2OutHomeRuns, r.Risp2OutRBI, r.LoadedAtBats, r.LoadedHits, r.LoadedHomeRuns,
     r.LoadedRBI, r.SituationMarker, r.TotalsRecord, r.Team, r.Regular, r.PreviousTeam, r.TradedFlag,
     r.Field1188, r.PermanentEPC, r.PermanentEPCStamp, r.Potential, r.ConsecutiveDaysPlayed, r.Field1194,
     r.Fringe, r.VsRightSpecialist, r.VsLeftSpecialist, r.Field1198, r.VelocityMarker);
}

}  // namespace zephra::store

/*
 * Lays out a team's manager profile as a packed record. An Io visitor reaches the stored values
 * through Fields(), whose order, not the struct's memory layout, fixes each field's place in the
 * file. Per-player tables are indexed by roster slot, while the depth charts and the flat
 * daily-lineup and preferred-reliever tables have accessor functions that keep the index
 * arithmetic in one place. Stamp bytes sit among the data they belong to.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

// "BBManager" holds two records per team: record t is the team's manager
// profile, record t + 80 its lineup record.
inline constexpr char kManagerFile[] = "BBManager";
// The distance between records, not the packed size: the fields below add up to 19984 bytes, so
// the last 16 bytes of a slot lie outside them. A layout that grew past 20000 would run into the
// next record.
inline constexpr int kManagerRecordLength = 20000;
// Leaves room for 80 teams: team 1 owns records 1 and 81, team 80 owns 80 and 160. A team number
// of 81 would take team 1's lineup record for a manager profile.
inline constexpr int kLineupRecordOffset = 80;

// One byte per roster slot 1..100.
using SlotBytes = Array1<std::uint8_t, 1, 100>;
// Per-slot tables of several columns: (slot, column).
template <int Columns>
using SlotColumns = Array2<std::uint8_t, 1, 100, 1, Columns>;

// Actual daily lineups of March to October: entry (month, day, batting-order
// entry 1..10, game of the day 1..2), month fastest. See DailyLineupSlot().
using SummerLineupTable = Array1<std::uint8_t, 0, 8 * 31 * 10 * 2 - 1>;

// A team's manager profile.
struct ManagerRecord {
  // The number in a FieldN name is its byte offset in the packed record, which gives a check on
  // the layout: 46 bytes here, then Field46, whose 155 bytes put AkaStamp at 201.
  SpareBytes<46> Field0;
  SpareBytes<155> Field46;
  // Stamps start at 0. One handed to StampOnce() needs a value of 1 to 255: 0 would count as done
  // in a fresh record, and a larger value would be cut to a byte, never match and make the set-up
  // run again each time.
  std::uint8_t AkaStamp = 0;
  Array1<FixedText<3>, 1, 6> Aka;  // other abbreviations the team is known by
  std::uint8_t FontStamp = 0;
  FixedText<30> TeamFont;
  std::uint8_t SeasonRepairStamp = 0;
  std::uint8_t VictorySongStamp = 0;
  FixedText<40> VictorySong;
  std::uint8_t DHRuleStamp = 0;
  std::uint8_t DHRule = 0;  // 0 league rules, 1 no DH, 2 DH, in the home park
  SlotBytes OpenerPullChoice;
  std::uint8_t RosterPreferencesStamp = 0;
  // Pitchers, starting pitchers, catchers, infielders, outfielders to carry; 0 = no preference.
  Array1<std::uint8_t, 1, 5> GMRosterPreferences;
  std::uint8_t NextLineupRepairStamp = 0;
  std::uint8_t AdvanceNextLineupStamp = 0;
  std::uint8_t AdvanceNextLineup = 0;
  std::uint8_t EarlySplitEstimateStamp = 0;
  std::uint8_t ClearedTextsStamp = 0;
  Array1<FixedText<3>, 1, 3> ClearedTexts;
  std::uint8_t SavedLineupClearStamp = 0;
  std::uint8_t WorkhorseDefaultStamp = 0;
  // Sits at byte 417 of the packed record, an odd offset, so the struct's aligned memory cannot
  // stand in for the file bytes; go through Fields().
  std::int16_t PlayoffWins = 0;
  std::int16_t PlayoffLosses = 0;
  SlotBytes PullStarterChoice;
  SlotBytes PullRelieverChoice;
  SpareBytes<12> Field621;
  std::uint8_t EraClass = 0;
  std::uint8_t EraClass2 = 0;
  Array1<std::uint8_t, 0, 100> Tendencies;  // entry 0 unused
  SpareBytes<11> Field736;
  // 8 months x 31 days x 10 entries x 2 games make 4960 bytes; each month gets 31 days, so the
  // index needs no calendar.
  SummerLineupTable DailyLineups;
  SummerLineupTable DailyLineupMarks;
  SlotBytes BullpenSpot;
  SlotBytes LongRelief;
  SlotBytes MopUp;
  SlotColumns<2> SetupRank;   // (slot, hand)
  SlotColumns<2> CloserRank;  // (slot, hand)
  // Columns 1..9 hold positions 2..10 for hand 1, columns 10..18 the same positions for hand 2;
  // position 1 has no column.
  SlotColumns<18> DepthCharts;  // see DepthChartRank()
  SpareBytes<800> Field13167;
  SlotColumns<2> PinchHitRank;  // (slot, hand)
  std::uint8_t ManagerTeamNumber = 0;  // team of exported settings
  // Lineups 1..5 are for left-handers and 6..10 for right-handers, as in LineupNames of the lineup
  // record; NextLineupVsLeft and NextLineupVsRight keep to those halves.
  SlotColumns<10> SavedLineupPosition;  // (slot, lineup)
  SlotColumns<10> SavedLineupSpot;      // (slot, lineup)
  SlotBytes Inactive;
  std::uint8_t CurrentMonth = 0;
  std::uint8_t CurrentDay = 0;
  std::uint8_t ManagerDefaultsStamp = 0;
  SlotBytes PitchOnlyInBlowouts;
  SlotBytes DontPitchInBlowouts;
  SlotBytes DontPitchUntil;
  SlotBytes DontPitchPast;
  SlotBytes TimesDeactivated;
  SlotBytes OneBatterMax;
  SlotBytes OneInningMax;
  SlotBytes LimitBattingVsLHP;
  SlotBytes LimitBattingVsRHP;
  SlotBytes DontUseAsLateDefensiveSub;
  SlotBytes UseAsLateDefensiveSub;
  SlotBytes PullForLateDefensiveSub;
  SlotColumns<2> PreferredBatSpot;  // (slot, i)
  SlotColumns<4> PinchHitForWhen;   // (slot, i)
  SlotBytes PullWhenTired;
  SlotBytes PullForCloser;
  SlotBytes DontPitchInRelief;
  SlotBytes DontPitchAsStarter;
  SlotBytes UseAsPinchRunner;
  SlotBytes DontPullForLateDefensiveSub;
  SlotBytes PullForPinchRunners;
  SlotBytes NeverPullForPinchRunners;
  SlotBytes NeverPullForPinchHitter;
  std::uint8_t SubForPaceOverRealUsage = 0;
  std::uint8_t NextLineupVsLeft = 0;   // 1..5
  std::uint8_t NextLineupVsRight = 0;  // 6..10
  std::uint8_t RoadColorStamp = 0;
  SlotColumns<4> StarterDontPitchPast;  // (slot, i)
  // Counted from 0, unlike the slot tables: 3 choices x 7 score classes x 7 inning classes make
  // 147 entries.
  Array1<std::uint8_t, 0, 146> PreferredRelievers;  // see PreferredReliever()
  std::uint8_t PreferredRelieversStamp = 0;
  SlotBytes DontPitchWhenBehind;
  SlotBytes DontPitchWhenLeading;
  std::uint8_t ColorStamp = 0;
  std::int32_t ThirdColor = 0;
  std::uint8_t PitcherRolesStamp = 0;
  std::int16_t WinsVsLeftStarters = 0;
  std::int16_t LossesVsLeftStarters = 0;
  std::uint8_t OneRunWins = 0;
  std::uint8_t OneRunLosses = 0;
  std::uint8_t ExtraInningWins = 0;
  std::uint8_t ExtraInningLosses = 0;
  std::int16_t WinsVsRightStarters = 0;
  std::int16_t LossesVsRightStarters = 0;
  std::uint8_t EarlyStrikeoutStamp = 0;
  std::uint8_t Field19742 = 0;
  std::uint8_t PullForCloserStamp = 0;
  std::uint8_t SaveStamp = 0;
  std::uint8_t Field19745 = 0;
  std::uint8_t TimeZoneStamp = 0;
  // 0 is both Eastern and the value a fresh record starts with, so this byte alone cannot show
  // that a zone was chosen.
  std::uint8_t TimeZone = 0;  // 0 Eastern, 1 Central, 2 Mountain, 3 Pacific
  std::uint8_t UniformStamp = 0;
  Array1<FixedText<30>, 1, 2> UniformFiles;  // 1 road, 2 home
  std::uint8_t ManagerPhotoStamp = 0;
  FixedText<30> ManagerPhoto;
  std::uint8_t ImportMark = 0;
  std::uint8_t PitcherPickoffStamp = 0;
  std::uint8_t CatcherPickoffStamp = 0;
  std::uint8_t LineupOptionsStamp = 0;
  std::uint8_t PresetLineupMinimum = 0;  // players available, 1..9
  // A byte ends at 255, so larger limits fit only as steps: 10 stands for 500 plate appearances.
  std::uint8_t RealPALimit = 0;          // k: 50 x k plate appearances, 0 = none
  std::uint8_t SubForTiredPlayers = 0;
  std::uint8_t NeverAlterPresetLineups = 0;
  std::uint8_t Field19848 = 0;
  std::uint8_t ThinDepthMark = 0;
  std::int16_t ManagerSeason = 0;
  std::uint8_t BattingOrderStamp = 0;
  std::uint8_t Stamp19853 = 0;
  std::uint8_t ComputerGM = 0;
  std::uint8_t UsagePreferenceStamp = 0;
  std::uint8_t UsagePreference = 0;  // 0 real-life usage, 1 player quality
  std::uint8_t UsageLimits2020Stamp = 0;
  std::uint8_t PinchRunStamp = 0;
  std::uint8_t NicknameRepairStamp = 0;
  std::uint8_t DailyLineupStamp = 0;
  std::uint8_t PlatoonsStamp = 0;
  std::uint8_t LineupRebuildStamp = 0;
  std::uint8_t Defaults1968Stamp = 0;
  std::uint8_t Field19864 = 0;
  std::uint8_t ManagerControlStamp = 0;
  std::uint8_t ManagerControl = 0;  // 1 computer, 0 human
  std::uint8_t ResetRequest = 0;
  std::uint8_t LegacyGMStamp = 0;
  std::uint8_t CloserDepthStamp = 0;
  // Ends the packed record at 19984 bytes. A new field can take its bytes from the front of this
  // block: a two-byte one at 19870 leaves 112 spare bytes from 19872 on, and the offsets before it
  // stay.
  SpareBytes<114> Field19870;
};

// Names the stored fields in file order. Leaving one out, spare blocks included, would shift the
// fields after it and misread existing files; swapping two of equal size would exchange their
// values without changing the record's length.
template <class Io>
void Fields(Io& io, ManagerRecord& r) {
  io(r.Field0, r.Field46, r.AkaStamp, r.Aka, r.FontStamp, r.TeamFont, r.SeasonRepairStamp,
     r.VictorySongStamp, r.VictorySong, r.DHRuleStamp, r.DHRule, r.OpenerPullChoice,
     r.RosterPreferencesStamp, r.GMRosterPreferences, r.NextLineupRepairStamp,
     r.AdvanceNextLineupStamp, r.AdvanceNextLineup, r.EarlySplitEstimateStamp, r.ClearedTextsStamp,
     r.ClearedTexts, r.SavedLineupClearStamp, r.WorkhorseDefaultStamp, r.PlayoffWins,
     r.PlayoffLosses, r.PullStarterChoice, r.PullRelieverChoice, r.Field621, r.EraClass,
     r.EraClass2, r.Tendencies, r.Field736, r.DailyLineups, r.DailyLineupMarks, r.BullpenSpot,
     r.LongRelief, r.MopUp, r.SetupRank, r.CloserRank, r.DepthCharts, r.Field13167, r.PinchHitRank,
     r.ManagerTeamNumber, r.SavedLineupPosition, r.SavedLineupSpot, r.Inactive, r.CurrentMonth,
     r.CurrentDay, r.ManagerDefaultsStamp);
  // Continues at byte 16271, right after ManagerDefaultsStamp; the three calls form one sequence,
  // so their order matters as much as the order inside each.
  io(r.PitchOnlyInBlowouts, r.DontPitchInBlowouts, r.DontPitchUntil, r.DontPitchPast,
     r.TimesDeactivated, r.OneBatterMax, r.OneInningMax, r.LimitBattingVsLHP, r.LimitBattingVsRHP,
     r.DontUseAsLateDefensiveSub, r.UseAsLateDefensiveSub, r.PullForLateDefensiveSub,
     r.PreferredBatSpot, r.PinchHitForWhen, r.PullWhenTired, r.PullForCloser, r.DontPitchInRelief,
     r.DontPitchAsStarter, r.UseAsPinchRunner, r.DontPullForLateDefensiveSub,
     r.PullForPinchRunners, r.NeverPullForPinchRunners, r.NeverPullForPinchHitter,
     r.SubForPaceOverRealUsage, r.NextLineupVsLeft, r.NextLineupVsRight, r.RoadColorStamp,
     r.StarterDontPitchPast, r.PreferredRelievers, r.PreferredRelieversStamp,
     r.DontPitchWhenBehind, r.DontPitchWhenLeading, r.ColorStamp, r.ThirdColor,
     r.PitcherRolesStamp, r.WinsVsLeftStarters, r.LossesVsLeftStarters, r.OneRunWins,
     r.OneRunLosses, r.ExtraInningWins, r.ExtraInningLosses, r.WinsVsRightStarters,
     r.LossesVsRightStarters);
  // Starts at byte 19741 and covers the last 243 bytes.
  io(r.EarlyStrikeoutStamp, r.Field19742, r.PullForCloserStamp, r.SaveStamp, r.Field19745,
     r.TimeZoneStamp, r.TimeZone, r.UniformStamp, r.UniformFiles, r.ManagerPhotoStamp,
     r.ManagerPhoto, r.ImportMark, r.PitcherPickoffStamp, r.CatcherPickoffStamp,
     r.LineupOptionsStamp, r.PresetLineupMinimum, r.RealPALimit, r.SubForTiredPlayers,
     r.NeverAlterPresetLineups, r.Field19848, r.ThinDepthMark, r.ManagerSeason,
     r.BattingOrderStamp, r.Stamp19853, r.ComputerGM, r.UsagePreferenceStamp, r.UsagePreference,
     r.UsageLimits2020Stamp, r.PinchRunStamp, r.NicknameRepairStamp, r.DailyLineupStamp,
     r.PlatoonsStamp, r.LineupRebuildStamp, r.Defaults1968Stamp, r.Field19864,
     r.ManagerControlStamp, r.ManagerControl, r.ResetRequest, r.LegacyGMStamp,
     r.CloserDepthStamp, r.Field19870);
}

// A player's depth rank at position 2..10 against pitchers of a hand
// (1 left, 2 right), for roster slot 1..100.
std::uint8_t& DepthChartRank(ManagerRecord& manager, int hand, int position, int slot);

// The preferred reliever (a roster slot, 0 = none) of choice 1..3 for score
// class 0..6 (behind 4+ .. lead 4+) and inning class 0..6 (1st-4th .. 10th on).
std::uint8_t& PreferredReliever(ManagerRecord& manager, int choice, int scoreClass, int inningClass);

}  // namespace zephra::store

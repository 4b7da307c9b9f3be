/*
 * Describes the one record that holds a league's rules and options, and the order in which its
 * fields go to and from the file. The struct holds the values in memory, and the Fields template
 * hands them to an io object in file order, so one list serves whatever that object does with
 * them. Laid end to end, the fields come to 3922 bytes. The helpers below the struct reach into
 * the penalty tables, turn a stored choice into a ratio and clear reserved slots. Adding a field
 * means changing the struct and Fields together.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kRulesFile[] = "BBRULES";
// The fields fill bytes 0 to 3921 of this length, which leaves 26078 bytes over.
inline constexpr int kRulesRecordLength = 30000;
// The host's rules as the remote side of an internet game receives them.
inline constexpr char kPeerRulesFile[] = "IntRules";
// A third of the league file's record length, yet the 3922 bytes of fields still fit in it.
inline constexpr int kPeerRulesRecordLength = 10000;

// Penalties 0..10 by usage level 0..300, two rows (0 and 1) of the rules
// window's usage lists; level varies fastest in the file.
using UsagePenaltyTable = Array2<std::uint8_t, 0, 300, 0, 1>;

// Every rule and league-wide option of one league: record 1 of "BBRULES".
// Groups added over the editions carry a marker byte that says their
// defaults were applied once.
struct LeagueRulesRecord {
  // The number at the end of many field names is the field's byte position in the record, counted
  // from 0: two names of 20 bytes put ReservedText40 at 40. Resizing, inserting or removing a
  // field shifts everything behind it, so old files would be misread. Small numbers, as in
  // TravelPattern3, are not positions.
  FixedText<20> League1Name;
  FixedText<20> League2Name;
  SpareBytes<17> ReservedText40;
  std::uint8_t ZipNameMarker = 0;
  std::uint8_t ZipNameOption = 0;
  FixedText<50> LeagueZipName;
  std::uint8_t ExportNameMarker = 0;
  std::uint8_t ExportNameOption = 0;
  FixedText<40> ExportName;
  std::uint8_t HighlightLeadersMarker = 0;
  // The sizes before it add up to its position: 20 + 20 + 17 + 1 + 1 + 50 + 1 + 1 + 40 + 1 = 152.
  SpareBytes<1> Reserved152;
  std::uint8_t HighlightDivisionLeaders = 0;
  std::int16_t ProjectionSeasonYear = 0;
  std::uint8_t SalaryScaleMarker = 0;
  std::uint8_t SalaryScale = 0;
  std::uint8_t GameFilmsMarker = 0;
  std::uint8_t ApplyAllTimeRecords = 0;
  std::uint8_t AllTimeRecordsMarker = 0;
  // This option and the next are one character of text each, while most options around them are
  // numeric bytes.
  FixedText<1> InterLeagueDH;
  FixedText<1> MultiGameInjuries;
  // Starts at byte 163, an odd position. In memory a two-byte integer is normally aligned to an
  // even address, so the struct can have gaps that the file does not, and it has to go through
  // Fields rather than be copied as one block.
  std::int16_t RulesSeasonGames = 0;
  SpareBytes<3> WindowChoices165;
  // Eleven two-byte values, bytes 168 to 189. ClearEmptySlots zeroes the four tables named
  // EmptySlots but leaves the Reserved fields as they are.
  Array1<std::int16_t, 1, 11> EmptySlots168;
  Array1<std::int16_t, 1, 11> EmptySlots190;
  // Indexed 1 and 2; an index of 0 throws std::out_of_range.
  Array1<std::uint8_t, 1, 2> UseDHByLeague;
  std::uint8_t DHByte214 = 0;
  SpareBytes<7> Reserved215;
  // Eight names of 20 bytes, 222 to 381. DivisionNames further down has twelve, so an index of 9
  // to 12 is valid there and throws here.
  Array1<FixedText<20>, 1, 8> OldDivisionNames;
  std::uint8_t WindowChoice382 = 0;
  std::int16_t RulesGameEra = 0;
  std::uint8_t UseTransactionDates = 0;
  std::uint8_t LHPitcherBoost = 0;
  std::uint8_t UseDailyLineups = 0;
  FixedText<30> RulesScheduleName;
  std::uint8_t CatcherFatigue = 0;
  std::uint8_t UsageRulesForSplits = 0;
  std::uint8_t PitchResultCheckBox420 = 0;
  std::uint8_t WildCardStandings = 0;
  std::uint8_t SacrificeRule = 0;
  std::uint8_t RosterLimitChoice = 0;
  std::uint8_t SeptemberRosterLimitChoice = 0;
  std::uint8_t RosterOptionLimit = 0;
  // At byte 426. RosterLimitMarker, spelled with one letter less, is a different byte at 3902.
  std::uint8_t RosterLimitsMarker = 0;
  std::uint8_t ComputerGMOn = 0;
  std::uint8_t ComputerGMMarker = 0;
  // Separate from GameEraResetMarker at byte 486; setting one leaves the other unchanged.
  std::uint8_t GameEraMarker = 0;
  std::uint8_t RainDelays = 0;
  std::uint8_t Rainouts = 0;
  std::uint8_t RainMarker = 0;
  std::uint8_t StandingsOneDivision = 0;
  std::uint8_t StandingsMarker = 0;
  std::uint8_t AutoplayDisplayChoice = 0;
  std::uint8_t ParkEffects = 0;
  std::uint8_t ParkEffectsMarker = 0;
  std::uint8_t EditEPC = 0;
  std::uint8_t EditEPCMarker = 0;
  // This field and UsageExceptionIP take bytes 440 to 443, while UsageExceptionMarker and the OPS
  // and WHIP fields are at 3870 to 3886. Code that handles the group has to touch both places.
  std::int16_t UsageExceptionAB = 0;
  std::int16_t UsageExceptionIP = 0;
  std::uint8_t GameFilmsComputer = 0;
  std::uint8_t GameFilmsHuman = 0;
  SpareBytes<2> Reserved446;
  std::uint8_t Suspensions = 0;
  std::uint8_t SuspensionsMarker = 0;
  std::uint8_t PitchClock = 0;
  std::uint8_t ShowEstimatedPitchCounts = 0;
  // Not the same byte as ShowRunnerSuccess: this one is at 452, the other at 460.
  std::uint8_t ShowRunnerSuccess2 = 0;
  std::uint8_t ShowStealSuccess = 0;
  std::uint8_t LeaguePitchByPitch = 0;
  std::uint8_t PitchByPitchBasesEmpty = 0;
  std::uint8_t PitchByPitchRunnersOn = 0;
  std::uint8_t PitchByPitchScoreWithin = 0;
  std::uint8_t PitchByPitchMarker = 0;
  std::uint8_t ShowOutcomeBox = 0;
  std::uint8_t ShowRunnerSuccess = 0;
  std::uint8_t BattingQualifierBasis = 0;
  std::uint8_t AnalysisMarker = 0;
  std::uint8_t RulesInnings = 0;
  std::uint8_t InningsMarker = 0;
  std::uint8_t MaximumInjury = 0;
  std::uint8_t BullpenWarmUp = 0;
  std::uint8_t NoAdditionalTransactionDates = 0;
  // At byte 468, far from GenericSplitMarker at 994.
  std::uint8_t GenericSplitChoice = 0;
  std::uint8_t PitchingQualifierBasis = 0;
  std::uint8_t RequireRest = 0;
  std::uint8_t RequireRestMarker = 0;
  // Bytes 472 to 475 hold two pairs, each a choice followed by its marker. The order is not the
  // same throughout the record: ZipNameMarker, for one, comes before its option.
  std::uint8_t WindowChoice472 = 0;
  std::uint8_t WindowChoice472Marker = 0;
  std::uint8_t WindowChoice474 = 0;
  std::uint8_t WindowChoice474Marker = 0;
  std::uint8_t WarnCatchingStreak = 0;
  std::uint8_t WarnCatchingMarker = 0;
  std::uint8_t WarnRequiredRest = 0;
  std::uint8_t WarnRestMarker = 0;
  std::uint8_t WarnExceededRealLife = 0;
  std::uint8_t WarnExceededMarker = 0;
  std::uint8_t WarnOnPaceRealLife = 0;
  std::uint8_t WarnOnPaceMarker = 0;
  std::uint8_t OneGameInjuries = 0;
  std::uint8_t OneGameInjuriesMarker = 0;
  std::uint8_t GameEraResetMarker = 0;
  // At byte 487, while FavoriteTeamFlags begins at 1777.
  std::uint8_t FavoriteTeamsMarker = 0;
  // Holds bytes 488 to 567 in place so that HighlightAllTeams stays at 568. Using one of them for
  // a new option means shrinking this block by the same number of bytes and naming the new field
  // at the same place in Fields.
  SpareBytes<80> Reserved488;
  std::uint8_t HighlightAllTeams = 0;
  std::uint8_t AlternateRealityRatings = 0;
  std::uint8_t AlternateRealityMarker = 0;
  std::uint8_t RulesWindowMarker = 0;
  std::uint8_t PrivatePhotoFolder = 0;
  std::uint8_t DeleteLastPlayOption = 0;
  SpareBytes<2> Reserved574;
  std::uint8_t OutfieldersMarker = 0;
  std::uint8_t OutfieldersOutOfPosition = 0;
  std::uint8_t PostGameInjuriesMarker = 0;
  std::uint8_t PostGameInjuries = 0;
  std::uint8_t BaseAdvancementMarker = 0;
  std::uint8_t BaseAdvancementOption = 0;
  SpareBytes<1> Reserved582;
  std::int16_t ScheduleSeasonYear = 0;
  SpareBytes<2> Reserved585;
  std::uint8_t TenMinuteTicker = 0;
  std::uint8_t TickerMarker = 0;
  std::uint8_t ScheduleConvertMarker = 0;
  std::uint8_t DiveOptionsMarker = 0;
  std::uint8_t DiveAndRiskyPlayOptions = 0;
  std::uint8_t ChicagoDayGamesMarker = 0;
  SpareBytes<1> Reserved593;
  // Forty two-byte values, 594 to 673; the next table follows at 674 and ends at 753.
  Array1<std::int16_t, 1, 40> EmptySlots594;
  Array1<std::int16_t, 1, 40> EmptySlots674;
  std::uint8_t NoPitchIBBMarker = 0;
  std::uint8_t NoPitchIBB = 0;
  // 756 + 83 = 839, the position of the field that follows.
  SpareBytes<83> Reserved756;
  std::uint8_t PauseByte839 = 0;
  std::uint8_t SkipPausesInBlowouts = 0;
  Array1<std::uint8_t, 1, 5> PauseScoreWithin;
  std::uint8_t PauseNoHitterInning = 0;
  std::uint8_t GameOverScoreWithin = 0;
  std::uint8_t PauseInjury = 0;
  std::uint8_t PauseEjection = 0;
  std::uint8_t PauseFight = 0;
  std::uint8_t PauseGameHR = 0;
  std::uint8_t PauseGameHits = 0;
  std::uint8_t PauseGameSB = 0;
  std::uint8_t PauseHittingStreak = 0;
  std::uint8_t PauseGamePitcherK = 0;
  std::uint8_t PauseGrandSlam = 0;
  std::uint8_t PauseTriplePlay = 0;
  // Runs from 0 to 50, so it has 51 entries, bytes 858 to 908, and the pitcher table after it has
  // the same shape. Index 0 is valid in these two, unlike in the tables that start at 1.
  Array1<std::uint8_t, 0, 50> BatterMilestonePauses;
  Array1<std::uint8_t, 0, 50> PitcherMilestonePauses;
  std::uint8_t PauseNoHitter = 0;
  std::uint8_t PauseCGShutout = 0;
  std::uint8_t QuickPitchMarker = 0;
  std::uint8_t AllowQuickPitchHit = 0;
  // At byte 964, followed by eight two-byte limits that end at 980. Entries 1 and 2 are the plate
  // appearances, 3 and 4 the innings, 5 and 6 the age, 7 and 8 the season year.
  std::uint8_t DraftEligibilityMarker = 0;
  // Plate appearances, innings, age and season year, each minimum then maximum.
  Array1<std::int16_t, 1, 8> DraftEligibilityLimits;
  std::uint8_t PlayoffFormatMarker = 0;
  std::uint8_t PlayoffRosterLimitChoice = 0;
  // Two bytes, 983 and 984. The digits in the TravelPattern names fit a count that starts with
  // entry 1 here: 985 is the third byte, 987 the fifth, 989 the seventh and 991 the ninth.
  Array1<std::uint8_t, 1, 2> TravelOptions983;
  std::uint8_t TravelPattern3 = 0;
  std::uint8_t TravelOption986 = 0;
  std::uint8_t TravelPattern5 = 0;
  std::uint8_t TravelOption988 = 0;
  std::uint8_t TravelPattern7 = 0;
  std::uint8_t TravelOption990 = 0;
  std::uint8_t TravelPattern9 = 0;
  std::uint8_t RulesTabMarker = 0;
  std::uint8_t RulesTab = 0;
  std::uint8_t GenericSplitMarker = 0;
  SpareBytes<2> Reserved995;
  std::uint8_t ModellingToolMarker = 0;
  std::uint8_t ReviewsMarker = 0;
  std::uint8_t AllowReplayReviews = 0;
  std::uint8_t ManagerReviews = 0;
  std::uint8_t BoothReviewsInning = 0;
  std::uint8_t CrewChiefReviews = 0;
  std::uint8_t HrReviewsOnly = 0;
  std::uint8_t LogoMarker = 0;
  // A fixed 50 bytes, 1005 to 1054, so a longer file name cannot be kept whole.
  FixedText<50> LeagueLogoFile;
  std::uint8_t UserCreatedLeague = 0;
  // The done value is 99, so a test for nonzero alone would also accept other values.
  // TeamsResavedMark at the end of the record uses the same value.
  std::uint8_t UserCreatedLeagueMark = 0;  // 99 once the opening screen's load decided the tilt
  // A new record holds 0 here and so starts without a tilt.
  std::uint8_t UserCreatedLeagueTilt = 0;  // 1..5, the outcome model's tilt for such a league; 0 none
  std::uint8_t BoxStampMarker = 0;
  std::uint8_t BoxDateTimeStamp = 0;
  std::uint8_t RecapMarker = 0;
  std::uint8_t RecapTeamChoice = 0;
  std::uint8_t RecapGameRecap = 0;
  std::uint8_t RecapBoxScore = 0;
  std::uint8_t MidSeasonMonth = 0;
  std::uint8_t MidSeasonDay = 0;
  std::uint8_t MidSeasonRosterLimitChoice = 0;
  std::uint8_t DoubleheaderExtraPlayers = 0;
  std::uint8_t RelieverRulesMarker = 0;
  std::uint8_t MinimumBattersFaced = 0;
  std::uint8_t MoundTripsMarker = 0;
  std::uint8_t MoundTrips = 0;
  std::uint8_t PitcherLimitsMarker = 0;
  std::uint8_t PitcherMaxOpeningDay = 0;
  std::uint8_t PitcherMaxMidSeason = 0;
  std::uint8_t PitcherMaxSeptember = 0;
  std::uint8_t PitcherMaxPlayoffs = 0;
  // The position is what tells this marker from the others of the same name, at 2048, 2057 and
  // 3893.
  std::uint8_t OpeningScreenMarker1077 = 0;
  std::uint8_t HideRealStatsMarker = 0;
  std::uint8_t HideRealStats = 0;
  std::uint8_t ExtraInningsMarker = 0;
  std::uint8_t ExtraInningsRunnerOn2nd = 0;
  // Ends at byte 1241, which keeps UsageCarryOverMarker at 1242.
  SpareBytes<160> Reserved1082;
  std::uint8_t UsageCarryOverMarker = 0;
  std::uint8_t UsageCarryOver = 0;
  // Has its own byte at 1244, beside the first marker at 1242, so the two can be set
  // independently.
  std::uint8_t UsageCarryOverMarker2 = 0;
  std::uint8_t DoubleheaderInningsMarker = 0;
  std::uint8_t DoubleheaderInnings = 0;
  SpareBytes<1> Reserved1247;
  std::uint8_t DurabilityMarker = 0;
  std::uint8_t UniversalDurability = 0;
  std::uint8_t EjectionsMarker = 0;
  std::uint8_t Ejections = 0;
  std::uint8_t PauseDefaultsMarker = 0;
  SpareBytes<1> Reserved1253;
  // One byte for each index 1 to 240, bytes 1254 to 1493. FavoriteTeamFlags has the same range,
  // and index 0 throws in both.
  Array1<std::uint8_t, 1, 240> PauseTeamFlags;
  SpareBytes<40> Reserved1494;
  std::uint8_t DivisionNamesMarker = 0;
  // Twelve names of 20 bytes, 1535 to 1774. OldDivisionNames keeps its own place in the record, so
  // changing a name here does not change it there.
  Array1<FixedText<20>, 1, 12> DivisionNames;
  std::uint8_t UsageAlertMarker = 0;
  std::uint8_t UsageAlert = 0;
  Array1<std::uint8_t, 1, 240> FavoriteTeamFlags;
  // Marks of the one-time repairs of the league load.
  std::int32_t GidpEstimateCount = 0;      // player count the double-play estimate ran for
  // These three fields keep a player count instead of a yes or no, so a count that has changed
  // since the last run can be told from one already handled.
  std::int32_t DuplicateCheckCount = 0;    // player count the duplicate free-agent check ran for
  std::int32_t FreeAgentFieldingCount = 0; // player count the free-agent fielding rebuild ran for
  std::uint8_t FreeAgentPoolFlag = 0;
  std::uint8_t PitcherRolesFlag = 0;
  std::uint8_t SeasonTotalsFlag = 0;
  std::uint8_t Salary2022Flag = 0;
  std::uint8_t RookiePotentialFlag = 0;
  SpareBytes<3> Reserved2034;
  // Four bytes at 2037 to 2040, wider than the one-byte OpeningScreen markers.
  std::int32_t OpeningScreenNumber2037 = 0;
  std::uint8_t ReliefRuleMarker = 0;
  std::uint8_t ReliefRuleOption = 0;
  // At byte 2043, apart from ShowOutcomeBox at 459. RunnerSuccessMarker at 2047 is likewise apart
  // from ShowRunnerSuccess at 460.
  std::uint8_t OutcomeBoxMarker = 0;
  std::uint8_t GameScreenOptionMarker = 0;
  std::uint8_t GameScreenOption = 0;
  SpareBytes<1> Reserved2046;
  std::uint8_t RunnerSuccessMarker = 0;
  std::uint8_t OpeningScreenMarker2048 = 0;
  std::uint8_t ClocksMarker = 0;
  std::uint8_t BatterPitcherClocks = 0;
  std::uint8_t MaxPickoffAttempts = 0;
  std::uint8_t ZipDateMarker = 0;
  std::uint8_t ZipDateInName = 0;
  std::int16_t RosterWarningSeason = 0;
  std::uint8_t MainWindowMarker2056 = 0;
  std::uint8_t OpeningScreenMarker2057 = 0;
  std::uint8_t PhotoRatioMarker = 0;
  // A choice number, not a ratio; PhotoHeightRatioOf converts it. The byte can also hold 7 to 255,
  // and for those the function returns the ratio it was given.
  std::uint8_t PhotoHeightChoice = 0;
  std::uint8_t UsagePenaltiesMarker = 0;
  // Each table takes 301 levels x 2 rows = 602 bytes, so the three run from 2061 to 2662, 2663 to
  // 3264 and 3265 to 3866. Within a table, all the levels of row 0 come before those of row 1.
  UsagePenaltyTable BatUsagePenalties;
  // The one table PitchPenaltiesActiveIn looks at; penalties in the bat and start tables do not
  // affect its answer.
  UsagePenaltyTable PitchUsagePenalties;
  UsagePenaltyTable StartUsagePenalties;
  std::uint8_t FreeAgentsMarker3867 = 0;
  std::uint8_t RankDisplayMarker = 0;
  std::uint8_t PlayerRankDisplay = 0;
  std::uint8_t UsageExceptionMarker = 0;
  // This limit and the next are doubles. A decimal such as 0.9 is held as the nearest binary
  // value, so a test for exact equality can fail.
  double UsageExceptionOPS = 0;
  double UsageExceptionWHIP = 0;
  std::uint8_t CareerStatsMarker = 0;
  std::uint8_t DisplayCareerStats = 0;
  std::uint8_t EncyclopediaMarker = 0;
  std::uint8_t LeagueEncyclopedia = 0;
  std::uint8_t MixedEraMarker = 0;
  std::uint8_t MixedEraYear = 0;
  std::uint8_t OpeningScreenMarker3893 = 0;
  std::uint8_t ExhibitionRulesMarker = 0;
  std::uint8_t ExhibitionRosterRules = 0;
  SpareBytes<1> Reserved3896;
  std::uint8_t ValueMinimumMarker = 0;
  // Four bytes wide, so it can hold values above 32767, the top of the two-byte fields.
  std::int32_t ValueMinimum = 0;
  std::uint8_t RosterLimitMarker = 0;
  std::uint8_t FullRosterLimit = 0;
  std::uint8_t RequireRosterLimit = 0;
  // One marker at 3905 stands before five manual entry options, 3906 to 3910.
  std::uint8_t ManualEntryMarker = 0;
  std::uint8_t AllowManualEntry = 0;
  std::uint8_t StartGamesWithManualEntry = 0;
  std::uint8_t ManualEntryPlayByPlay = 0;
  std::uint8_t ManualEntryOption = 0;
  std::uint8_t ManualEntryResultsOnly = 0;
  std::uint8_t FielderSelectionMarker = 0;
  std::uint8_t RequireFielderSelection = 0;
  std::uint8_t InjuryExemptionsMarker = 0;
  std::uint8_t AllowInjuryExemptions = 0;
  SpareBytes<1> Reserved3915;
  std::uint8_t LegacyRollMarker = 0;
  std::int16_t LegacySeasonNumber = 0;
  SpareBytes<1> Reserved3919;
  std::uint8_t LegacyRostersChanged = 0;
  // The last field, at byte 3921. A new field put after it, both here and at the end of Fields,
  // leaves the existing positions as they are.
  std::uint8_t TeamsResavedMark = 0;  // 99 once every team was loaded and saved before play
};

// The order of the arguments is the order in the file, and it has to match the struct for the
// positions in the field names to hold. Two swapped fields of the same type would still compile
// and would quietly exchange their values in existing files.
template <class Io>
void Fields(Io& io, LeagueRulesRecord& r) {
  // Four calls cover the record without a gap or overlap; this one takes bytes 0 to 449.
  io(r.League1Name, r.League2Name, r.ReservedText40, r.ZipNameMarker, r.ZipNameOption,
     r.LeagueZipName, r.ExportNameMarker, r.ExportNameOption, r.ExportName,
     r.HighlightLeadersMarker, r.Reserved152, r.HighlightDivisionLeaders, r.ProjectionSeasonYear,
     r.SalaryScaleMarker, r.SalaryScale, r.GameFilmsMarker, r.ApplyAllTimeRecords,
     r.AllTimeRecordsMarker, r.InterLeagueDH, r.MultiGameInjuries, r.RulesSeasonGames,
     r.WindowChoices165, r.EmptySlots168, r.EmptySlots190, r.UseDHByLeague, r.DHByte214,
     r.Reserved215, r.OldDivisionNames, r.WindowChoice382, r.RulesGameEra, r.UseTransactionDates,
     r.LHPitcherBoost, r.UseDailyLineups, r.RulesScheduleName, r.CatcherFatigue,
     r.UsageRulesForSplits, r.PitchResultCheckBox420, r.WildCardStandings, r.SacrificeRule,
     r.RosterLimitChoice, r.SeptemberRosterLimitChoice, r.RosterOptionLimit, r.RosterLimitsMarker,
     r.ComputerGMOn, r.ComputerGMMarker, r.GameEraMarker, r.RainDelays, r.Rainouts, r.RainMarker,
     r.StandingsOneDivision, r.StandingsMarker, r.AutoplayDisplayChoice, r.ParkEffects,
     r.ParkEffectsMarker, r.EditEPC, r.EditEPCMarker, r.UsageExceptionAB, r.UsageExceptionIP,
     r.GameFilmsComputer, r.GameFilmsHuman, r.Reserved446, r.Suspensions, r.SuspensionsMarker);
  // Bytes 450 to 838. The break between calls is no boundary in the file, so the calls have to
  // stay in this order.
  io(r.PitchClock, r.ShowEstimatedPitchCounts, r.ShowRunnerSuccess2, r.ShowStealSuccess,
     r.LeaguePitchByPitch, r.PitchByPitchBasesEmpty, r.PitchByPitchRunnersOn,
     r.PitchByPitchScoreWithin, r.PitchByPitchMarker, r.ShowOutcomeBox, r.ShowRunnerSuccess,
     r.BattingQualifierBasis, r.AnalysisMarker, r.RulesInnings, r.InningsMarker, r.MaximumInjury,
     r.BullpenWarmUp, r.NoAdditionalTransactionDates, r.GenericSplitChoice,
     r.PitchingQualifierBasis, r.RequireRest, r.RequireRestMarker, r.WindowChoice472,
     r.WindowChoice472Marker, r.WindowChoice474, r.WindowChoice474Marker, r.WarnCatchingStreak,
     r.WarnCatchingMarker, r.WarnRequiredRest, r.WarnRestMarker, r.WarnExceededRealLife,
     r.WarnExceededMarker, r.WarnOnPaceRealLife, r.WarnOnPaceMarker, r.OneGameInjuries,
     r.OneGameInjuriesMarker, r.GameEraResetMarker, r.FavoriteTeamsMarker, r.Reserved488,
     r.HighlightAllTeams, r.AlternateRealityRatings, r.AlternateRealityMarker, r.RulesWindowMarker,
     r.PrivatePhotoFolder, r.DeleteLastPlayOption, r.Reserved574, r.OutfieldersMarker,
     r.OutfieldersOutOfPosition, r.PostGameInjuriesMarker, r.PostGameInjuries,
     r.BaseAdvancementMarker, r.BaseAdvancementOption, r.Reserved582, r.ScheduleSeasonYear,
     r.Reserved585, r.TenMinuteTicker, r.TickerMarker, r.ScheduleConvertMarker,
     r.DiveOptionsMarker, r.DiveAndRiskyPlayOptions, r.ChicagoDayGamesMarker, r.Reserved593,
     r.EmptySlots594, r.EmptySlots674, r.NoPitchIBBMarker, r.NoPitchIBB, r.Reserved756);
  // Bytes 839 to 1241, from PauseByte839 up to the end of the 160 reserved bytes.
  io(r.PauseByte839, r.SkipPausesInBlowouts, r.PauseScoreWithin, r.PauseNoHitterInning,
     r.GameOverScoreWithin, r.PauseInjury, r.PauseEjection, r.PauseFight, r.PauseGameHR,
     r.PauseGameHits, r.PauseGameSB, r.PauseHittingStreak, r.PauseGamePitcherK, r.PauseGrandSlam,
     r.PauseTriplePlay, r.BatterMilestonePauses, r.PitcherMilestonePauses, r.PauseNoHitter,
     r.PauseCGShutout, r.QuickPitchMarker, r.AllowQuickPitchHit, r.DraftEligibilityMarker,
     r.DraftEligibilityLimits, r.PlayoffFormatMarker, r.PlayoffRosterLimitChoice,
     r.TravelOptions983, r.TravelPattern3, r.TravelOption986, r.TravelPattern5, r.TravelOption988,
     r.TravelPattern7, r.TravelOption990, r.TravelPattern9, r.RulesTabMarker, r.RulesTab,
     r.GenericSplitMarker, r.Reserved995, r.ModellingToolMarker, r.ReviewsMarker,
     r.AllowReplayReviews, r.ManagerReviews, r.BoothReviewsInning, r.CrewChiefReviews,
     r.HrReviewsOnly, r.LogoMarker, r.LeagueLogoFile, r.UserCreatedLeague,
     r.UserCreatedLeagueMark, r.UserCreatedLeagueTilt, r.BoxStampMarker, r.BoxDateTimeStamp,
     r.RecapMarker, r.RecapTeamChoice, r.RecapGameRecap, r.RecapBoxScore, r.MidSeasonMonth,
     r.MidSeasonDay, r.MidSeasonRosterLimitChoice, r.DoubleheaderExtraPlayers,
     r.RelieverRulesMarker, r.MinimumBattersFaced, r.MoundTripsMarker, r.MoundTrips,
     r.PitcherLimitsMarker, r.PitcherMaxOpeningDay, r.PitcherMaxMidSeason, r.PitcherMaxSeptember,
     r.PitcherMaxPlayoffs, r.OpeningScreenMarker1077, r.HideRealStatsMarker, r.HideRealStats,
     r.ExtraInningsMarker, r.ExtraInningsRunnerOn2nd, r.Reserved1082);
  // Bytes 1242 to 3921, with the three penalty tables making up 1806 of them.
  io(r.UsageCarryOverMarker, r.UsageCarryOver, r.UsageCarryOverMarker2,
     r.DoubleheaderInningsMarker, r.DoubleheaderInnings, r.Reserved1247, r.DurabilityMarker,
     r.UniversalDurability, r.EjectionsMarker, r.Ejections, r.PauseDefaultsMarker, r.Reserved1253,
     r.PauseTeamFlags, r.Reserved1494, r.DivisionNamesMarker, r.DivisionNames, r.UsageAlertMarker,
     r.UsageAlert, r.FavoriteTeamFlags, r.GidpEstimateCount, r.DuplicateCheckCount,
     r.FreeAgentFieldingCount, r.FreeAgentPoolFlag, r.PitcherRolesFlag, r.SeasonTotalsFlag, r.Salary2022Flag,
     r.RookiePotentialFlag, r.Reserved2034, r.OpeningScreenNumber2037, r.ReliefRuleMarker, r.ReliefRuleOption,
     r.OutcomeBoxMarker, r.GameScreenOptionMarker, r.GameScreenOption, r.Reserved2046,
     r.RunnerSuccessMarker, r.OpeningScreenMarker2048, r.ClocksMarker, r.BatterPitcherClocks,
     r.MaxPickoffAttempts, r.ZipDateMarker, r.ZipDateInName, r.RosterWarningSeason,
     r.MainWindowMarker2056, r.OpeningScreenMarker2057, r.PhotoRatioMarker, r.PhotoHeightChoice,
     r.UsagePenaltiesMarker, r.BatUsagePenalties, r.PitchUsagePenalties, r.StartUsagePenalties,
     r.FreeAgentsMarker3867, r.RankDisplayMarker, r.PlayerRankDisplay, r.UsageExceptionMarker,
     r.UsageExceptionOPS, r.UsageExceptionWHIP, r.CareerStatsMarker, r.DisplayCareerStats,
     r.EncyclopediaMarker, r.LeagueEncyclopedia, r.MixedEraMarker, r.MixedEraYear,
     r.OpeningScreenMarker3893, r.ExhibitionRulesMarker, r.ExhibitionRosterRules, r.Reserved3896,
     r.ValueMinimumMarker, r.ValueMinimum, r.RosterLimitMarker, r.FullRosterLimit,
     r.RequireRosterLimit, r.ManualEntryMarker, r.AllowManualEntry, r.StartGamesWithManualEntry,
     r.ManualEntryPlayByPlay, r.ManualEntryOption, r.ManualEntryResultsOnly,
     r.FielderSelectionMarker, r.RequireFielderSelection, r.InjuryExemptionsMarker,
     r.AllowInjuryExemptions, r.Reserved3915, r.LegacyRollMarker, r.LegacySeasonNumber,
     r.Reserved3919, r.LegacyRostersChanged, r.TeamsResavedMark);
}

// The penalty stored for usage level 0..300 of row 0 or 1.
inline std::uint8_t& Penalty(UsagePenaltyTable& table, int row, int level) { return table(level, row); }
// Returns a copy of the byte, so read-only rules can be queried but not changed. The overload
// above returns a reference, through which a caller sets the entry.
inline std::uint8_t Penalty(const UsagePenaltyTable& table, int row, int level) {
  // The arguments change places because the table takes the level first. Row 1, level 5 is element
  // 5 + 1 * 301 = 306. A level outside 0 to 300 or a row other than 0 or 1 throws
  // std::out_of_range, but mixing up row 0, level 1 with row 1, level 0 passes the check and
  // reaches the wrong entry.
  return table(level, row);
}

// The photo height-to-width ratio a choice 0..6 stands for; any other
// choice keeps the current ratio.
double PhotoHeightRatioOf(int choice, double current);

// True when any level 0..39 of row 0 of the pitching penalties is set.
bool PitchPenaltiesActiveIn(const LeagueRulesRecord& rules);

// The reserved slots are always written as zero bytes.
void ClearEmptySlots(LeagueRulesRecord& rules);

}  // namespace zephra::store

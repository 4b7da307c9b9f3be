/*
 * Connects the named controls of the rules window to the fields of the league's rules record.
 * Small templates turn a field into a pair of functions, one reading the value to show and one
 * storing the user's choice, and handle the fields whose stored form differs from the shown one.
 * The pairs hold no data of their own; they go to the record at each call, so a rule changed
 * elsewhere, as by a quick setup preset, shows at the next read. Single controls are listed in one
 * table, and the milestone check lists are built separately from their names and flags.
 */
#include "season/rules/rules_bindings.h"

#include <array>
#include <type_traits>
#include <utility>

#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"

namespace zephra::season {

namespace {

using platform::SettingField;
using store::LeagueRulesRecord;
using W = RuleStore;

// Fetched anew on each use instead of being kept in a variable, so the functions below need no
// captured state and can be plain function pointers.
LeagueRulesRecord& Rules() { return store::League().LeagueRules; }

// The field and the offset are template arguments, which gives each rule its own function whose
// address can stand in the table. With an offset of 6, a stored 9 innings reads as entry 3.
// Nothing is clamped: a stored 0 would read as -6.
template <auto Member, int Offset>
int ReadField() {
  return static_cast<int>(Rules().*Member) - Offset;
}

// The inverse of ReadField with the same offset: entry 3 with an offset of 6 is stored as 9. The
// two must be changed together, or a value would move each time it is read and written back.
template <auto Member, int Offset>
void WriteField(int value) {
  auto& field = Rules().*Member;
  // The cast narrows the sum to the field's own type without a range check, so the caller has to
  // pass a value that fits. The reference is stripped because field is declared as one.
  field = static_cast<std::remove_reference_t<decltype(field)>>(value + Offset);
}

// A rule shown less `Offset` (a list whose first entry stands for `Offset`).
template <auto Member, int Offset = 0>
constexpr SettingField Field() {
  // The offset goes to both functions from this one place, so reading and writing cannot disagree.
  // It suits fields that convert directly to a number; the letter rules need the pair below.
  return {&ReadField<Member, Offset>, &WriteField<Member, Offset>};
}

// A yes/no rule kept as the letter "Y" or "N".
template <auto Member>
constexpr SettingField Letter() {
  // A first byte other than a capital "Y" reads as no, a blank or a small letter included. Writing
  // changes that byte alone and always leaves one of the two letters.
  return {[] { return (Rules().*Member).bytes[0] == 'Y' ? 1 : 0; },
          [](int v) { (Rules().*Member).bytes[0] = v != 0 ? 'Y' : 'N'; }};
}

// A roster limit choice: a stored choice past the list's last sensible entry shows "No Limit".
template <auto Member>
constexpr SettingField RosterChoice() {
  // A stored 35 is shown as it is, while 36 reads as entry 0. Reading does not alter the record,
  // so the high value stays until a choice is written. The write stores the entry number
  // unchanged, without applying the same limit.
  return {[] { return Rules().*Member > 35 ? 0 : static_cast<int>(Rules().*Member); },
          [](int v) { Rules().*Member = static_cast<std::uint8_t>(v); }};
}

template <int I>
constexpr SettingField DesignatedHitter() {
  // The stored number is returned as it is, but a write reduces each nonzero value to 1. The table
  // uses indexes 1 and 2, one for each league.
  return {[] { return static_cast<int>(Rules().UseDHByLeague[I]); },
          [](int v) { Rules().UseDHByLeague[I] = v != 0 ? 1 : 0; }};
}

template <int I>
constexpr SettingField BatterMilestone() {
  // The index is the milestone number that the pause rules use, so flag 2 is the one tested for a
  // 30th home run. Those rules take a nonzero flag as on.
  return {[] { return static_cast<int>(Rules().BatterMilestonePauses[I]); },
          [](int v) { Rules().BatterMilestonePauses[I] = static_cast<std::uint8_t>(v); }};
}

template <int I>
constexpr SettingField PitcherMilestone() {
  // Same scheme for pitchers, with a separate array and numbering: flag 3 here belongs to the
  // first wins milestone, not to a home run level.
  return {[] { return static_cast<int>(Rules().PitcherMilestonePauses[I]); },
          [](int v) { Rules().PitcherMilestonePauses[I] = static_cast<std::uint8_t>(v); }};
}

template <int I>
constexpr SettingField ScoreWithin() {
  // Index 1 stands for the 5th inning and index 5 for the 9th and later, as the pause check reads
  // them. The entry is stored without change; the check itself subtracts one, so a stored 2 pauses
  // when the teams are at most one run apart.
  return {[] { return static_cast<int>(Rules().PauseScoreWithin[I]); },
          [](int v) { Rules().PauseScoreWithin[I] = static_cast<std::uint8_t>(v); }};
}

// "No Limit" stores 0 and entry k stores k + 9 players; 100 players shows "No Limit" again.
constexpr SettingField kFullRosterLimit = {
    [] {
      // Kept apart from Field because 0 has a meaning of its own that a fixed offset would break:
      // entry 0 must be stored as 0, not 9. Entry 16 is stored as 25 players and 25 reads back as
      // 16; the smallest real limit is entry 1, stored as 10.
      const int v = Rules().FullRosterLimit;
      return v == 0 || v >= 100 ? 0 : v - 9;
    },
    [](int v) { Rules().FullRosterLimit = static_cast<std::uint8_t>(v == 0 ? 0 : v + 9); }};

// "Base Runner Success%" is kept twice; the base-coach window reads the copy.
constexpr SettingField kRunnerSuccess = {[] { return static_cast<int>(Rules().ShowRunnerSuccess); },
                                         [](int v) {
                                           // Only 1 counts as on; another value stores 0. The copy
                                           // is then taken from the field just written, so both
                                           // hold the same reduced value. Reading uses the first
                                           // field alone.
                                           Rules().ShowRunnerSuccess = v == 1 ? 1 : 0;
                                           Rules().ShowRunnerSuccess2 = Rules().ShowRunnerSuccess;
                                         }};

// Each row holds a control's name, its pair of functions and whether the choice is stored at Save
// or at Click. Offsets appear where the list does not start at 0: 1 for minimum batters faced, 6
// for the two innings lists. A row without an offset stores the entry number itself, so reordering
// such a list would change what saved leagues mean. The names ScoreWithinList(5) to
// ScoreWithinList(9) carry the inning, while their template arguments are the array indexes 1 to
// 5. For the pause limits in the Quick Play rows, 0 leaves the rule off.
constexpr RuleBinding kBindings[] = {
    // General.
    {"MaxPickoffAttempList", Field<&LeagueRulesRecord::MaxPickoffAttempts>(), W::Save},
    {"ClockViolationCheck", Field<&LeagueRulesRecord::BatterPitcherClocks>(), W::Save},
    {"MinimumBattersFacedList", Field<&LeagueRulesRecord::MinimumBattersFaced, 1>(), W::Click},
    {"MoundTripsList", Field<&LeagueRulesRecord::MoundTrips>(), W::Click},
    {"EditEPCCheck", Field<&LeagueRulesRecord::EditEPC>(), W::Save},
    {"BullpenCheck", Field<&LeagueRulesRecord::BullpenWarmUp>(), W::Save},
    {"InningList", Field<&LeagueRulesRecord::RulesInnings, 6>(), W::Save},
    {"InningListDoubleHeader", Field<&LeagueRulesRecord::DoubleheaderInnings, 6>(), W::Save},
    {"BeginExtraInningsWithRunnerOn2ndCheck", Field<&LeagueRulesRecord::ExtraInningsRunnerOn2nd>(), W::Save},
    {"GameEraList", Field<&LeagueRulesRecord::RulesGameEra>(), W::Click},
    {"GenericSplitList", Field<&LeagueRulesRecord::GenericSplitChoice>(), W::Save},
    {"ParkEffectCheck", Field<&LeagueRulesRecord::ParkEffects>(), W::Save},
    {"LHpitcherBoostCheck", Field<&LeagueRulesRecord::LHPitcherBoost>(), W::Save},
    {"AllowReplayReviewsCheck", Field<&LeagueRulesRecord::AllowReplayReviews>(), W::Save},
    {"HrReviewsOnlyCheck", Field<&LeagueRulesRecord::HrReviewsOnly>(), W::Save},
    {"CrewChiefReviewsCheck", Field<&LeagueRulesRecord::CrewChiefReviews>(), W::Save},
    {"ManagerReviewsList", Field<&LeagueRulesRecord::ManagerReviews>(), W::Save},
    {"BoothReviewsInningList", Field<&LeagueRulesRecord::BoothReviewsInning>(), W::Save},
    {"USEDHcheck(1)", DesignatedHitter<1>(), W::Save},
    {"USEDHcheck(2)", DesignatedHitter<2>(), W::Save},
    {"USEINTERLEAGUEDHCheck", Letter<&LeagueRulesRecord::InterLeagueDH>(), W::Save},
    {"AllowPulledPitcherToRemainInGameAsDHCheck", Field<&LeagueRulesRecord::ReliefRuleOption>(), W::Save},
    {"EjectionsCheck", Field<&LeagueRulesRecord::Ejections>(), W::Save},
    {"SuspensionCheck", Field<&LeagueRulesRecord::Suspensions>(), W::Save},
    {"DeleteLastPlayCheck", Field<&LeagueRulesRecord::DeleteLastPlayOption>(), W::Save},
    {"OutfieldersOutOfPositionCheck", Field<&LeagueRulesRecord::OutfieldersOutOfPosition>(), W::Save},
    {"TickerCheck", Field<&LeagueRulesRecord::TenMinuteTicker>(), W::Save},
    {"NoPitchIBBCheck", Field<&LeagueRulesRecord::NoPitchIBB>(), W::Save},
    {"AllowQuickPitchHitCheck", Field<&LeagueRulesRecord::AllowQuickPitchHit>(), W::Save},
    {"RainoutsCheck", Field<&LeagueRulesRecord::Rainouts>(), W::Save},
    {"RainDelaysCheck", Field<&LeagueRulesRecord::RainDelays>(), W::Save},
    {"CatcherFatigueCheck", Field<&LeagueRulesRecord::CatcherFatigue>(), W::Save},
    {"AlternateRealityCheck", Field<&LeagueRulesRecord::AlternateRealityRatings>(), W::Save},
    // Rosters.
    {"AllowPlayerInjuryExemptionsCheck", Field<&LeagueRulesRecord::AllowInjuryExemptions>(), W::Save},
    {"RequireRosterBelowCompleteCheck", Field<&LeagueRulesRecord::RequireRosterLimit>(), W::Save},
    {"RosterLimitFULLlist", kFullRosterLimit, W::Save},
    {"ExhbitiongamerosterRulesCheck", Field<&LeagueRulesRecord::ExhibitionRosterRules>(), W::Save},
    {"RosterLimitList", RosterChoice<&LeagueRulesRecord::RosterLimitChoice>(), W::Click},
    {"MidSeasonRosterLimitList", Field<&LeagueRulesRecord::MidSeasonRosterLimitChoice>(), W::Click},
    {"SeptRosterLimitList", RosterChoice<&LeagueRulesRecord::SeptemberRosterLimitChoice>(), W::Click},
    {"PlayOffRosterLimitList", RosterChoice<&LeagueRulesRecord::PlayoffRosterLimitChoice>(), W::Click},
    {"PitcherMaxOpeningDay", Field<&LeagueRulesRecord::PitcherMaxOpeningDay>(), W::Save},
    {"PitcherMaxMidSeason", Field<&LeagueRulesRecord::PitcherMaxMidSeason>(), W::Save},
    {"PitcherMaxSept", Field<&LeagueRulesRecord::PitcherMaxSeptember>(), W::Save},
    {"PitcherMaxPlayoffs", Field<&LeagueRulesRecord::PitcherMaxPlayoffs>(), W::Save},
    {"MidSeasonMonth", Field<&LeagueRulesRecord::MidSeasonMonth>(), W::Click},
    {"MidSeasonDayList", Field<&LeagueRulesRecord::MidSeasonDay>(), W::Click},
    {"AdditionalPlayerForDoubleheadersList", Field<&LeagueRulesRecord::DoubleheaderExtraPlayers>(), W::Click},
    {"UniversalDurabilityList", Field<&LeagueRulesRecord::UniversalDurability>(), W::Save},
    {"ComputerGMCheck", Field<&LeagueRulesRecord::ComputerGMOn>(), W::Save},
    {"OptionList", Field<&LeagueRulesRecord::RosterOptionLimit>(), W::Click},
    {"UseTransactionDatesCheck", Field<&LeagueRulesRecord::UseTransactionDates>(), W::Save},
    {"INJURYCheck", Letter<&LeagueRulesRecord::MultiGameInjuries>(), W::Save},
    {"UseDailyCheck", Field<&LeagueRulesRecord::UseDailyLineups>(), W::Save},
    {"MaximumInjuryList", Field<&LeagueRulesRecord::MaximumInjury>(), W::Click},
    {"DontUseAdditionalTransactionDatesCheck", Field<&LeagueRulesRecord::NoAdditionalTransactionDates>(), W::Save},
    {"OneGameInjuryCheck", Field<&LeagueRulesRecord::OneGameInjuries>(), W::Save},
    {"PostGameInjuryCheck", Field<&LeagueRulesRecord::PostGameInjuries>(), W::Save},
    // Usage.
    {"RequireRestCheck", Field<&LeagueRulesRecord::RequireRest>(), W::Save},
    {"LeftRightCheck", Field<&LeagueRulesRecord::UsageRulesForSplits>(), W::Save},
    {"UsageCarryOverCheck", Field<&LeagueRulesRecord::UsageCarryOver>(), W::Save},
    {"WarningCatcherCheck", Field<&LeagueRulesRecord::WarnCatchingStreak>(), W::Save},
    {"WarningRestCheck", Field<&LeagueRulesRecord::WarnRequiredRest>(), W::Save},
    {"WarningExceededRealLifeCheck", Field<&LeagueRulesRecord::WarnExceededRealLife>(), W::Save},
    {"WarningHighCheck", Field<&LeagueRulesRecord::WarnOnPaceRealLife>(), W::Save},
    {"UsageAlertCheck", Field<&LeagueRulesRecord::UsageAlert>(), W::Save},
    {"AbPaList", Field<&LeagueRulesRecord::BattingQualifierBasis>(), W::Save},
    {"IpBFlist", Field<&LeagueRulesRecord::PitchingQualifierBasis>(), W::Save},
    // Misc.
    {"SHOWSTEALCheck", Field<&LeagueRulesRecord::ShowStealSuccess>(), W::Save},
    {"SHOWCHANCECheck", kRunnerSuccess, W::Save},
    {"DisplayPitchCountsCheck", Field<&LeagueRulesRecord::ShowEstimatedPitchCounts>(), W::Save},
    {"ClockList", Field<&LeagueRulesRecord::PitchClock>(), W::Click},
    {"OfferBaseAdvancementOptionList", Field<&LeagueRulesRecord::BaseAdvancementOption>(), W::Save},
    {"DiveANdRiskyPlayManagerCheck", Field<&LeagueRulesRecord::DiveAndRiskyPlayOptions>(), W::Save},
    {"LeaguePitchByPitchCheck", Field<&LeagueRulesRecord::LeaguePitchByPitch>(), W::Save},
    {"BasesEmptyList", Field<&LeagueRulesRecord::PitchByPitchBasesEmpty>(), W::Click},
    {"RunnersOnList", Field<&LeagueRulesRecord::PitchByPitchRunnersOn>(), W::Click},
    {"ScoreWithin", Field<&LeagueRulesRecord::PitchByPitchScoreWithin>(), W::Click},
    {"BullpenAndPinchHitterScreensAnalysisCheck", Field<&LeagueRulesRecord::GameScreenOption>(), W::Save},
    {"OUTCOMECheck", Field<&LeagueRulesRecord::ShowOutcomeBox>(), W::Save},
    {"HighlightDivisionLeadersCheck", Field<&LeagueRulesRecord::HighlightDivisionLeaders>(), W::Save},
    {"HighlightAllTeamsCheck", Field<&LeagueRulesRecord::HighlightAllTeams>(), W::Save},
    // Quick Play.
    {"PauseTriplePlayCheck", Field<&LeagueRulesRecord::PauseTriplePlay>(), W::Save},
    {"PauseEjectionCheck", Field<&LeagueRulesRecord::PauseEjection>(), W::Save},
    {"PauseInjuryCheck", Field<&LeagueRulesRecord::PauseInjury>(), W::Save},
    {"PauseFightCheck", Field<&LeagueRulesRecord::PauseFight>(), W::Save},
    {"BlowoutSkipPauseCheck", Field<&LeagueRulesRecord::SkipPausesInBlowouts>(), W::Save},
    {"PauseCGShutoutCheck", Field<&LeagueRulesRecord::PauseCGShutout>(), W::Save},
    {"PauseNoHitterCheck", Field<&LeagueRulesRecord::PauseNoHitter>(), W::Save},
    {"PauseGamePitcherKList", Field<&LeagueRulesRecord::PauseGamePitcherK>(), W::Save},
    {"PauseGameHRList", Field<&LeagueRulesRecord::PauseGameHR>(), W::Save},
    {"PauseGameHitList", Field<&LeagueRulesRecord::PauseGameHits>(), W::Save},
    {"PauseGameSbList", Field<&LeagueRulesRecord::PauseGameSB>(), W::Save},
    {"PauseHittingStreakList", Field<&LeagueRulesRecord::PauseHittingStreak>(), W::Save},
    {"PauseGrandSlamCheck", Field<&LeagueRulesRecord::PauseGrandSlam>(), W::Save},
    {"ScoreWithinList(5)", ScoreWithin<1>(), W::Save},
    {"ScoreWithinList(6)", ScoreWithin<2>(), W::Save},
    {"ScoreWithinList(7)", ScoreWithin<3>(), W::Save},
    {"ScoreWithinList(8)", ScoreWithin<4>(), W::Save},
    {"ScoreWithinList(9)", ScoreWithin<5>(), W::Save},
    {"PauseNoHitterList", Field<&LeagueRulesRecord::PauseNoHitterInning>(), W::Save},
    {"GameOverScoreWithinList", Field<&LeagueRulesRecord::GameOverScoreWithin>(), W::Save},
    // Info.
    {"IncludeRealRecordsWithReplayStandingsCheck", Field<&LeagueRulesRecord::WindowChoice472>(), W::Save},
    {"MixedEraYearCheck", Field<&LeagueRulesRecord::MixedEraYear>(), W::Save},
    {"DisplayCareerStatsCheck", Field<&LeagueRulesRecord::DisplayCareerStats>(), W::Save},
    {"PlayerRankDisplayList", Field<&LeagueRulesRecord::PlayerRankDisplay>(), W::Save},
    {"HideRealStatsCheck", Field<&LeagueRulesRecord::HideRealStats>(), W::Save},
    {"BoxDateTimeStampCheck", Field<&LeagueRulesRecord::BoxDateTimeStamp>(), W::Save},
    {"SalaryValueList", Field<&LeagueRulesRecord::SalaryScale>(), W::Save},
    {"AllTimeRecordsCheck", Field<&LeagueRulesRecord::ApplyAllTimeRecords>(), W::Save},
    {"LeagueStandingsCheck", Field<&LeagueRulesRecord::StandingsOneDivision>(), W::Save},
    {"WildCardCheck", Field<&LeagueRulesRecord::WildCardStandings>(), W::Save},
    {"PrivateLeaguePhotoFolderCheck", Field<&LeagueRulesRecord::PrivatePhotoFolder>(), W::Save},
    {"PlayerHeigtToWidthList", Field<&LeagueRulesRecord::PhotoHeightChoice>(), W::Save},
    {"GameFilmsHuman", Field<&LeagueRulesRecord::GameFilmsHuman>(), W::Save},
    {"GameFilmsComputer", Field<&LeagueRulesRecord::GameFilmsComputer>(), W::Save},
    // Manual Entry.
    {"AllowManualEntryCheck", Field<&LeagueRulesRecord::AllowManualEntry>(), W::Save},
    {"ManualEntryDefaultStartGamesCheck", Field<&LeagueRulesRecord::StartGamesWithManualEntry>(), W::Save},
    {"ManualEntryZephraModeCheck", Field<&LeagueRulesRecord::ManualEntryResultsOnly>(), W::Save},
    {"ManualEntryRequireFielderSelectionOnOutsCheck", Field<&LeagueRulesRecord::RequireFielderSelection>(), W::Save},
    {"ManualEntryPlayByPlayList", Field<&LeagueRulesRecord::ManualEntryPlayByPlay>(), W::Save},
};

// Expands the sequence 0, 1, 2 and so on into one item for each number, pairing the name at that
// position with the flag at the same position. The names must therefore stay in the order of the
// flags, or a check box would switch another milestone. The numbers have to be known at compile
// time because each is a template argument of BatterMilestone.
template <int... I>
auto BatterItems(std::integer_sequence<int, I...>) {
  return std::array<platform::ListItemField, sizeof...(I)>{
      {{narration::kBatterMilestoneNames[static_cast<std::size_t>(I)], BatterMilestone<I>()}...}};
}
// The pitcher counterpart, with the same need for matching order between names and flags.
template <int... I>
auto PitcherItems(std::integer_sequence<int, I...>) {
  return std::array<platform::ListItemField, sizeof...(I)>{
      {{narration::kPitcherMilestoneNames[static_cast<std::size_t>(I)], PitcherMilestone<I>()}...}};
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need not
// copy it.
std::span<const RuleBinding> RuleBindings() { return kBindings; }

std::span<const platform::ListItemField> BatterMilestoneItems() {
  // Built on the first call and kept, since the returned span points into this array; a plain
  // local would be gone on return. The 24 items are flags 0 to 23, and the last is the third level
  // of the combined home run and steal milestone, 21 + 2. A new milestone needs this count, the
  // names and the pause rules extended together.
  static const auto items = BatterItems(std::make_integer_sequence<int, 24>());
  return items;
}

std::span<const platform::ListItemField> PitcherMilestoneItems() {
  // The ten flags are three strikeout levels from 0, four win levels from 3 and three save levels
  // from 7, which ends at 9. It is static for the same reason as the batter list.
  static const auto items = PitcherItems(std::make_integer_sequence<int, 10>());
  return items;
}

}  // namespace zephra::season

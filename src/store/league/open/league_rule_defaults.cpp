/*
 * Brings a league rules record up to date in three passes, changing it in place. A group of
 * settings with a marker field is filled when StampOnce returns true for that marker, so that
 * choices made later can stand. Other steps run at every call and pull single fields back into
 * range or tie them to the season. The context supplies the seasons, edition year, encyclopedia
 * and folder that decide between defaults.
 */
#include "store/league/open/league_rule_defaults.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/records/stamp_marker.h"

namespace zephra::store {

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A name never written (zeros) or blank counts as empty.
template <std::size_t N>
bool StartsEmpty(const FixedText<N>& text) {
  // Only the first byte is looked at, so a name that begins with a space counts as empty even if
  // text follows.
  return text.bytes[0] == ' ' || text.bytes[0] == '\0';
}

void ZeroToOne(std::uint8_t& flag) {
  // A stray value counts as off: 255 becomes 0, not 1.
  if (flag != 0 && flag != 1) flag = 0;
}

// Clears the pause settings first and then sets the chosen ones. Fields such as PauseNoHitter are
// in both parts, so the order must stay or they would end at 0.
void ApplyPauseDefaults(LeagueRulesRecord& r) {
  for (auto& flag : r.PauseTeamFlags) flag = 255;
  for (std::uint8_t* b : {&r.PauseCGShutout, &r.PauseNoHitter, &r.PauseGameHR, &r.PauseGameHits,
                          &r.PauseGameSB, &r.PauseHittingStreak, &r.PauseGamePitcherK,
                          &r.PauseByte839, &r.PauseTriplePlay, &r.PauseGrandSlam, &r.PauseFight,
                          &r.PauseInjury, &r.PauseEjection, &r.PauseNoHitterInning,
                          &r.GameOverScoreWithin}) {
    *b = 0;
  }
  for (auto& b : r.PauseScoreWithin) b = 0;
  // Milestones are numbered from 1 to 50; those not named in the two lists below stay at 0.
  for (int i = 1; i <= 50; ++i) {
    r.BatterMilestonePauses[i] = 0;
    r.PitcherMilestonePauses[i] = 0;
  }
  r.SkipPausesInBlowouts = 1;
  r.PauseTriplePlay = 1;
  r.PauseNoHitter = 1;
  r.PauseGameHR = 3;
  r.PauseGameHits = 5;
  r.PauseGameSB = 5;
  r.PauseHittingStreak = 20;
  r.PauseGamePitcherK = 15;
  for (int i : {3, 4, 5, 6, 8, 10, 11, 12, 14, 15, 16, 17, 18, 22, 23}) r.BatterMilestonePauses[i] = 1;
  for (int i : {1, 2, 4, 5, 6, 8, 9}) r.PitcherMilestonePauses[i] = 1;
}

void ApplyPenaltyDefaults(LeagueRulesRecord& r) {
  UsagePenaltyTable* tables[] = {&r.BatUsagePenalties, &r.PitchUsagePenalties, &r.StartUsagePenalties};
  // Asked once, ahead of the loops, because this one marker covers all three tables and both rows
  // of each.
  const bool clear = StampOnce(r.UsagePenaltiesMarker, 222);
  for (UsagePenaltyTable* table : tables) {
    for (int row = 0; row <= 1; ++row) {
      if (clear) {
        for (int level = 0; level <= 39; ++level) Penalty(*table, row, level) = 0;
      }
      // Penalties never fall as usage rises.
      for (int level = 1; level <= 39; ++level) {
        // The level before has already been corrected, so one upward pass is enough: 0, 5, 3, 7
        // becomes 0, 5, 5, 7. Level 0 is left as it is. This runs at every call, whether or not
        // the tables were cleared.
        const std::uint8_t before = Penalty(*table, row, level - 1);
        if (Penalty(*table, row, level) < before) Penalty(*table, row, level) = before;
      }
    }
  }
}

void ApplyRosterDefaults(LeagueRulesRecord& r, int seasonOfTeam1) {
  if (!StampOnce(r.RosterLimitsMarker, 97)) return;
  r.RosterLimitChoice = 11;
  r.SeptemberRosterLimitChoice = 26;
  r.MidSeasonMonth = 0;
  r.MidSeasonDay = 0;
  r.MidSeasonRosterLimitChoice = 0;
  r.PlayoffRosterLimitChoice = 11;
  r.DoubleheaderExtraPlayers = 0;
  r.RosterOptionLimit = 0;
  // The later era has to be tested first, since 2020 also passes the second test. Seasons up to
  // 2015 keep the values above, 2016 to 2019 change only the doubleheader extra to 1, and 2020
  // onward replace three of them.
  if (seasonOfTeam1 > 2019) {
    r.RosterLimitChoice = 12;
    r.SeptemberRosterLimitChoice = 14;
    r.DoubleheaderExtraPlayers = 2;
  } else if (seasonOfTeam1 > 2015) {
    r.DoubleheaderExtraPlayers = 1;
  }
}

void ApplyReviewDefaults(LeagueRulesRecord& r, int season) {
  if (!StampOnce(r.ReviewsMarker, 44)) return;
  r.AllowReplayReviews = 0;
  r.HrReviewsOnly = 0;
  // A season of 2007 leaves reviews off, 2008 allows them with the booth inning at 8, and 2014
  // also turns on CrewChiefReviews.
  if (season < 2008) {
    r.BoothReviewsInning = 0;
    r.ManagerReviews = 0;
  } else {
    r.AllowReplayReviews = 1;
    r.BoothReviewsInning = 8;
    r.ManagerReviews = 1;
    if (season > 2013) r.CrewChiefReviews = 1;
  }
}

void ApplyDivisionNames(LeagueRulesRecord& r, int season) {
  if (StampOnce(r.DivisionNamesMarker, 123)) {
    // The old list supplies names for 1 to 8 only, so 9 to 12 get the general name.
    for (int i = 1; i <= 8; ++i) r.DivisionNames[i] = r.OldDivisionNames[i];
    for (int i = 9; i <= 12; ++i) r.DivisionNames[i].Set("Division");
  }
  // Runs at every call and after the copy, so a blank old name taken over above is filled as well.
  for (auto& name : r.DivisionNames) {
    if (StartsEmpty(name)) name.Set("Division");
  }
  // After the swap the first name is "NL", so the test fails at the next call and the names are
  // not swapped back.
  if (r.DivisionNames[1].Str() == "AL" && r.DivisionNames[5].Str() == "NL" && season < 1980) {
    std::swap(r.DivisionNames[1], r.DivisionNames[5]);
  }
}

// Rows 1 to 23 of the upgrade table: groups that depend on nothing but the record.
void ApplyEarlyDefaults(LeagueRulesRecord& r, const RulesContext& c) {
  if (StampOnce(r.RosterLimitMarker, 151)) {
    r.FullRosterLimit = 100;
    r.RequireRosterLimit = 0;
  }
  if (StampOnce(r.InjuryExemptionsMarker, 123)) r.AllowInjuryExemptions = 0;
  if (StampOnce(r.ManualEntryMarker, 111)) {
    r.AllowManualEntry = 0;
    r.StartGamesWithManualEntry = 1;
    r.ManualEntryPlayByPlay = 1;
    r.ManualEntryOption = 1;
    r.ManualEntryResultsOnly = 0;
  }
  if (StampOnce(r.FielderSelectionMarker, 123)) r.RequireFielderSelection = 0;
  if (StampOnce(r.ExhibitionRulesMarker, 99)) r.ExhibitionRosterRules = 0;
  if (StampOnce(r.CareerStatsMarker, 99)) r.DisplayCareerStats = 1;
  if (StampOnce(r.PhotoRatioMarker, 199)) r.PhotoHeightChoice = 5;
  if (StampOnce(r.PauseDefaultsMarker, 99)) ApplyPauseDefaults(r);
  // ApplyOpeningDefaults loads the setup file when this marker is not 199, so that the context
  // carries the saved encyclopedia here. The value in both places must stay the same.
  if (StampOnce(r.EncyclopediaMarker, 199)) r.LeagueEncyclopedia = ClampToByte(c.CurrentEncyclopedia);
  if (StampOnce(r.ValueMinimumMarker, 71)) {
    // Grows by 2 for each edition after 2026: 2026 or earlier gives 76, 2028 gives 80.
    r.ValueMinimum = 76 + (c.EditionYear > 2026 ? 2 * (c.EditionYear - 2026) : 0);
  }
  if (StampOnce(r.MixedEraMarker, 99)) r.MixedEraYear = 1;
  if (StampOnce(r.UsageExceptionMarker, 199)) {
    r.UsageExceptionOPS = 0;
    r.UsageExceptionWHIP = 999;
  }
  if (StampOnce(r.RankDisplayMarker, 99)) r.PlayerRankDisplay = 0;
  if (StampOnce(r.ZipDateMarker, 99)) r.ZipDateInName = 1;
  if (StampOnce(r.ClocksMarker, 123)) {
    // True from 2023 on; earlier seasons get no clocks and a pickoff value of 0.
    const bool modern = c.SeasonOfTeam1 > 2022;
    r.BatterPitcherClocks = modern ? 1 : 0;
    r.MaxPickoffAttempts = modern ? 2 : 0;
  }
  if (StampOnce(r.ExportNameMarker, 99)) {
    r.ExportNameOption = 1;
    r.ExportName.Set("MyExportName");
  }
  if (StampOnce(r.ZipNameMarker, 123)) {
    r.ZipNameOption = 2;
    r.LeagueZipName.Set("LeagueZip");
  }
  if (StampOnce(r.ReliefRuleMarker, 99)) r.ReliefRuleOption = c.SeasonOfTeam1 > 2021 ? 1 : 0;
  if (StampOnce(r.EjectionsMarker, 99)) r.Ejections = 1;
  if (StampOnce(r.UsageAlertMarker, 99)) r.UsageAlert = 1;
  if (StampOnce(r.DurabilityMarker, 99)) r.UniversalDurability = 0;
}

// Rows 24 to 61.
void ApplyMiddleDefaults(LeagueRulesRecord& r, const RulesContext& c) {
  const int season = c.SeasonOfTeam1;
  ApplyDivisionNames(r, season);
  if (StampOnce(r.HighlightLeadersMarker, 222)) r.HighlightDivisionLeaders = 1;
  if (StampOnce(r.RelieverRulesMarker, 77)) r.MinimumBattersFaced = season > 2019 ? 3 : 1;
  if (StampOnce(r.MoundTripsMarker, 99)) {
    // Goes by the season of side 1's team, not of team 1. From 2020 the value is 5, from 2017 to
    // 2019 it is 6, and an earlier season leaves the stored number alone.
    if (c.SeasonOfSide1 > 2019) {
      r.MoundTrips = 5;
    } else if (c.SeasonOfSide1 > 2016) {
      r.MoundTrips = 6;
    }
  }
  if (StampOnce(r.OutcomeBoxMarker, 123)) r.ShowOutcomeBox = 0;
  if (StampOnce(r.UsageCarryOverMarker, 99)) r.UsageCarryOver = 0;
  if (StampOnce(r.ExtraInningsMarker, 99)) r.ExtraInningsRunnerOn2nd = 0;
  if (StampOnce(r.HideRealStatsMarker, 99)) r.HideRealStats = 0;
  if (StampOnce(r.PitcherLimitsMarker, 111)) {
    const bool modern = c.SeasonOfSide1 > 2019;
    r.PitcherMaxOpeningDay = modern ? 13 : 0;
    r.PitcherMaxMidSeason = modern ? 13 : 0;
    r.PitcherMaxSeptember = modern ? 14 : 0;
    r.PitcherMaxPlayoffs = modern ? 13 : 0;
  }
  if (StampOnce(r.RecapMarker, 99)) {
    r.RecapTeamChoice = 0;
    r.RecapBoxScore = 0;
    r.RecapGameRecap = 1;
  }
  if (StampOnce(r.SalaryScaleMarker, 199)) r.SalaryScale = 0;
  if (StampOnce(r.LogoMarker, 99)) r.LeagueLogoFile.Set("LeagueLogo.jpg");
  if (StampOnce(r.BoxStampMarker, 99)) r.BoxDateTimeStamp = 1;
  if (StampOnce(r.DraftEligibilityMarker, 199)) {
    const std::int16_t limits[] = {0, 9999, 0, 9999, 0, 99, 0, 9999};
    // The record's limits are filled from 1 and the array counts from 0, hence the shift: entry 6
    // gets 99.
    for (int i = 1; i <= 8; ++i) r.DraftEligibilityLimits[i] = limits[i - 1];
  }
  if (StampOnce(r.RulesTabMarker, 11)) r.RulesTab = 0;
  if (StampOnce(r.QuickPitchMarker, 99)) r.AllowQuickPitchHit = 1;
  if (StampOnce(r.NoPitchIBBMarker, 99)) {
    // A projection folder gets 1 whatever its season; any other needs 2017 or later.
    r.NoPitchIBB = (season > 2016 || IsProjectionFolder(c.LeagueFolder)) ? 1 : 0;
  }
  ApplyReviewDefaults(r, season);
  if (StampOnce(r.OutfieldersMarker, 99)) r.OutfieldersOutOfPosition = 0;
  if (StampOnce(r.DiveOptionsMarker, 99)) r.DiveAndRiskyPlayOptions = 1;
  if (StampOnce(r.GenericSplitMarker, 99)) r.GenericSplitChoice = 1;
  if (StampOnce(r.AnalysisMarker, 99)) {
    r.ShowRunnerSuccess = 1;
    r.ShowRunnerSuccess2 = 1;
    r.ShowStealSuccess = 1;
    r.PitchClock = 0;
    r.ShowEstimatedPitchCounts = 1;
  }
  if (StampOnce(r.TickerMarker, 99)) r.TenMinuteTicker = 0;
  if (StampOnce(r.BaseAdvancementMarker, 99)) r.BaseAdvancementOption = 3;
  // Has no marker: the year is taken from the context at every call, so a stored value does not
  // last.
  r.ScheduleSeasonYear = ClampToInt16(c.FirstInLeagueSeason);
  // Without the marker the stored number is replaced whatever it is. With it, 6 to 9 are kept: 7
  // stays, while 5 or 10 becomes 9.
  if (r.InningsMarker != 11 || r.RulesInnings < 6 || r.RulesInnings > 9) r.RulesInnings = 9;
  r.InningsMarker = 11;
  if (StampOnce(r.DoubleheaderInningsMarker, 99)) r.DoubleheaderInnings = 9;
  if (StampOnce(r.FavoriteTeamsMarker, 99)) {
    for (auto& flag : r.FavoriteTeamFlags) flag = 0;
  }
  if (r.HighlightAllTeams > 1) r.HighlightAllTeams = 0;
  for (std::uint8_t* b : {&r.PrivatePhotoFolder, &r.BullpenWarmUp, &r.NoAdditionalTransactionDates}) {
    ZeroToOne(*b);
  }
  // Once changed, the first name is no longer "AL", so a later call leaves both alone.
  if (season == 1958 && r.League1Name.Str() == "AL") {
    r.League1Name.Set("NL");
    r.League2Name.Set("AL");
  }
  if (StampOnce(r.GameEraResetMarker, 99)) r.RulesGameEra = 0;
  if (StampOnce(r.PitchByPitchMarker, 1)) {
    r.PitchByPitchBasesEmpty = 0;
    r.PitchByPitchScoreWithin = 0;
    r.PitchByPitchRunnersOn = 0;
    r.LeaguePitchByPitch = 0;
  }
  if (StampOnce(r.AllTimeRecordsMarker, 1)) r.ApplyAllTimeRecords = 1;
  ApplyRosterDefaults(r, season);
}

bool HoldsProjectionLate(const std::string& folder) {
  // A path of 12 characters or fewer is never searched. In a longer one the word may stand
  // anywhere, in either case, not just in the last folder's name.
  if (folder.size() <= 12) return false;
  return Upper(folder).find("PROJECTION") != std::string::npos;
}

// Rows 63 to 87.
void ApplyLateDefaults(LeagueRulesRecord& r, const RulesContext& c) {
  const int season = c.SeasonOfTeam1;
  if (StampOnce(r.PlayoffFormatMarker, 111)) {
    r.TravelOptions983 = {};
    r.TravelPattern3 = r.TravelOption986 = r.TravelPattern5 = r.TravelOption988 = 0;
    r.TravelPattern7 = r.TravelOption990 = r.TravelPattern9 = 0;
    // Set after the clearing above, which includes this field, so that it ends at 1.
    r.TravelPattern5 = 1;
  }
  if (r.AlternateRealityRatings > 1) r.AlternateRealityRatings = 0;
  if (StampOnce(r.AlternateRealityMarker, 99)) r.AlternateRealityRatings = 0;
  ZeroToOne(r.PitchingQualifierBasis);
  r.RulesScheduleName.Set(r.RulesScheduleName.Str());
  // Fills only a count of 0. The year range matches the one in RulesContextFor, which works out
  // EraSeasonGames for those seasons alone.
  if (r.RulesSeasonGames == 0 && season >= 1876 && season <= 2050) {
    r.RulesSeasonGames = ClampToInt16(c.EraSeasonGames);
  }
  if (StampOnce(r.GameScreenOptionMarker, 199)) r.GameScreenOption = 1;
  if (StampOnce(r.OneGameInjuriesMarker, 99)) r.OneGameInjuries = 1;
  if (StampOnce(r.WindowChoice474Marker, 99)) r.WindowChoice474 = 1;
  if (StampOnce(r.WindowChoice472Marker, 99)) r.WindowChoice472 = 1;
  if (StampOnce(r.WarnOnPaceMarker, 99)) r.WarnOnPaceRealLife = 1;
  if (StampOnce(r.WarnExceededMarker, 99)) r.WarnExceededRealLife = 1;
  if (StampOnce(r.WarnRestMarker, 99)) r.WarnRequiredRest = 1;
  if (StampOnce(r.WarnCatchingMarker, 99)) r.WarnCatchingStreak = 1;
  if (StampOnce(r.RequireRestMarker, 99)) r.RequireRest = 1;
  if (StampOnce(r.ComputerGMMarker, 99)) r.ComputerGMOn = 1;
  // Here a stray value falls back to on: 7 becomes 1, unlike the flags passed to ZeroToOne.
  if (r.ComputerGMOn > 1) r.ComputerGMOn = 1;
  if (StampOnce(r.UsageCarryOverMarker2, 123)) r.UsageCarryOver = 1;
  ApplyPenaltyDefaults(r);
  ZeroToOne(r.BattingQualifierBasis);
  if (StampOnce(r.RunnerSuccessMarker, 99)) r.ShowRunnerSuccess = 1;
  if (r.PitchClock > 5) r.PitchClock = 0;
  for (std::uint8_t* b : {&r.ShowEstimatedPitchCounts, &r.ShowRunnerSuccess2, &r.ShowStealSuccess}) {
    if (*b > 1) *b = 1;
  }
  // The stored year makes this happen once per season: daily lineups turned on afterwards stay on
  // until team 1's season changes.
  if (HoldsProjectionLate(c.LeagueFolder) && r.ProjectionSeasonYear != season) {
    r.UseDailyLineups = 0;
    r.ProjectionSeasonYear = ClampToInt16(season);
  }
  if (r.AutoplayDisplayChoice >= 3) r.AutoplayDisplayChoice = 1;
  if (StampOnce(r.SuspensionsMarker, 99)) r.Suspensions = 1;
  // Must follow both the stamp above, which may turn suspensions on, and the projection step,
  // which may turn daily lineups off. SaveLeagueRules applies the same rule before writing.
  if (r.UseDailyLineups == 1) r.Suspensions = 0;
  if (StampOnce(r.GameFilmsMarker, 123)) {
    r.GameFilmsComputer = 1;
    r.GameFilmsHuman = 1;
  }
  // This marker is separate from GameEraResetMarker, so the era can be set back to 0 even where
  // that earlier group was already stamped.
  if (StampOnce(r.GameEraMarker, 1)) r.RulesGameEra = 0;
  // The split falls between 1899, which gives 1, and 1900, which gives 0.
  if (StampOnce(r.StandingsMarker, 222)) r.StandingsOneDivision = season <= 1899 ? 1 : 0;
  if (StampOnce(r.ParkEffectsMarker, 99)) r.ParkEffects = 1;
  if (StampOnce(r.RainMarker, 99)) {
    r.RainDelays = 1;
    r.Rainouts = 1;
  }
  if (StampOnce(r.EditEPCMarker, 99)) r.EditEPC = 1;
  if (r.EditEPC > 1) r.EditEPC = 1;
}

}  // namespace

// The order counts where passes touch the same field: if both of its markers are unstamped,
// UsageCarryOver is set to 0 by the middle pass and then to 1 by the late one, and 1 has to win.
void ApplyRuleDefaults(LeagueRulesRecord& rules, const RulesContext& context) {
  ApplyEarlyDefaults(rules, context);
  ApplyMiddleDefaults(rules, context);
  ApplyLateDefaults(rules, context);
}

}  // namespace zephra::store

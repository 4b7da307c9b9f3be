/*
 * Checks ApplyRuleDefaults on rule records in memory, without opening a league or touching the
 * disk. The function takes a record and a RulesContext with season, edition, encyclopedia and
 * folder, and fills in whatever the record has not yet settled. Markers inside the record tell
 * settled choices from blank ones, so a second application must keep the league's own values,
 * while range checks run on every application. The tests therefore often apply the defaults twice,
 * with or without a change in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "store/league/open/league_rule_defaults.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

// One season serves all three season fields, so a test cannot tell which of them a rule reads. The
// other values are fixed and turn up again in the expectations: 154 games, encyclopedia 3, and
// edition 2026, which gives a value minimum of 76.
RulesContext ContextOfSeason(int season) {
  RulesContext context;
  context.SeasonOfTeam1 = season;
  context.SeasonOfSide1 = season;
  context.FirstInLeagueSeason = season;
  context.EraSeasonGames = 154;
  context.CurrentEncyclopedia = 3;
  context.EditionYear = 2026;
  context.LeagueFolder = "/leagues/My League";
  return context;
}

struct Expectation {
  const char* field;
  // Returning int lets byte, integer and floating fields share one table. UsageExceptionWHIP is
  // cast explicitly for that reason.
  std::function<int(const LeagueRulesRecord&)> value;
  int expected;
};

void ExpectAll(const LeagueRulesRecord& rules, const std::vector<Expectation>& expectations) {
  // The field name is part of the message because the lambda alone would not show which rule
  // failed. EXPECT_EQ goes on after a failure, so one run reports every wrong field.
  for (const Expectation& e : expectations) EXPECT_EQ(e.value(rules), e.expected) << e.field;
}

TEST(LeagueRuleDefaultsTest, AnEmptyRecordGetsEveryDefault) {
  LeagueRulesRecord rules;
  // Season 1950 picks the early side of the dated rules: roster choice 11, one batter faced at
  // least, no pitchless walk and no replay reviews. The 2020 test expects other values for the
  // same fields.
  ApplyRuleDefaults(rules, ContextOfSeason(1950));
  // Expected zeros count as much as the other values. Batter milestone 7 has to stay 0 while
  // milestone 23 becomes 1, so filling the whole table with ones would fail.
  ExpectAll(rules, {
      {"FullRosterLimit", [](auto& r) { return r.FullRosterLimit; }, 100},
      {"StartGamesWithManualEntry", [](auto& r) { return r.StartGamesWithManualEntry; }, 1},
      {"ManualEntryOption", [](auto& r) { return r.ManualEntryOption; }, 1},
      {"DisplayCareerStats", [](auto& r) { return r.DisplayCareerStats; }, 1},
      {"PhotoHeightChoice", [](auto& r) { return r.PhotoHeightChoice; }, 5},
      {"PauseTeamFlags 240", [](auto& r) { return r.PauseTeamFlags[240]; }, 255},
      {"PauseHittingStreak", [](auto& r) { return r.PauseHittingStreak; }, 20},
      {"PauseGamePitcherK", [](auto& r) { return r.PauseGamePitcherK; }, 15},
      {"Batter milestone 23", [](auto& r) { return r.BatterMilestonePauses[23]; }, 1},
      {"Batter milestone 7", [](auto& r) { return r.BatterMilestonePauses[7]; }, 0},
      {"Pitcher milestone 9", [](auto& r) { return r.PitcherMilestonePauses[9]; }, 1},
      {"LeagueEncyclopedia", [](auto& r) { return r.LeagueEncyclopedia; }, 3},
      {"ValueMinimum", [](auto& r) { return r.ValueMinimum; }, 76},
      {"UsageExceptionWHIP", [](auto& r) { return static_cast<int>(r.UsageExceptionWHIP); }, 999},
      {"ZipDateInName", [](auto& r) { return r.ZipDateInName; }, 1},
      {"BatterPitcherClocks", [](auto& r) { return r.BatterPitcherClocks; }, 0},
      {"ZipNameOption", [](auto& r) { return r.ZipNameOption; }, 2},
      {"Ejections", [](auto& r) { return r.Ejections; }, 1},
      {"HighlightDivisionLeaders", [](auto& r) { return r.HighlightDivisionLeaders; }, 1},
      {"MinimumBattersFaced", [](auto& r) { return r.MinimumBattersFaced; }, 1},
      {"RecapGameRecap", [](auto& r) { return r.RecapGameRecap; }, 1},
      {"DraftEligibilityLimits 6", [](auto& r) { return r.DraftEligibilityLimits[6]; }, 99},
      {"DraftEligibilityLimits 8", [](auto& r) { return r.DraftEligibilityLimits[8]; }, 9999},
      {"AllowQuickPitchHit", [](auto& r) { return r.AllowQuickPitchHit; }, 1},
      {"NoPitchIBB", [](auto& r) { return r.NoPitchIBB; }, 0},
      {"AllowReplayReviews", [](auto& r) { return r.AllowReplayReviews; }, 0},
      {"BaseAdvancementOption", [](auto& r) { return r.BaseAdvancementOption; }, 3},
      {"ScheduleSeasonYear", [](auto& r) { return r.ScheduleSeasonYear; }, 1950},
      {"RulesInnings", [](auto& r) { return r.RulesInnings; }, 9},
      {"DoubleheaderInnings", [](auto& r) { return r.DoubleheaderInnings; }, 9},
      {"ApplyAllTimeRecords", [](auto& r) { return r.ApplyAllTimeRecords; }, 1},
      {"RosterLimitChoice", [](auto& r) { return r.RosterLimitChoice; }, 11},
      {"SeptemberRosterLimitChoice", [](auto& r) { return r.SeptemberRosterLimitChoice; }, 26},
      {"PlayoffRosterLimitChoice", [](auto& r) { return r.PlayoffRosterLimitChoice; }, 11},
      {"TravelPattern5", [](auto& r) { return r.TravelPattern5; }, 1},
      {"RulesSeasonGames", [](auto& r) { return r.RulesSeasonGames; }, 154},
      {"GameScreenOption", [](auto& r) { return r.GameScreenOption; }, 1},
      {"OneGameInjuries", [](auto& r) { return r.OneGameInjuries; }, 1},
      {"WindowChoice472", [](auto& r) { return r.WindowChoice472; }, 1},
      {"RequireRest", [](auto& r) { return r.RequireRest; }, 1},
      {"ComputerGMOn", [](auto& r) { return r.ComputerGMOn; }, 1},
      {"UsageCarryOver", [](auto& r) { return r.UsageCarryOver; }, 1},
      {"ShowRunnerSuccess", [](auto& r) { return r.ShowRunnerSuccess; }, 1},
      {"Suspensions", [](auto& r) { return r.Suspensions; }, 1},
      {"GameFilmsHuman", [](auto& r) { return r.GameFilmsHuman; }, 1},
      {"StandingsOneDivision", [](auto& r) { return r.StandingsOneDivision; }, 0},
      {"ParkEffects", [](auto& r) { return r.ParkEffects; }, 1},
      {"Rainouts", [](auto& r) { return r.Rainouts; }, 1},
      {"EditEPC", [](auto& r) { return r.EditEPC; }, 1},
      {"InningsMarker", [](auto& r) { return r.InningsMarker; }, 11},
      {"UsagePenaltiesMarker", [](auto& r) { return r.UsagePenaltiesMarker; }, 222},
  });
  EXPECT_EQ(rules.ExportName.Str(), "MyExportName");
  EXPECT_EQ(rules.LeagueZipName.Str(), "LeagueZip");
  EXPECT_EQ(rules.LeagueLogoFile.Str(), "LeagueLogo.jpg");
  // Division names are numbered from 1 to 12, and a blank one becomes the plain word Division.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(rules.DivisionNames[i].Str(), "Division") << i;
}

TEST(LeagueRuleDefaultsTest, ASecondApplicationChangesNothing) {
  // The seasons lie on different sides of the dated rules, so several branches are applied twice.
  for (int season : {1890, 1958, 2020, 2024}) {
    LeagueRulesRecord rules;
    // Old seasons can exchange the two league names, as a later test shows for 1958. An exchange
    // repeated on the second call would turn them back and change the bytes.
    rules.League1Name.Set("AL");
    ApplyRuleDefaults(rules, ContextOfSeason(season));
    // The encoded record holds every field, so a change in one that no other test names is found
    // too.
    const std::vector<std::uint8_t> once = EncodeRecord(rules);
    ApplyRuleDefaults(rules, ContextOfSeason(season));
    EXPECT_EQ(EncodeRecord(rules), once) << season;
  }
}

TEST(LeagueRuleDefaultsTest, ModernSeasonsGetModernRules) {
  LeagueRulesRecord rules;
  // The pitcher maximum is 13 for most of the 2020 season and 14 in September, and the roster
  // choices move from 12 to 14 in the same way. The clocks are still off.
  ApplyRuleDefaults(rules, ContextOfSeason(2020));
  ExpectAll(rules, {
      {"RosterLimitChoice", [](auto& r) { return r.RosterLimitChoice; }, 12},
      {"SeptemberRosterLimitChoice", [](auto& r) { return r.SeptemberRosterLimitChoice; }, 14},
      {"DoubleheaderExtraPlayers", [](auto& r) { return r.DoubleheaderExtraPlayers; }, 2},
      {"MinimumBattersFaced", [](auto& r) { return r.MinimumBattersFaced; }, 3},
      {"MoundTrips", [](auto& r) { return r.MoundTrips; }, 5},
      {"PitcherMaxOpeningDay", [](auto& r) { return r.PitcherMaxOpeningDay; }, 13},
      {"PitcherMaxMidSeason", [](auto& r) { return r.PitcherMaxMidSeason; }, 13},
      {"PitcherMaxSeptember", [](auto& r) { return r.PitcherMaxSeptember; }, 14},
      {"PitcherMaxPlayoffs", [](auto& r) { return r.PitcherMaxPlayoffs; }, 13},
      {"ReliefRuleOption", [](auto& r) { return r.ReliefRuleOption; }, 0},
      {"BatterPitcherClocks", [](auto& r) { return r.BatterPitcherClocks; }, 0},
      {"NoPitchIBB", [](auto& r) { return r.NoPitchIBB; }, 1},
      {"AllowReplayReviews", [](auto& r) { return r.AllowReplayReviews; }, 1},
      {"BoothReviewsInning", [](auto& r) { return r.BoothReviewsInning; }, 8},
      {"CrewChiefReviews", [](auto& r) { return r.CrewChiefReviews; }, 1},
  });

  // A fresh record is needed for each season. One that had been through 2020 would have its
  // markers set and keep those choices. By 2023 the clocks are on, pickoff attempts stop at 2 and
  // the relief rule option is 1.
  LeagueRulesRecord later;
  ApplyRuleDefaults(later, ContextOfSeason(2023));
  EXPECT_EQ(later.BatterPitcherClocks, 1);
  EXPECT_EQ(later.MaxPickoffAttempts, 2);
  EXPECT_EQ(later.ReliefRuleOption, 1);

  // Earlier than 2020, a doubleheader allows one extra player instead of two, mound trips are 6
  // instead of 5, and the pitcher maximum is still 0.
  LeagueRulesRecord mid;
  ApplyRuleDefaults(mid, ContextOfSeason(2017));
  EXPECT_EQ(mid.DoubleheaderExtraPlayers, 1);
  EXPECT_EQ(mid.MoundTrips, 6);
  EXPECT_EQ(mid.PitcherMaxOpeningDay, 0);
}

TEST(LeagueRuleDefaultsTest, OldSeasonsKeepOldNames) {
  LeagueRulesRecord rules;
  // Slot 1 starts with AL and slot 5 with NL, and the league names stand in the same order. For
  // 1958 both pairs have to come out exchanged, while slot 2, which has no old name, gets the
  // plain default.
  rules.OldDivisionNames[1].Set("AL");
  rules.OldDivisionNames[5].Set("NL");
  rules.League1Name.Set("AL");
  rules.League2Name.Set("NL");
  ApplyRuleDefaults(rules, ContextOfSeason(1958));
  EXPECT_EQ(rules.DivisionNames[1].Str(), "NL");
  EXPECT_EQ(rules.DivisionNames[5].Str(), "AL");
  EXPECT_EQ(rules.DivisionNames[2].Str(), "Division");
  EXPECT_EQ(rules.League1Name.Str(), "NL");
  EXPECT_EQ(rules.League2Name.Str(), "AL");

  LeagueRulesRecord early;
  // For 1899 the standings use one division; the 1950 record above expects 0 here.
  ApplyRuleDefaults(early, ContextOfSeason(1899));
  EXPECT_EQ(early.StandingsOneDivision, 1);
}

TEST(LeagueRuleDefaultsTest, ALaterEditionRaisesTheValueMinimum) {
  LeagueRulesRecord rules;
  RulesContext context = ContextOfSeason(2000);
  // Only the edition differs from the other tests: 2026 gives 76 and 2029 gives 82, so three
  // editions add 6.
  context.EditionYear = 2029;
  ApplyRuleDefaults(rules, context);
  EXPECT_EQ(rules.ValueMinimum, 82);
}

TEST(LeagueRuleDefaultsTest, AProjectionLeagueDropsDailyLineupsOncePerSeason) {
  LeagueRulesRecord rules;
  rules.UseDailyLineups = 1;
  RulesContext context = ContextOfSeason(2025);
  // The folder's name is what makes this a projection league; nothing else in the context says so.
  context.LeagueFolder = "/leagues/2026PROJECTION";
  ApplyRuleDefaults(rules, context);
  EXPECT_EQ(rules.UseDailyLineups, 0);
  // The season is noted when the daily lineups are dropped. The next application finds 2025
  // already there and leaves the switch alone, so a league may turn daily lineups on again.
  EXPECT_EQ(rules.ProjectionSeasonYear, 2025);
  EXPECT_EQ(rules.NoPitchIBB, 1);

  rules.UseDailyLineups = 1;
  ApplyRuleDefaults(rules, context);
  EXPECT_EQ(rules.UseDailyLineups, 1);
  // Suspensions are switched off because daily lineups are on; the two do not go together.
  EXPECT_EQ(rules.Suspensions, 0);
}

// Values a peer may send outside the options' lists are brought back inside
// them, after every marker is set as well as before.
TEST(LeagueRuleDefaultsTest, OutOfRangeOptionsAreClamped) {
  struct Case {
    const char* field;
    std::function<void(LeagueRulesRecord&)> corrupt;
    std::function<int(const LeagueRulesRecord&)> value;
    // There is no common fallback: an option out of range goes back to its own default, which is 9
    // for the innings and 0 or 1 for the switches.
    int expected;
  };
  // The kept cases mark the edge of a range: a pitch clock of 5 stays and 6 becomes 0. Penalties
  // may not fall as the level rises, so 4 at level 10 lifts the 1 at level 11 to 4. That stops at
  // level 39: a 6 there leaves the 1 at level 40 as it is.
  const std::vector<Case> cases = {
      {"RulesInnings", [](auto& r) { r.RulesInnings = 12; }, [](auto& r) { return r.RulesInnings; }, 9},
      {"RulesInnings low", [](auto& r) { r.RulesInnings = 5; }, [](auto& r) { return r.RulesInnings; }, 9},
      {"RulesInnings kept", [](auto& r) { r.RulesInnings = 7; }, [](auto& r) { return r.RulesInnings; }, 7},
      {"HighlightAllTeams", [](auto& r) { r.HighlightAllTeams = 2; }, [](auto& r) { return r.HighlightAllTeams; }, 0},
      {"PrivatePhotoFolder", [](auto& r) { r.PrivatePhotoFolder = 9; }, [](auto& r) { return r.PrivatePhotoFolder; }, 0},
      {"BullpenWarmUp", [](auto& r) { r.BullpenWarmUp = 2; }, [](auto& r) { return r.BullpenWarmUp; }, 0},
      {"AlternateRealityRatings", [](auto& r) { r.AlternateRealityRatings = 4; }, [](auto& r) { return r.AlternateRealityRatings; }, 0},
      {"PitchingQualifierBasis", [](auto& r) { r.PitchingQualifierBasis = 3; }, [](auto& r) { return r.PitchingQualifierBasis; }, 0},
      {"BattingQualifierBasis", [](auto& r) { r.BattingQualifierBasis = 3; }, [](auto& r) { return r.BattingQualifierBasis; }, 0},
      {"ComputerGMOn", [](auto& r) { r.ComputerGMOn = 7; }, [](auto& r) { return r.ComputerGMOn; }, 1},
      {"PitchClock", [](auto& r) { r.PitchClock = 6; }, [](auto& r) { return r.PitchClock; }, 0},
      {"PitchClock kept", [](auto& r) { r.PitchClock = 5; }, [](auto& r) { return r.PitchClock; }, 5},
      {"ShowStealSuccess", [](auto& r) { r.ShowStealSuccess = 8; }, [](auto& r) { return r.ShowStealSuccess; }, 1},
      {"AutoplayDisplayChoice", [](auto& r) { r.AutoplayDisplayChoice = 3; }, [](auto& r) { return r.AutoplayDisplayChoice; }, 1},
      {"EditEPC", [](auto& r) { r.EditEPC = 2; }, [](auto& r) { return r.EditEPC; }, 1},
      {"Suspensions with daily lineups", [](auto& r) { r.UseDailyLineups = 1; r.Suspensions = 1; },
       [](auto& r) { return r.Suspensions; }, 0},
      {"Rising penalties", [](auto& r) { Penalty(r.BatUsagePenalties, 1, 10) = 4; Penalty(r.BatUsagePenalties, 1, 11) = 1; },
       [](auto& r) { return Penalty(r.BatUsagePenalties, 1, 11); }, 4},
      {"Penalty above level 39 untouched", [](auto& r) { Penalty(r.PitchUsagePenalties, 0, 39) = 6; Penalty(r.PitchUsagePenalties, 0, 40) = 1; },
       [](auto& r) { return Penalty(r.PitchUsagePenalties, 0, 40); }, 1},
      {"Blank division name", [](auto& r) { r.DivisionNames[3].Set(""); },
       [](auto& r) { return r.DivisionNames[3].Str() == "Division" ? 1 : 0; }, 1},
  };
  for (const Case& c : cases) {
    LeagueRulesRecord rules;
    // The first application sets the markers, so the bad value is put into a settled record. The
    // second has to correct it although the defaults are no longer filled in.
    ApplyRuleDefaults(rules, ContextOfSeason(1990));
    c.corrupt(rules);
    ApplyRuleDefaults(rules, ContextOfSeason(1990));
    EXPECT_EQ(c.value(rules), c.expected) << c.field;
  }
}

TEST(LeagueRuleDefaultsTest, SetMarkersKeepTheLeaguesChoices) {
  LeagueRulesRecord rules;
  ApplyRuleDefaults(rules, ContextOfSeason(1990));
  rules.RosterLimitChoice = 3;
  // Zero is a choice of its own here. It must not be taken for a blank field and replaced by the
  // default.
  rules.PauseGameHR = 0;
  rules.ExportName.Set("Mine");
  // 40 games differ from the 154 in the context, so the check shows that the league's own number
  // wins.
  rules.RulesSeasonGames = 40;
  ApplyRuleDefaults(rules, ContextOfSeason(2024));
  EXPECT_EQ(rules.RosterLimitChoice, 3);
  EXPECT_EQ(rules.PauseGameHR, 0);
  EXPECT_EQ(rules.ExportName.Str(), "Mine");
  EXPECT_EQ(rules.RulesSeasonGames, 40);
  // The schedule year is not a kept choice: it moves from 1990 to the new season, while the four
  // settings above stay.
  EXPECT_EQ(rules.ScheduleSeasonYear, 2024);
}

}  // namespace
}  // namespace zephra::store

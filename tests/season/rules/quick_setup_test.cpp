/*
 * Checks the preset rule sets, the test for a started league, the computer GM switch, the marked
 * team lists and the reading of typed numbers. Rules are mostly local LeagueRulesRecord values
 * handed to the functions, while teams, managers and the game in progress live in the shared
 * store. The lists and switches look at InLeague there, so the tests set it for the teams that
 * should count.
 */
#include "season/rules/quick_setup.h"

#include <gtest/gtest.h>

#include "season/rules/rules_team_lists.h"
#include "season/rules/rules_text_fields.h"
#include "store/league/teams/league_teams.h"
#include "support/files/field_offsets.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

class QuickSetupTest : public test::StoreTest {};

TEST_F(QuickSetupTest, PresetsSetTheirColumn) {
  struct Case {
    int preset;
    std::uint8_t transactions, daily, noAdditional, maxInjury, gm, rest, alternate, rainouts;
    char multiGame;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, 0, 'N'},
      {2, 1, 0, 0, 3, 1, 1, 0, 1, 'Y'},
      {3, 1, 0, 1, 0, 1, 1, 0, 1, 'Y'},
      {4, 0, 0, 1, 0, 1, 1, 0, 1, 'Y'},
      {5, 0, 0, 1, 0, 1, 1, 1, 1, 'Y'},
  };
  for (const Case& c : cases) {
    store::LeagueRulesRecord rules;
    // Start values that give a skipped field away: preset 1 has to bring Rainouts back to 0, and 7
    // appears in no expected column.
    rules.Rainouts = 1;
    rules.MaximumInjury = 7;
    ApplyQuickSetup(rules, c.preset);
    EXPECT_EQ(rules.UseTransactionDates, c.transactions) << c.preset;
    EXPECT_EQ(rules.UseDailyLineups, c.daily) << c.preset;
    EXPECT_EQ(rules.NoAdditionalTransactionDates, c.noAdditional) << c.preset;
    EXPECT_EQ(rules.MaximumInjury, c.maxInjury) << c.preset;
    EXPECT_EQ(rules.ComputerGMOn, c.gm) << c.preset;
    EXPECT_EQ(rules.RequireRest, c.rest) << c.preset;
    // The rest column of a preset drives two fields, RequireRest and CatcherFatigue.
    EXPECT_EQ(rules.CatcherFatigue, c.rest) << c.preset;
    EXPECT_EQ(rules.AlternateRealityRatings, c.alternate) << c.preset;
    EXPECT_EQ(rules.Rainouts, c.rainouts) << c.preset;
    EXPECT_EQ(rules.OneGameInjuries, 1) << c.preset;
    EXPECT_EQ(rules.MultiGameInjuries.bytes[0], c.multiGame) << c.preset;
  }
  store::LeagueRulesRecord untouched;
  // One past the last preset. OneGameInjuries is 1 after each valid preset, so a 0 shows that none
  // was applied.
  ApplyQuickSetup(untouched, 6);
  EXPECT_EQ(untouched.OneGameInjuries, 0);
}

TEST_F(QuickSetupTest, TheLeagueHasStartedOnceALeagueTeamHasWonOrLost) {
  EXPECT_FALSE(LeagueHasStarted());
  store::Teams(205).Losses = 1;
  EXPECT_FALSE(LeagueHasStarted()) << "team 205 is not in the league";
  // This query ignores InLeague, so the loss that LeagueHasStarted passed over counts here.
  EXPECT_TRUE(AnyTeamHasPlayed());
  store::Teams(205).InLeague = 1;
  EXPECT_TRUE(LeagueHasStarted());
}

TEST_F(QuickSetupTest, TheComputerGmSwitchIsRefusedWhileAGameIsLoaded) {
  store::Teams(3).InLeague = 1;
  store::Managers(3).ComputerGM = 1;
  game::Game().GameInProgress = true;
  // The return value reports the refusal, and the manager's switch must keep its old value.
  EXPECT_FALSE(SetAllComputerGMs(false));
  EXPECT_EQ(store::Managers(3).ComputerGM, 1);
}

TEST_F(QuickSetupTest, MarkedTeamsStoreTheirFlagsByTeamNumber) {
  auto rules = std::make_unique<store::LeagueRulesRecord>();
  MarkTeam(*rules, MarkedTeamList::Pause, 201, true);
  MarkTeam(*rules, MarkedTeamList::Favorite, 201, true);
  EXPECT_EQ(rules->PauseTeamFlags[201], 255);
  EXPECT_EQ(rules->FavoriteTeamFlags[201], 255);
  // Positions inside the stored record: moving a field ahead of these flags fails here even if
  // marking and reading still agree with each other.
  const test::FieldOffsets offsets = test::OffsetsOf(*rules);
  EXPECT_EQ(offsets.Of(&rules->PauseTeamFlags[201]), 1454u);
  EXPECT_EQ(offsets.Of(&rules->FavoriteTeamFlags[201]), 1977u);
  MarkAllTeams(*rules, MarkedTeamList::Favorite, false);
  EXPECT_EQ(rules->FavoriteTeamFlags[201], 0);
  EXPECT_EQ(rules->PauseTeamFlags[201], 255);
  MarkTeam(*rules, MarkedTeamList::Pause, 241, true);  // not a team number: nothing
}

TEST_F(QuickSetupTest, TeamOrderFollowsTheCities) {
  // The cities sort differently from the team numbers, so a list ordered by number, 1, 41, 202,
  // cannot pass.
  const char* cities[] = {"Westbrook", "Coral Point", "Maple"};
  const int teams[] = {1, 41, 202};
  for (int i = 0; i < 3; ++i) {
    store::Teams(teams[i]).City.Set(cities[i]);
    store::Teams(teams[i]).InLeague = 1;
    store::Teams(teams[i]).Season = 1990;
  }
  // Would sort ahead of the others, so its absence shows that the list is limited to league teams.
  store::Teams(2).City.Set("Aardvark");  // not in the league
  EXPECT_EQ(BuildRulesTeamOrder(), (std::vector<int>{41, 202, 1}));
  EXPECT_EQ(TeamRowText(41, true), "Coral Point 1990");
  EXPECT_EQ(TeamRowText(41, false), "Coral Point");
}

TEST_F(QuickSetupTest, TypedNumbers) {
  // Amounts are kept in units of 10,000 and rounded half to even: 12.5 becomes 12 and 13.5 becomes
  // 14. Text without a number reads as 0, while a negative or too large amount gives nullopt,
  // which keeps a refusal apart from a real zero.
  EXPECT_EQ(ValueMinimumFromText("125000"), 12) << "a half goes to the even neighbour";
  EXPECT_EQ(ValueMinimumFromText("135000"), 14);
  EXPECT_EQ(ValueMinimumShown(12), 120000);
  EXPECT_EQ(ValueMinimumFromText("abc"), 0);
  EXPECT_EQ(ValueMinimumFromText("99999999999999"), std::nullopt);
  EXPECT_EQ(ValueMinimumFromText("-20000"), std::nullopt);
  EXPECT_EQ(SeasonGamesFromText("162 games"), 162);
  EXPECT_EQ(SeasonGamesFromText("40000"), std::nullopt);
  EXPECT_EQ(ExemptionFromText("1.2", 0, 1.999, false), 1.2);
  EXPECT_EQ(ExemptionFromText("2.5", 0, 1.999, false), std::nullopt);
  // The two numbers are the accepted bounds, and the last argument asks for a whole number, so
  // 12.6 is rounded to 13.
  EXPECT_EQ(ExemptionFromText("12.6", 0, 999, true), 13);
}

}  // namespace
}  // namespace zephra::season

/*
 * Checks two separate parts of the draft: which player the computer suggests for the team on the
 * clock, and which players a league's limits let into a draft. The suggestion tests write a team
 * and free agents into the test folder, load them, and then set the salary and prospect values by
 * hand, so that the scores rest on numbers the test chose. ComputerSuggestPlayer then works from
 * the league tables and from LeagueOps, where DraftTeam is the input and SuggestedPlayer the
 * result. The eligibility test needs no files: it builds a player in memory and calls the check
 * directly.
 */
#include <gtest/gtest.h>

#include "ratings/state.h"
#include "store/league/league_players.h"
#include "teams/draft/computer_pick/candidate_score.h"
#include "teams/draft/computer_pick/computer_pick.h"
#include "teams/draft/draft_eligibility.h"
#include "support/draft_fixture.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

class ComputerPickTest : public test::DraftTest {
 protected:
  // Makes room before writing, so that the tables reach as far as this number. The salary is
  // narrowed to 16 bits, which limits test values to 32767.
  static void Value(int player, int salary, double prospect = 0) {
    ratings::LeagueValueTables& values = ratings::LeagueValues();
    values.MakeRoomFor(player);
    values.LeagueSalaryValues(player) = static_cast<std::int16_t>(salary);
    values.LeagueProspectValues(player) = prospect;
  }
  // Team 1 on the clock with 12 players from `firstPlayer` on, and the
  // pool: a copy of `agent` at each number, loaded, with the salary value
  // given and no prospect value.
  void MakeLeague(int firstPlayer, const std::vector<std::pair<int, int>>& pool,
                  const PlayerRecord& agent = test::DraftPoolPlayer(13)) {
    test::WriteTestTeam(folder_.Path(), 1, firstPlayer, 12);
    store::ReadTeamRecord(1, folder_.Path());
    // Each pool number gets the same record, so the salary value and the number are what tell the
    // candidates apart.
    for (const auto& [number, salary] : pool) test::WritePoolPlayer(folder_.Path(), number, agent);
    LoadAgents();
    // Values are set after LoadAgents, so that nothing the load writes to the value tables can
    // replace them.
    for (const auto& [number, salary] : pool) Value(number, salary);
    LeagueOps().DraftTeam = 1;
  }
};

TEST_F(ComputerPickTest, MostlyYoungScalesTheScoreByAge) {
  test::FlatDraws draws;
  TeamJudgement team;
  GMPreferences prefs;
  prefs.Age = 2;
  prefs.Sum = 6;
  PlayerRecord p;
  p.Fielding(5, 1).G = 30;
  p.SeasonBatting.AB = 80;
  Value(1, 100);
  const auto scoreAt = [&](int age) {
    p.Age = static_cast<std::uint8_t>(age);
    return ScoreCandidate(team, prefs, 1, p);
  };
  // Age 30 is the yardstick. Dividing by its score cancels everything but the age factor, and it
  // must be above zero for the ratio to mean anything.
  const double base = scoreAt(30);
  ASSERT_GT(base, 0);
  struct Case {
    int age;
    double factor;
  };
  // With these preferences a player of 35 scores 0.85 times the yardstick and one of 22 scores
  // 1.24 times. Ages 14 and 10 get the plain score, so the bonus for youth does not go on rising
  // below them.
  for (const Case c : {Case{35, 0.85}, Case{22, 1.24}, Case{14, 1.0}, Case{10, 1.0}}) {
    EXPECT_NEAR(scoreAt(c.age) / base, c.factor, 1e-9) << c.age;
  }
}

TEST_F(ComputerPickTest, OfEqualScoresTheLowerPlayerNumberIsSuggested) {
  // Number 14 is given first, so a result of 13 cannot come from the order in which the test wrote
  // the players. The team itself holds 1 to 12.
  MakeLeague(1, {{14, 150}, {13, 150}});
  test::FlatDraws draws;
  EXPECT_EQ(ComputerSuggestPlayer(), 13);
  EXPECT_EQ(LeagueOps().SuggestedPlayer, 13);
}

TEST_F(ComputerPickTest, APoolWithoutAPositiveScoreSuggestsNobody) {
  // Too little play to be a regular: nothing lifts a zero value.
  PlayerRecord bench = test::DraftPoolPlayer(13);
  bench.SeasonBatting.AB = 20;
  MakeLeague(1, {{13, 0}, {14, 0}}, bench);
  EXPECT_EQ(ComputerSuggestPlayer(), 0);
}

// Without MakeLeague no team is put on the clock; the test relies on DraftTeam being 0 after the
// fixture's setup.
TEST_F(ComputerPickTest, NoTeamOnTheClockBeepsAndSuggestsNobody) {
  EXPECT_EQ(ComputerSuggestPlayer(), 0);
  EXPECT_EQ(view_.beeps, 1);
}

// The team load rates the team's players at their slot numbers in the
// league table; a free agent of such a number stays in the pool.
TEST_F(ComputerPickTest, AFreeAgentNumberedWithinTheRosterSlotsStaysACandidate) {
  // The team's players are 31 to 42 in slots 1 to 12, so free agent 1 shares his number with a
  // filled slot.
  MakeLeague(31, {{1, 150}});
  EXPECT_EQ(ComputerSuggestPlayer(), 1);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Team, store::kFreeAgentTeam);
}

class DraftEligibilityTest : public test::StoreTest {};

// Starts from a player who passes and changes one thing a case, so a refusal has a single cause.
// The pitcher case adds 90 games at position 1 to the 60 at position 6; his 60 outs are 20
// innings, which did not matter before but now fall short of 30. The 1850 floor is not among the
// limits set here, so the check holds it by itself.
TEST_F(DraftEligibilityTest, TheLeaguesLimitsDecide) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*change)(PlayerRecord&);
    bool eligible;
  };
  const Case cases[] = {
      {"within every limit", [](PlayerRecord&) {}, true},
      {"older than the maximum", [](PlayerRecord& p) { p.Age = 100; }, false},
      {"too few plate appearances", [](PlayerRecord& p) { p.SeasonBatting.AB = 10; }, false},
      {"a pitcher short of the innings", [](PlayerRecord& p) { p.Fielding(1, 1).G = 90; }, false},
      {"a season before 1850", [](PlayerRecord& p) { p.Season = 1849; }, false},
      {"negative at-bats", [](PlayerRecord& p) { p.Against(1, 2).AB = -1; }, false},
  };
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::int16_t limits[] = {50, 9999, 30, 9999, 0, 99, 0, 9999};
  // The rules count their limits from 1, the local array from 0.
  for (int i = 1; i <= 8; ++i) rules.DraftEligibilityLimits[i] = limits[i - 1];
  for (const Case& c : cases) {
    // Built anew for each case, so that one case's change does not reach the next.
    PlayerRecord p;
    p.Age = 25;
    p.Season = 1985;
    p.League = 1;
    p.SeasonBatting.AB = 200;
    p.Fielding(6, 1).G = 60;
    p.Pitching[1].Outs = 60;
    c.change(p);
    EXPECT_EQ(CheckEligibleToDraft(p), c.eligible) << c.name;
  }
}

}  // namespace
}  // namespace zephra::teams

/*
 * Builds lineups from the demo league's real rosters and checks that they are legal, whoever is
 * chosen. One test pairs each team with the next, loads both into the two sides, runs
 * `SetGameLineups` and passes the two results to `ExpectLegalLineup`. The other builds the ten
 * saved lineups of one team and reads them back from the player records. Engine and manager state
 * is global, so it is reset before each pairing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/state.h"
#include "game/state.h"
#include "manager/default_settings.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

// Every pitcher of the side throws with `hand`.
void ThrowEveryPitch(int side, const char* hand) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Whoever has games in `Pitching[1]` counts as a pitcher, so whichever starter the manager
    // picks has the wanted hand. The other players keep their own.
    if (p.Pitching[1].G > 0) p.Throws = hand;
  }
}

// The lineup of a side set before the first pitch.
void ExpectLegalLineup(int side, bool designatedHitter) {
  const game::GameCounts& c = game::Game().Counts;
  // The designated hitter is kept as position 10 among the fielders, so one more position has to
  // be filled under the rule.
  const int last = designatedHitter ? 10 : 9;
  std::set<int> fielders;
  for (int position = 1; position <= last; ++position) {
    const int slot = c.Fielders(side, position);
    // A failed ASSERT returns from this helper only; the calling test goes on to its next check.
    ASSERT_TRUE(store::IsTeamPlayer(side, slot)) << "position " << position;
    EXPECT_EQ(store::Sides().SidePlayers(side, slot).Inactive, 0) << "position " << position;
    fielders.insert(slot);
  }
  // A player holding two positions would enter the set once and leave it smaller than `last`.
  EXPECT_EQ(static_cast<int>(fielders.size()), last) << "one player per position";
  std::set<int> batters;
  std::set<int> positions;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    ASSERT_TRUE(store::IsTeamPlayer(side, slot)) << "spot " << spot;
    batters.insert(slot);
    positions.insert(c.BattingOrderPosition(side, spot));
    // The batting order and the fielders record the same assignment twice and must agree. With
    // nine different positions and the pitcher not batting, the order then covers 2 to 10.
    EXPECT_EQ(c.Fielders(side, c.BattingOrderPosition(side, spot)), slot) << "spot " << spot;
  }
  EXPECT_EQ(batters.size(), 9u);
  EXPECT_EQ(positions.size(), 9u);
  const int starter = c.Fielders(side, 1);
  // Spot 10 keeps the starting pitcher under either rule, even when he also bats ninth.
  EXPECT_EQ(c.BattingOrder(side, 10), starter);
  EXPECT_EQ(c.BattingOrderPosition(side, 10), 1);
  if (!designatedHitter) {
    EXPECT_EQ(c.BattingOrder(side, 9), starter) << "the pitcher bats ninth";
    EXPECT_EQ(c.BattingOrderPosition(side, 9), 1);
  } else {
    EXPECT_EQ(batters.count(starter), 0u) << "the designated hitter bats for the pitcher";
  }
}

class GameLineupsDemoTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }
};

TEST_F(GameLineupsDemoTest, EveryDemoTeamTakesTheFieldAgainstEitherHand) {
  std::vector<int> teams;
  for (int team = 1; team <= 80; ++team) {
    // Team numbers may have gaps; an empty city marks a number without a team.
    if (store::Teams(team).City.Str().empty()) continue;
    teams.push_back(team);
  }
  // Keeps the loop below from passing on an empty list, and ensures that a team is not paired with
  // itself.
  ASSERT_GE(teams.size(), 16u);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const int team = teams[i];
    // The remainder wraps the last team round to the first, so each team appears once on side 1
    // and once on side 2 for each hand and rule. Sixteen teams would give 64 pairings.
    const int opponent = teams[(i + 1) % teams.size()];
    for (const char* hand : {"L", "R"}) {
      for (const bool designatedHitter : {false, true}) {
        SCOPED_TRACE(testing::Message() << "team " << team << " against a " << hand << " starter"
                                        << (designatedHitter ? " with" : " without") << " the designated hitter");
        engine::ResetEngineState();
        ResetManagerState();
        test::LoadTeamIntoSide(1, team);
        test::LoadTeamIntoSide(2, opponent);
        // Must follow the loading of the teams, which brings in the pitchers. Only side 2 is
        // changed, so side 1 is the one that meets the chosen hand.
        ThrowEveryPitch(2, hand);
        game::GameState& game = game::Game();
        // In progress but not yet under way is the state before the first pitch, when whole
        // lineups are set.
        game.GameInProgress = true;
        game.GameUnderWay = false;
        game.Lineup.UseDHThisGame = designatedHitter;
        game.SideManagerType[1] = game::ManagerType::Computer;
        game.SideManagerType[2] = game::ManagerType::Computer;
        game.Counts.BattingSpot[1] = 1;
        game.Counts.BattingSpot[2] = 1;
        SetGameLineups();
        ExpectLegalLineup(1, designatedHitter);
        ExpectLegalLineup(2, designatedHitter);
        EXPECT_EQ(store::Sides().SidePlayers(2, game.Counts.Fielders(2, 1)).Throws.Str(), hand);
      }
    }
  }
}

TEST_F(GameLineupsDemoTest, AllTenSavedLineupsAreBuilt) {
  test::LoadTeamIntoSide(1, 1);
  // `BuildAllSavedLineups` takes no arguments, so the cursor must name the side and team first.
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = 1;
  BuildAllSavedLineups();
  // The pitcher is not part of a saved lineup, which leaves eight batters, or nine with the
  // designated hitter.
  const int batters = game::Game().Lineup.UseDHThisGame ? 9 : 8;
  for (int lineup = 1; lineup <= 10; ++lineup) {
    std::set<int> spots;
    std::set<int> positions;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      // Spot 0 means that the player is not in this lineup.
      if (p.SavedLineupSpot[lineup] == 0) continue;
      EXPECT_TRUE(store::IsTeamPlayer(1, slot));
      spots.insert(p.SavedLineupSpot[lineup]);
      positions.insert(p.SavedLineupPosition[lineup]);
    }
    EXPECT_EQ(static_cast<int>(spots.size()), batters) << "lineup " << lineup;
    EXPECT_EQ(static_cast<int>(positions.size()), batters) << "lineup " << lineup;
  }
}

}  // namespace
}  // namespace zephra::manager

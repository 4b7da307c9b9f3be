/*
 * Checks the texts of the lineup card: the caption with the values against each hand and the
 * range, and the rows for the batting spots. A test writes a lineup into the shared game counts,
 * and the card functions then read it from there together with the players on side 1.
 */
#include <gtest/gtest.h>

#include "store/league/teams/league_teams.h"
#include "teams/roster/lineup_card.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

class LineupCardTest : public RosterScreenTest {
 protected:
  // Spots 1..n hold team players at `positions`; their batting lines are
  // emptied so that each adds nothing to the runs-created sums.
  void SetLineup(const std::vector<int>& positions) {
    // The team must have at least as many players as there are positions. TeamSlots returns a
    // shorter list otherwise, and slots[i] below would run past its end.
    const std::vector<int> slots = TeamSlots(positions.size());
    game::GameCounts& c = game::Game().Counts;
    // Emptied completely first, so that no spot or fielder of an earlier lineup counts towards the
    // card.
    c.BattingOrder = {};
    c.BattingOrderPosition = {};
    c.Fielders = {};
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const int spot = static_cast<int>(i) + 1;
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slots[i]);
      p.Batting = {};
      p.BattingExtra = {};
      c.BattingOrder(1, spot) = slots[i];
      c.BattingOrderPosition(1, spot) = positions[i];
    }
  }

  std::string Abbreviation() const { return store::Teams(kTeam).Abbreviation.Str(); }
};

TEST_F(LineupCardTest, APartCardWithoutItsPitcherGetsOneAndAHalfRunsOnEachSide) {
  // Positions 2 to 9 are filled and the pitcher's is missing. Adding position 1 below brings both
  // values to 0.0, since the batting lines are empty.
  SetLineup({2, 3, 4, 5, 6, 7, 8, 9});
  const std::string caption = LineupValueCaption(1);
  EXPECT_EQ(caption.substr(0, caption.find("Range")),
            " " + std::string(3 - Abbreviation().size(), ' ') + Abbreviation() + ":  Vs L  0.2     Vs R  0.2" +
                "           ");
  SetLineup({2, 3, 4, 5, 6, 7, 8, 9, 1});
  EXPECT_NE(LineupValueCaption(1).find("Vs L  0.0     Vs R  0.0"), std::string::npos);
}

TEST_F(LineupCardTest, TwoSpotsAtOnePositionHaveNoRange) {
  SetLineup({2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_NE(LineupValueCaption(1).find("           Range "), std::string::npos);
  EXPECT_EQ(LineupValueCaption(1).find("N/A"), std::string::npos);
  // Position 4 is held twice and 5 by nobody, so no range can be given.
  SetLineup({2, 3, 4, 4, 6, 7, 8, 9});
  const std::string caption = LineupValueCaption(1);
  EXPECT_EQ(caption.substr(caption.size() - 20), "           Range N/A");
}

TEST_F(LineupCardTest, RowsShowSpotsNamesPositionsAndAvailability) {
  SetLineup({6});
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  p.Inactive = 1;
  const LineupCardText card = DisplayLineupCard();
  ASSERT_TRUE(card.Drawn);
  EXPECT_EQ(card.Positions.size(), 10u);
  EXPECT_EQ(card.Positions.back(), "DH");
  const std::string name = (p.ShortName.Str() + std::string(15, ' ')).substr(0, 15);
  // The 23 characters are the spot and two blanks, the hand, a blank, the name padded or cut to
  // 15, a blank and the two letters for position 6.
  EXPECT_EQ(card.Rows[0].substr(0, 23), "1  " + p.Bats.Str() + " " + name + " " + "SS");
  EXPECT_EQ(card.Rows[0].substr(card.Rows[0].size() - 4), " NA!");
  // An empty spot shows only its number. Rows 0 to 8 are the batting spots and row 9 is the
  // pitcher's.
  EXPECT_EQ(card.Rows[1], "2 ");
  EXPECT_EQ(card.Rows[9], "P ");
  EXPECT_EQ(card.OppCaption, " Opp:");
}

TEST_F(LineupCardTest, NotDrawnForAnotherTeamOrWhileTheDateIsRedrawn) {
  RosterScreen().RosterDateBusy = true;
  EXPECT_FALSE(DisplayLineupCard().Drawn);
  RosterScreen().RosterDateBusy = false;
  store::Cursor().CurrentTeam = kTeam + 1;
  EXPECT_FALSE(DisplayLineupCard().Drawn);
}

}  // namespace
}  // namespace zephra::teams
